/*
 * Paints the schematic's shapes pixel by pixel or as filled rectangles. Frames, bands, plates and
 * terminals are put together from FillBox calls, while the ellipse ring tests each pixel of its
 * box. X1 and Y1 are a box's last column and row and are painted too.
 */
#include "assets/Shapes.h"

namespace assets {

void FillBox(ui::TCanvas& canvas, const TPixelBox& box) {
    canvas.FillRect(box.Rect(), ui::clBlack);
}

void DrawFrame(ui::TCanvas& canvas, const TPixelBox& box, int thickness) {
    // Both ends of a side are painted, so thickness 3 covers X0 to X0 + 2.
    const int t = thickness - 1;
    FillBox(canvas, {box.X0, box.Y0, box.X1, box.Y0 + t});
    FillBox(canvas, {box.X0, box.Y1 - t, box.X1, box.Y1});
    FillBox(canvas, {box.X0, box.Y0, box.X0 + t, box.Y1});
    FillBox(canvas, {box.X1 - t, box.Y0, box.X1, box.Y1});
}

namespace {

// Whether the centre of pixel (x, y) lies inside the ellipse with the given half-axes around
// the centre (cx, cy). A pixel exactly on the ellipse counts as inside.
bool InsideEllipse(int x, int y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    // The small surplus keeps a pixel exactly on the ellipse inside despite floating-point
    // rounding.
    return dx * dx + dy * dy <= 1.0 + 1e-9;
}

} // namespace

void DrawEllipseRing(ui::TCanvas& canvas, const TPixelBox& box, int thickness) {
    const double cx = (box.X0 + box.X1) / 2.0, cy = (box.Y0 + box.Y1) / 2.0;
    const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
    for (int y = box.Y0; y <= box.Y1; ++y) {
        for (int x = box.X0; x <= box.X1; ++x) {
            if (InsideEllipse(x, y, cx, cy, rx, ry) &&
                !InsideEllipse(x, y, cx, cy, rx - thickness, ry - thickness)) {
                canvas.Plot(x, y, ui::clBlack);
            }
        }
    }
}

void DrawBand(ui::TCanvas& canvas, const TDiagonalBand& band) {
    for (int y = band.Y0; y <= band.Y1; ++y) {
        const int x0 = band.FirstColumn(y);
        // Width is counted along the row, not across the slant.
        FillBox(canvas, {x0, y, x0 + band.Width - 1, y});
    }
}

void DrawPlate(ui::TCanvas& canvas, const TPixelBox& box) {
    // A plate 10 pixels wide gives X0 + 4, so its end rows keep columns X0 + 4 and X0 + 5.
    const int middle = box.X0 + (box.Width() - 2) / 2;
    FillBox(canvas, {box.X0, box.Y0 + 1, box.X1, box.Y1 - 1});
    FillBox(canvas, {middle, box.Y0, middle + 1, box.Y0});
    FillBox(canvas, {middle, box.Y1, middle + 1, box.Y1});
}

void DrawTerminalRing(ui::TCanvas& canvas, const TPixelBox& box, const TPixelBox& hole) {
    FillBox(canvas, box);
    // The corners are painted white over the black box, so they vanish only on a white background.
    for (const int x : {box.X0, box.X1}) {
        for (const int y : {box.Y0, box.Y1})
            canvas.Plot(x, y, ui::clWhite);
    }
    canvas.FillRect(hole.Rect(), ui::clWhite);
}

} // namespace assets
