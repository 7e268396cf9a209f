// Reading a drawn picture in the window's client pixels: areas that must be black (or the
// near-black the drawing may use for lines) or white, and the kinds of colour a pixel has.
#pragma once

#include "ui/Bitmap.h"

#include <gtest/gtest.h>

#include <span>

namespace probe {

// Columns X0..X1 and rows Y0..Y1 of the client area, both inclusive.
struct TArea {
    const char* Name;
    int X0, Y0, X1, Y1;
    bool Contains(int x, int y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

bool IsBlack(ui::TColor c);
bool IsWhite(ui::TColor c);
// Anti-aliased lettering: neutral grey, neither black nor white.
bool IsGrey(ui::TColor c);

class TClientPicture {
public:
    TClientPicture(const ui::TBitmap& bitmap, ui::TPoint origin)
        : bitmap_(bitmap), origin_(origin) {}
    ui::TColor At(int x, int y) const { return bitmap_.Pixel(x - origin_.X, y - origin_.Y); }
    const ui::TBitmap& Bitmap() const { return bitmap_; }
    ui::TPoint Origin() const { return origin_; }

    ::testing::AssertionResult AllBlack(const TArea& area) const;
    ::testing::AssertionResult AllWhite(const TArea& area) const;
    // The area is white except for pixels inside one of the exceptions.
    ::testing::AssertionResult WhiteExcept(const TArea& area,
                                           std::span<const TArea> exceptions) const;
    bool AnyBlack(const TArea& area) const;
    bool AnyGrey(const TArea& area) const;

private:
    const ui::TBitmap& bitmap_;
    ui::TPoint origin_;
};

} // namespace probe
