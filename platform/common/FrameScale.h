// Showing the design at any scale, on every backend: the size the frame takes in a window and
// where its corner lies (TFrameScale), and the drawing of it there (TScaler). At a whole factor
// N every design pixel is an exact N × N block, as BlitScaled draws it. At a fractional scale s
// every design pixel becomes a block of the whole factor just above s, and that picture is
// reduced to the target size by area: each window pixel is the mean of the block pixels it
// covers, weighted by how much of it each covers. Nothing here needs a window system.
#pragma once

#include "platform/common/Scaling.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

// The smallest and largest scale shown: a quarter still holds the picture on an old 800 × 600
// projector with room to spare, eight is the largest whole factor.
constexpr double MinScale = 0.25;
constexpr double MaxScale = MaxScaleFactor;

// The design (DesignWidth × DesignHeight) shown as Width × Height window pixels from Origin.
struct TFrameScale {
    int DesignWidth = 1;
    int DesignHeight = 1;
    int Width = 1;
    int Height = 1;
    ui::TPoint Origin{};

    // The design at scale s (within MinScale and MaxScale), its size rounded to whole pixels.
    static TFrameScale Of(double s, int designWidth, int designHeight, ui::TPoint origin = {});
    // The largest scale at which the design fits into available (keeping its aspect, within
    // MinScale and MaxScale); the limiting side is filled exactly. Centred there.
    static TFrameScale Fitting(int designWidth, int designHeight, int availableWidth,
                               int availableHeight);
    // The same, but the largest whole factor where it is within `tolerance` (a fraction) of the
    // largest scale: a picture a few per cent smaller whose every pixel is exact.
    static TFrameScale FittingPreferWhole(int designWidth, int designHeight, int availableWidth,
                                          int availableHeight, double tolerance);
    // The whole factor N where the design is shown as N × N blocks, otherwise 0.
    int WholeFactor() const;
    // The scale as one number (the vertical one: the picture's height over the design's).
    double Value() const { return static_cast<double>(Height) / DesignHeight; }
    // The design pixel under a window pixel's centre; left of or above the picture stays
    // negative.
    ui::TPoint ToDesign(int windowX, int windowY) const;
    // The window pixels whose colour depends on some pixel of the design rectangle.
    ui::TRect ToWindow(const ui::TRect& design) const;
    ui::TRect WindowRect() const {
        return ui::TRect::FromBounds(Origin.X, Origin.Y, Width, Height);
    }
    bool operator==(const TFrameScale&) const = default;
};

// The colour arithmetic of the reduction, shared with its tests. The mean is taken in linear
// light, not of the sRGB values: a window pixel that covers half a black line on white then
// sends out half the light of a white one, as the block picture's area there does, so thin
// lines and lettering keep their weight and colour when they are shown smaller than a block.
// Averaging sRGB values would darken every edge (half black, half white giving 128 rather than
// 188) and make the lines look bolder at one scale than at the next.
namespace linear_light {
// Linear light in 12 bits: every 8-bit sRGB value keeps its own level, and a weighted sum over
// a whole window pixel fits 32 bits.
constexpr int Levels = 4096;
std::uint16_t FromSrgb(std::uint8_t value);
std::uint8_t ToSrgb(std::uint32_t linear);
} // namespace linear_light

// Draws the frame at a scale. The tables of which design pixels each window column and row
// covers are made once per scale, so drawing allocates nothing.
class TScaler {
public:
    void SetScale(const TFrameScale& scale);
    const TFrameScale& Scale() const { return scale_; }
    // Draws the window pixels whose colour depends on the design rectangle (ToWindow: those
    // that overlap it, including the one at each edge that it shares with a design pixel
    // outside), clipped to the picture and the target. Returns the window rectangle drawn,
    // empty when nothing was inside.
    ui::TRect Draw(const ui::TBitmap& frame, const ui::TRect& design, const TPixelFormat& format,
                   const TPixelTarget& target) const;

    // How many design pixels one window pixel may cover along a side: a little over four at
    // MinScale, whose size is rounded to whole pixels, can touch six.
    static constexpr int MaxTaps = 6;
    // The design pixels a window column (or row) covers: from First, Count of them, each with
    // its weight, the length it covers in units of 1 / window size; the weights sum to the
    // design's size.
    struct TTaps {
        int First = 0;
        int Count = 0;
        std::array<std::uint32_t, MaxTaps> Weight{};
    };

private:
    template <typename TPixel>
    void Reduce(const ui::TBitmap& frame, const ui::TRect& area, const TPixelTarget& target,
                const TPixel& pixel) const;
    TFrameScale scale_;
    std::vector<TTaps> columns_;
    std::vector<TTaps> rows_;
    // Both sides larger than the design's: every window pixel covers at most 2 × 2 design
    // pixels.
    bool enlarged_ = false;
    // For each design column, the first window column (from the picture's corner) whose
    // design pixels reach beyond it.
    std::vector<int> runEnd_;
};

} // namespace platform
