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

// A row of the frame into a target of the frame's own layout: a plain copy, or one that sets
// the bits the target's pixels carry besides the colour.
void CopyRow(std::uint32_t* dst, const ui::TColor* src, int count, std::uint32_t opaque) {
    if (opaque == 0) {
        std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    }
    for (int i = 0; i < count; ++i)
        dst[i] = src[i] | opaque;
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

int LargestFittingFactor(int designWidth, int designHeight, int availableWidth,
                         int availableHeight) {
    return FittingScaleFactor(MaxScaleFactor, designWidth, designHeight, availableWidth,
                              availableHeight);
}

ui::TPoint CentredOrigin(int factor, int designWidth, int designHeight, int availableWidth,
                         int availableHeight) {
    return {std::max(0, (availableWidth - designWidth * factor) / 2),
            std::max(0, (availableHeight - designHeight * factor) / 2)};
}

TPixelScale::TPixelScale(int factor, ui::TPoint origin) : factor_(factor), origin_(origin) {
    assert(factor >= 1 && factor <= MaxScaleFactor && "scale factor out of range");
    assert(origin.X >= 0 && origin.Y >= 0 && "the design starts inside the window");
}

ui::TPoint TPixelScale::ToDesign(int windowX, int windowY) const {
    return {FloorDiv(windowX - origin_.X, factor_), FloorDiv(windowY - origin_.Y, factor_)};
}

ui::TRect TPixelScale::ToWindow(const ui::TRect& design) const {
    return ui::TRect{design.Left * factor_, design.Top * factor_, design.Right * factor_,
                     design.Bottom * factor_}
        .Offset(origin_.X, origin_.Y);
}

bool TPixelFormat::MatchesFrame() const {
    return RedShift == 16 && GreenShift == 8 && BlueShift == 0;
}

std::uint32_t TPixelFormat::Pixel(ui::TColor c) const {
    return (static_cast<std::uint32_t>(ui::RedOf(c)) << RedShift) |
           (static_cast<std::uint32_t>(ui::GreenOf(c)) << GreenShift) |
           (static_cast<std::uint32_t>(ui::BlueOf(c)) << BlueShift) | Opaque;
}

namespace {

ui::TRect BlitFromCorner(const ui::TBitmap& frame, const ui::TRect& design, int f,
                         const TPixelFormat& format, const TPixelTarget& target) {
    const ui::TRect area =
        ui::Intersect(TPixelScale(f).ToWindow(ui::Intersect(design, frame.Rect())),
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
        if (f == 1 && format.MatchesFrame()) {
            CopyRow(dst + area.Left, src + area.Left, area.Width(), format.Opaque);
            continue;
        }
        // At a whole factor each design pixel becomes a run of f; the rows below it are copies.
        const bool same = format.MatchesFrame();
        const auto pixelOf = [&](int column) {
            return same ? src[column] | format.Opaque : format.Pixel(src[column]);
        };
        int x = area.Left, column = x / f;
        if (f == 2) { // the common dense screen, in pairs the compiler can keep in registers
            for (; x + 2 <= area.Right; x += 2, ++column)
                dst[x] = dst[x + 1] = pixelOf(column);
        }
        for (; x < area.Right; x += f, ++column)
            std::fill_n(dst + x, std::min(f, area.Right - x), pixelOf(column));
    }
    return area;
}

} // namespace

// The design's corner off the window's corner: the same blit into the part of the target from
// that corner on.
ui::TRect BlitScaled(const ui::TBitmap& frame, const ui::TRect& design, const TPixelScale& scale,
                     const TPixelFormat& format, const TPixelTarget& target) {
    const ui::TPoint o = scale.Origin();
    if (o.X >= target.Width || o.Y >= target.Height) return {};
    TPixelTarget shifted = target;
    shifted.Pixels = static_cast<unsigned char*>(target.Pixels) +
                     static_cast<std::ptrdiff_t>(o.Y) * target.PitchBytes +
                     static_cast<std::ptrdiff_t>(o.X) * sizeof(std::uint32_t);
    shifted.Width = target.Width - o.X;
    shifted.Height = target.Height - o.Y;
    const ui::TRect drawn = BlitFromCorner(frame, design, scale.Factor(), format, shifted);
    return drawn.Empty() ? drawn : drawn.Offset(o.X, o.Y);
}

} // namespace platform
