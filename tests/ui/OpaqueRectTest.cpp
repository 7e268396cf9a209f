// What each kind of control tells the compositor it covers: windowed controls their whole
// rectangle, an opaque picture as much of it as its bitmap reaches, anything else nothing.
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

TEST(OpaqueRect, PicturesCoverWhatTheirBitmapReaches) {
    struct TCase {
        int width, height, pictureWidth, pictureHeight;
        bool transparent;
        TRect expected; // in the control's own coordinates
    };
    const TCase cases[] = {
        {20, 10, 20, 10, false, {0, 0, 20, 10}},
        {20, 10, 30, 40, false, {0, 0, 20, 10}},
        {20, 10, 12, 4, false, {0, 0, 12, 4}},
        {20, 10, 20, 10, true, {}},
        {20, 10, 0, 0, false, {}},
        {7, 0, 7, 80, false, {0, 0, 7, 0}},
    };
    for (const TCase& c : cases) {
        TImage image("Image");
        image.SetBounds(5, 7, c.width, c.height);
        if (c.pictureWidth > 0) {
            image.SetPicture(MakePicture(TBitmap(c.pictureWidth, c.pictureHeight)));
        }
        image.SetTransparent(c.transparent);
        EXPECT_EQ(image.OpaqueRect(), c.expected)
            << c.width << "x" << c.height << " picture " << c.pictureWidth << "x" << c.pictureHeight
            << (c.transparent ? " transparent" : "");
    }
}

TEST(OpaqueRect, WindowedControlsCoverAllAndOtherGraphicsNothing) {
    TPanel panel("Panel");
    panel.SetBounds(3, 4, 30, 20);
    EXPECT_EQ(panel.OpaqueRect(), (TRect{0, 0, 30, 20}));
    TPaintBox box("PaintBox");
    box.SetBounds(3, 4, 30, 20);
    EXPECT_TRUE(box.OpaqueRect().Empty());
    TLabel label("Label");
    label.SetCaption("k");
    EXPECT_TRUE(label.OpaqueRect().Empty());
}

} // namespace
