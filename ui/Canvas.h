// A drawing surface on a bitmap: coordinates relative to an origin, every pixel clipped to a
// rectangle of the target. Lines are drawn without anti-aliasing; text is blended.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Font.h"

#include <span>
#include <string_view>

namespace ui {

struct TPen {
    int Width = 1;
    TColor Color = clBlack;
};

class TCanvas {
public:
    TCanvas(TBitmap& target, const TRect& clip, TPoint origin = {});
    // A canvas over the whole bitmap, origin at its top-left.
    explicit TCanvas(TBitmap& target) : TCanvas(target, target.Rect()) {}

    TPen Pen;

    TBitmap& Target() { return target_; }
    TPoint Origin() const { return origin_; }
    const TRect& ClipRect() const { return clip_; } // in target pixels

    void Plot(int x, int y, TColor c);
    void FillRect(const TRect& r, TColor c);
    // A straight line from a to b (both ends included) with the pen. A pen wider than one pixel
    // thickens the line across its main direction, to the upper or left side first.
    void Line(TPoint a, TPoint b);
    void Polyline(std::span<const TPoint> points);
    // The bitmap unscaled with its top-left at (x, y), only its part inside a w x h box; when
    // transparent, pixels of the bitmap's bottom-left colour are skipped.
    void Draw(int x, int y, const TBitmap& bitmap, int w, int h, bool transparent);
    void TextOut(int x, int y, const TFont& font, std::string_view utf8);

private:
    TBitmap& target_;
    TRect clip_;
    TPoint origin_;
};

} // namespace ui
