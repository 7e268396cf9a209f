/*
 * Draws the schematic on a white bitmap from the tables of its geometry. DrawSchematic shifts a
 * canvas so that the tables' client pixels land in the picture, DrawCircuit passes each group of
 * parts to its drawing routine, and the lettering follows on the finished lines.
 * DrawTransistorHighlight later reads the result, so the circle's outline must stay non-white.
 */
#include "assets/Pictures.h"
#include "assets/SchematicGeometry.h"
#include "assets/Shapes.h"

#include <algorithm>

namespace assets {
namespace {

using namespace schematic;

void DrawTransistor(ui::TCanvas& canvas, const TTransistorSymbol& t, bool mirrored) {
    // The geometry is mirrored, not the drawn pixels, so both symbols share one set of measures.
    const auto box = [mirrored](const TPixelBox& b) {
        return mirrored ? b.Mirrored(kTransistorMirrorAxis) : b;
    };
    const auto band = [mirrored](const TDiagonalBand& b) {
        return mirrored ? b.Mirrored(kTransistorMirrorAxis) : b;
    };
    DrawEllipseRing(canvas, box(t.Circle), 2);
    FillBox(canvas, box(t.BaseBar));
    DrawBand(canvas, band(t.Collector));
    DrawBand(canvas, band(t.Emitter));
    for (const TPixelBox& stroke : t.Arrow)
        FillBox(canvas, box(stroke));
}

void DrawStroke(ui::TCanvas& canvas, const TStroke& stroke) {
    // The pen stays set on the canvas after the call, so each stroke sets its own.
    canvas.Pen = {stroke.Width, ui::clBlack};
    canvas.Line(stroke.From, stroke.To);
}

void DrawMeter(ui::TCanvas& canvas, const TMeterSymbol& meter) {
    DrawEllipseRing(canvas, meter.Circle, 2);
    DrawStroke(canvas, meter.ZeroMark);
    DrawStroke(canvas, meter.FullMark);
}

void DrawArrowHead(ui::TCanvas& canvas, const TArrowHead& a) {
    for (int x = a.BackColumn; x <= a.TipColumn; ++x) {
        // The barbs spread one row for every two columns back from the tip. With the tip at 595
        // and the wire on rows 126 to 127, column 591 has rise 2 and fills rows 124 to 125 and 128
        // to 129. At column 587 rise 4 would reach row 122; the limit holds it at 123.
        const int rise = (a.TipColumn - x) / 2;
        const int upper = std::max(a.WireTop - rise, a.UpperBarbRow);
        const int lower = std::min(a.WireBottom + rise, a.LowerBarbRow);
        FillBox(canvas, {x, upper, x, upper + a.BarbThickness - 1});
        FillBox(canvas, {x, lower - a.BarbThickness + 1, x, lower});
    }
}

void DrawCircuit(ui::TCanvas& canvas) {
    for (const TPixelBox& wire : Wires())
        FillBox(canvas, wire);
    for (const TPixelBox& dot : JunctionDots())
        FillBox(canvas, dot);
    for (const TDiagonalBand& diagonal : Diagonals())
        DrawBand(canvas, diagonal);
    for (const TPixelBox& resistor : Resistors())
        DrawFrame(canvas, resistor, 2);
    for (const TPixelBox& plate : CapacitorPlates())
        DrawPlate(canvas, plate);
    DrawTransistor(canvas, TransistorT1(), false);
    // T2 follows any change to T1's symbol, but the wires leading to it have their own table
    // entries and do not.
    DrawTransistor(canvas, TransistorT1(), true);
    for (const TMeterSymbol& meter : Meters())
        DrawMeter(canvas, meter);
    for (const TTerminal& terminal : Terminals())
        DrawTerminalRing(canvas, terminal.Ring, terminal.Hole);
    DrawArrowHead(canvas, OutputArrow());
    for (const TPixelBox& part : GroundSymbol())
        FillBox(canvas, part);
}

} // namespace

ui::TBitmap DrawSchematic() {
    ui::TBitmap bitmap(kWidth, kHeight, ui::clWhite);
    ui::TCanvas canvas(bitmap, bitmap.Rect(), {-kOrigin.X, -kOrigin.Y});
    DrawCircuit(canvas);
    // DrawLettering writes to the bitmap directly, bypassing the canvas and its shift, so it needs
    // the origin.
    for (const TLettering& lettering : Lettering())
        DrawLettering(bitmap, kOrigin, lettering);
    return bitmap;
}

} // namespace assets
