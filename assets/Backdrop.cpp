/*
 * Paints the plot backdrop on a white bitmap: each plot gets its axes through a canvas shifted to
 * accept client pixels, then its three letterings, which take the origin separately.
 */
#include "assets/BackdropGeometry.h"
#include "assets/Pictures.h"
#include "assets/Shapes.h"

namespace assets {
namespace {

using namespace backdrop;

void DrawAxes(ui::TCanvas& canvas, const TPlotAxes& plot) {
    const int row = plot.TimeAxisRow;
    FillBox(canvas, {kTimeAxisLeft, row, kTimeAxisRight, row});
    // Ticks start one row below the axis: x = 29 fills 2 rows, x = 79 fills 3, x = 39 only 1.
    for (int x = kFirstTick; x <= kLastTick; x += kTickSpacing)
        FillBox(canvas, {x, row + 1, x, row + TickLength(x)});
    FillBox(canvas,
            {kVerticalAxisColumn, plot.VerticalTop, kVerticalAxisColumn, plot.VerticalBottom});
}

} // namespace

ui::TBitmap DrawBackdrop() {
    ui::TBitmap bitmap(kWidth, kHeight, ui::clWhite);
    ui::TCanvas canvas(bitmap, bitmap.Rect(), {-kOrigin.X, -kOrigin.Y});
    for (const TPlotAxes& plot : Plots()) {
        DrawAxes(canvas, plot);
        for (const TLettering* lettering : {&plot.Time, &plot.Quantity, &plot.Index})
            DrawLettering(bitmap, kOrigin, *lettering);
    }
    return bitmap;
}

} // namespace assets
