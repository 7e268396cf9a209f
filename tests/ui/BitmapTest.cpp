// Cropping a bitmap: every piece that lies inside it, empty ones included, and the assertion
// that guards a piece outside it (in the builds that keep assertions); pixels kept in memory
// that another part owns, as a window's surface.
#include "ui/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

// A 6 x 4 bitmap whose pixel (x, y) has the colour 16 * y + x.
TBitmap Numbered() {
    TBitmap b(6, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            b.SetPixel(x, y, static_cast<TColor>(16 * y + x));
    }
    return b;
}

std::vector<TColor> PixelsOf(const TBitmap& b) {
    return {b.Pixels().begin(), b.Pixels().end()};
}

TEST(Bitmap, CropCopiesThePieceInsideTheRectangle) {
    struct TCase {
        TRect r;
        std::vector<TColor> expected;
    };
    const TCase cases[] = {
        {{0, 0, 6, 4}, PixelsOf(Numbered())},
        {{4, 2, 6, 4}, {0x24, 0x25, 0x34, 0x35}},
        {{1, 3, 4, 4}, {0x31, 0x32, 0x33}},
        // Empty pieces anywhere inside, as a charge bar at zero height asks for.
        {{0, 0, 0, 0}, {}},
        {{3, 2, 5, 2}, {}},
        {{6, 4, 6, 4}, {}},
        {{2, 1, 2, 4}, {}},
    };
    const TBitmap b = Numbered();
    for (const TCase& c : cases) {
        const TBitmap piece = b.Crop(c.r);
        EXPECT_EQ(piece.Width(), c.r.Width()) << c.r.Left << "," << c.r.Top;
        EXPECT_EQ(piece.Height(), c.r.Height()) << c.r.Left << "," << c.r.Top;
        EXPECT_EQ(PixelsOf(piece), c.expected) << c.r.Left << "," << c.r.Top;
    }
}

// The window's memory shows what is drawn while the bitmap keeps its pixels there, and nothing
// drawn after they went back; copies always have pixels of their own.
TEST(Bitmap, PixelsKeptInOtherMemoryMoveThereAndBack) {
    TBitmap b = Numbered();
    std::vector<TColor> memory(24, 0xEEEEEE);
    b.KeepPixelsIn(memory.data());
    EXPECT_FALSE(b.OwnsPixels());
    EXPECT_EQ(memory, PixelsOf(Numbered()));
    b.SetPixel(1, 2, 0x123456);
    EXPECT_EQ(memory[2 * 6 + 1], 0x123456u);

    TBitmap copy = b;
    EXPECT_TRUE(copy.OwnsPixels());
    EXPECT_EQ(copy, b);
    copy.SetPixel(0, 0, 0xABCDEF);
    EXPECT_EQ(memory[0], 0x00u);
    TBitmap assigned;
    assigned = b;
    EXPECT_TRUE(assigned.OwnsPixels());
    EXPECT_EQ(assigned, b);

    // A bitmap moved keeps the memory; the one moved from is empty.
    TBitmap moved = std::move(b);
    EXPECT_FALSE(moved.OwnsPixels());
    EXPECT_EQ(moved.Row(0), memory.data());
    EXPECT_EQ(b.Width() * b.Height(), 0); // NOLINT(bugprone-use-after-move)

    moved.KeepOwnPixels();
    EXPECT_TRUE(moved.OwnsPixels());
    EXPECT_EQ(PixelsOf(moved), memory);
    moved.SetPixel(1, 2, 0x654321);
    EXPECT_EQ(memory[2 * 6 + 1], 0x123456u);
    EXPECT_EQ(moved.Pixel(1, 2), 0x654321u);
}

#ifdef ASTABILNI_ASSERTIONS
// The checking build must really check: if NDEBUG came back, these pieces would be read from
// outside the bitmap without a word.
TEST(BitmapDeathTest, CropOutsideTheBitmapIsCaught) {
#ifdef NDEBUG
    FAIL() << "the build that keeps assertions was compiled with NDEBUG";
#else
    const TBitmap b = Numbered();
    for (const TRect& r : {TRect{-1, 0, 2, 2}, TRect{5, 3, 7, 4}, TRect{0, 3, 1, 5},
                           TRect{2, 5, 2, 5}, TRect{3, 1, 2, 2}}) {
        EXPECT_DEATH((void)b.Crop(r), "crop outside the bitmap") << r.Left << "," << r.Top;
    }
#endif
}
#endif

} // namespace
