#include "platform/common/Scaling.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Window systems derive the density from the screen's size in whole millimetres, which can
// put a screen of exactly twice the design's density a little below 192 dpi (Xvfb's
// "-dpi 192" reads back as 191.5 vertically). A density within 2 % of a multiple counts as it.
constexpr double DensityTolerance = 1.02;

// Floor division, so that the pixel left of the window maps to design column -1, not 0.
int FloorDiv(int value, int divisor) {
    const int q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

} // namespace

int ScaleFactorForDpi(double dpi) {
    if (!(dpi > 0)) return 1; // also catches NaN
    const double multiple = std::floor(dpi * DensityTolerance / DesignDpi);
    if (multiple < 2) return 1;
    return multiple >= MaxScaleFactor ? MaxScaleFactor : static_cast<int>(multiple);
}

int FittingScaleFactor(int wanted, int designWidth, int designHeight, int availableWidth,
                       int availableHeight) {
    int factor = std::clamp(wanted, 1, MaxScaleFactor);
    while (factor > 1 &&
           (designWidth * factor > availableWidth || designHeight * factor > availableHeight))
        --factor;
    return factor;
}

TPixelScale::TPixelScale(int factor) : factor_(factor) {
    assert(factor >= 1 && factor <= MaxScaleFactor && "scale factor out of range");
}

ui::TPoint TPixelScale::ToDesign(int windowX, int windowY) const {
    return {FloorDiv(windowX, factor_), FloorDiv(windowY, factor_)};
}

ui::TRect TPixelScale::ToWindow(const ui::TRect& design) const {
    return {design.Left * factor_, design.Top * factor_, design.Right * factor_,
            design.Bottom * factor_};
}

std::uint32_t TPixelFormat::Pixel(ui::TColor c) const {
    return (static_cast<std::uint32_t>(ui::RedOf(c)) << RedShift) |
           (static_cast<std::uint32_t>(ui::GreenOf(c)) << GreenShift) |
           (static_cast<std::uint32_t>(ui::BlueOf(c)) << BlueShift) | Opaque;
}

ui::TRect BlitScaled(const ui::TBitmap& frame, const ui::TRect& design, const TPixelScale& scale,
                     const TPixelFormat& format, const TPixelTarget& target) {
    const int f = scale.Factor();
    const ui::TRect area = ui::Intersect(scale.ToWindow(ui::Intersect(design, frame.Rect())),
                                         {0, 0, target.Width, target.Height});
    if (area.Empty()) return {};
    auto* base = static_cast<unsigned char*>(target.Pixels);
    const auto rowAt = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(base +
                                                static_cast<std::ptrdiff_t>(y) * target.PitchBytes);
    };
    // The area starts on a block's corner: the window rectangle of a design rectangle, clipped
    // only at the target's right and bottom.
    assert(area.Left % f == 0 && area.Top % f == 0 && "scaled area off the block grid");
    const auto rowBytes = static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t);
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t* dst = rowAt(y);
        // The rows of one design row's block are equal: copy the one above within a block.
        if (y % f != 0) {
            std::memcpy(dst + area.Left, rowAt(y - 1) + area.Left, rowBytes);
            continue;
        }
        const ui::TColor* src = frame.Row(y / f);
        for (int x = area.Left, column = x / f; x < area.Right; x += f, ++column)
            std::fill_n(dst + x, std::min(f, area.Right - x), format.Pixel(src[column]));
    }
    return area;
}

} // namespace platform
