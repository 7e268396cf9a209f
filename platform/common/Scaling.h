// Showing the 96-dpi design on denser screens: a whole scale factor chosen from the screen's
// density, window pixels mapped back to design pixels for the mouse, and the blit that draws
// every design pixel as a factor × factor block (nearest neighbour, never smoothed). No window
// system is involved: every desktop window shares it, and the tests reach it directly.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

#include <cstdint>

namespace platform {

constexpr int DesignDpi = 96;
constexpr int MaxScaleFactor = 8;

// The whole factor for a screen of `dpi` pixels per inch: floor(dpi / 96) once that reaches 2,
// otherwise 1; an unknown density (0, negative, not a number) is taken as the design's.
int ScaleFactorForDpi(double dpi);

// The largest factor up to `wanted` at which a client area of designWidth × designHeight still
// fits into availableWidth × availableHeight; never below 1.
int FittingScaleFactor(int wanted, int designWidth, int designHeight, int availableWidth,
                       int availableHeight);

// The largest whole factor at which the design fits into an area, and the top-left corner
// that centres it there (a full screen shows the design in the middle, on white).
int LargestFittingFactor(int designWidth, int designHeight, int availableWidth,
                         int availableHeight);
ui::TPoint CentredOrigin(int factor, int designWidth, int designHeight, int availableWidth,
                         int availableHeight);

// A factor and the window pixel where the design's top-left corner lies (never negative).
class TPixelScale {
public:
    explicit TPixelScale(int factor = 1, ui::TPoint origin = {});
    int Factor() const { return factor_; }
    ui::TPoint Origin() const { return origin_; }
    // The design pixel under a window pixel. Positions left of or above the design (the mouse
    // may be captured there, or lie on the margin of a full screen) stay negative rather than
    // folding onto row or column 0.
    ui::TPoint ToDesign(int windowX, int windowY) const;
    // The window pixels that show a design rectangle.
    ui::TRect ToWindow(const ui::TRect& design) const;

private:
    int factor_;
    ui::TPoint origin_;
};

// Where the 8-bit channels sit in a 32-bit pixel of the target, and the bits (alpha) every
// pixel carries besides them.
struct TPixelFormat {
    int RedShift = 16;
    int GreenShift = 8;
    int BlueShift = 0;
    std::uint32_t Opaque = 0;
    std::uint32_t Pixel(ui::TColor c) const;
    // Whether the channels sit where the frame's 0xRRGGBB pixels have them, so that a pixel
    // needs no conversion besides the Opaque bits.
    bool MatchesFrame() const;
};

// A block of 32-bit pixels, rows PitchBytes apart.
struct TPixelTarget {
    void* Pixels = nullptr;
    int PitchBytes = 0;
    int Width = 0;
    int Height = 0;
};

// Draws the part `design` of `frame` into `target` at the scale, clipped to the frame and to
// the target. Returns the window rectangle it drew (empty when nothing was inside).
ui::TRect BlitScaled(const ui::TBitmap& frame, const ui::TRect& design, const TPixelScale& scale,
                     const TPixelFormat& format, const TPixelTarget& target);

} // namespace platform
