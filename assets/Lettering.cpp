#include "assets/Lettering.h"

#include "ui/Text.h"

#include <algorithm>

namespace assets {
namespace {

// Black text blended over white at a quarter coverage or more.
constexpr int kVisibleGrey = 191;

} // namespace

ui::TRect InkBounds(const ui::TFont& font, std::string_view text) {
    // Set the text on a scratch bitmap with room on every side for italic overhangs.
    const ui::TTextExtent extent = ui::MeasureText(font, text);
    const int margin = font.Height;
    ui::TBitmap scratch(extent.Width + 2 * margin, extent.Height + 2 * margin);
    ui::DrawText(scratch, scratch.Rect(), margin, margin, font, text);
    ui::TRect ink;
    for (int y = 0; y < scratch.Height(); ++y) {
        for (int x = 0; x < scratch.Width(); ++x) {
            if (ui::RedOf(scratch.Pixel(x, y)) <= kVisibleGrey)
                ink = ui::Union(ink, ui::TRect{x, y, x + 1, y + 1});
        }
    }
    return ink.Offset(-margin, -margin);
}

void DrawLettering(ui::TBitmap& target, ui::TPoint origin, const TLettering& lettering) {
    const ui::TRect ink = InkBounds(lettering.Font, lettering.Text);
    if (ink.Empty()) return;
    const TPixelBox& box = lettering.Box;
    // Centre the ink in the box; an odd pixel of slack goes to the right and the bottom.
    const auto half = [](int slack) { return slack >= 0 ? slack / 2 : -((1 - slack) / 2); };
    const int left = box.X0 + half(box.Width() - ink.Width()) - ink.Left;
    const int top = box.Y0 + half(box.Height() - ink.Height()) - ink.Top;
    const ui::TRect clip = box.Rect().Offset(-origin.X, -origin.Y);
    ui::DrawText(target, clip, left - origin.X, top - origin.Y, lettering.Font, lettering.Text);
}

} // namespace assets
