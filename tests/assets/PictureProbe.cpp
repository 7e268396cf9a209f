/*
 * Sorts colours into black, white and grey and checks areas of a picture against them. One
 * row-by-row scan serves the area checks: it stops at the first pixel that fails a predicate and
 * reports its client coordinates and colour. The checks that return an assertion result pass that
 * report on, while the two that look for a colour scan for its absence and negate the outcome.
 */
#include "PictureProbe.h"

#include <algorithm>

namespace probe {

// Each channel may reach 50, so RGB 50, 50, 50 is still black while 51, 51, 51 is grey.
bool IsBlack(ui::TColor c) {
    return ui::RedOf(c) <= 50 && ui::GreenOf(c) <= 50 && ui::BlueOf(c) <= 50;
}

bool IsWhite(ui::TColor c) {
    return c == ui::clWhite;
}

bool IsGrey(ui::TColor c) {
    return ui::RedOf(c) == ui::GreenOf(c) && ui::GreenOf(c) == ui::BlueOf(c) && !IsBlack(c) &&
           !IsWhite(c);
}

namespace {

template <typename TPredicate>
::testing::AssertionResult Every(const TClientPicture& picture, const TArea& area,
                                 const char* expected, TPredicate ok) {
    // Both bounds are inclusive; an area whose end lies before its start has no pixels and
    // succeeds.
    for (int y = area.Y0; y <= area.Y1; ++y) {
        for (int x = area.X0; x <= area.X1; ++x) {
            if (ok(x, y)) continue;
            const ui::TColor c = picture.At(x, y);
            return ::testing::AssertionFailure()
                   << area.Name << ": pixel (" << x << ", " << y << ") is RGB " << ui::RedOf(c)
                   << ", " << ui::GreenOf(c) << ", " << ui::BlueOf(c) << ", expected " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult TClientPicture::AllBlack(const TArea& area) const {
    return Every(*this, area, "black", [this](int x, int y) { return IsBlack(At(x, y)); });
}

::testing::AssertionResult TClientPicture::AllWhite(const TArea& area) const {
    return Every(*this, area, "white", [this](int x, int y) { return IsWhite(At(x, y)); });
}

::testing::AssertionResult TClientPicture::WhiteExcept(const TArea& area,
                                                       std::span<const TArea> exceptions) const {
    return Every(*this, area, "white", [&](int x, int y) {
        const bool excepted = std::any_of(exceptions.begin(), exceptions.end(),
                                          [&](const TArea& e) { return e.Contains(x, y); });
        return excepted || IsWhite(At(x, y));
    });
}

bool TClientPicture::AnyBlack(const TArea& area) const {
    // The failure text is discarded here, so the expected colour is left empty.
    return !Every(*this, area, "", [this](int x, int y) { return !IsBlack(At(x, y)); });
}

bool TClientPicture::AnyGrey(const TArea& area) const {
    return !Every(*this, area, "", [this](int x, int y) { return !IsGrey(At(x, y)); });
}

} // namespace probe
