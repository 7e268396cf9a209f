// The geometry of the multivibrator's schematic in client pixels: wires, junction dots,
// components and lettering, the tables the schematic is drawn from. The animation's overlays
// are placed against these pixels, so each one is exact.
#pragma once

#include "assets/Lettering.h"
#include "assets/PixelBox.h"

#include <span>

namespace assets::schematic {

// The picture is 500 x 250 and lies with its top-left corner at this client pixel.
constexpr ui::TPoint kOrigin{120, 8};
constexpr int kWidth = 500;
constexpr int kHeight = 250;

// An NPN transistor drawn for T1; T2's symbol is its mirror image across x = kMirrorAxis / 2.
struct TTransistorSymbol {
    TPixelBox Circle;
    TPixelBox BaseBar;
    TDiagonalBand Collector;
    TDiagonalBand Emitter;
    std::span<const TPixelBox> Arrow; // the arrowhead at the emitter lead's outer end
};
constexpr int kTransistorMirrorAxis = 700;

struct TStroke {
    ui::TPoint From;
    ui::TPoint To;
    int Width = 1;
};

struct TMeterSymbol {
    TPixelBox Circle;
    TStroke ZeroMark;
    TStroke FullMark;
};

struct TTerminal {
    TPixelBox Ring;
    TPixelBox Hole;
};

// The open arrowhead at the output: its tip is the last column of the wire rows, its barbs
// run back one row per two columns until they reach their outermost rows.
struct TArrowHead {
    int TipColumn;
    int BackColumn;
    int WireTop;
    int WireBottom;
    int UpperBarbRow;
    int LowerBarbRow;
    int BarbThickness;
};

std::span<const TPixelBox> Wires();
std::span<const TPixelBox> JunctionDots();
std::span<const TDiagonalBand> Diagonals();
std::span<const TPixelBox> Resistors();
std::span<const TPixelBox> CapacitorPlates();
const TTransistorSymbol& TransistorT1();
std::span<const TMeterSymbol> Meters();
std::span<const TTerminal> Terminals();
const TArrowHead& OutputArrow();
std::span<const TPixelBox> GroundSymbol();
std::span<const TLettering> Lettering();

} // namespace assets::schematic
