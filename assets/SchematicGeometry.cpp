#include "assets/SchematicGeometry.h"

#include <array>

namespace assets::schematic {
namespace {

// Wires 2 px wide unless marked as 1 px.
constexpr std::array kWires{
    TPixelBox{191, 23, 590, 24},   // top rail, +Ucc
    TPixelBox{191, 230, 590, 231}, // bottom rail, ground
    TPixelBox{191, 23, 192, 56},   // R1 upper lead, the top rail's left corner
    TPixelBox{191, 100, 192, 164}, // R1 lower lead, T1's collector node ...
    TPixelBox{192, 165, 192, 165}, // ... meeting T1's collector lead
    TPixelBox{319, 22, 320, 56},   // R2 upper lead
    TPixelBox{319, 100, 320, 128}, // R2 lower lead
    TPixelBox{381, 22, 382, 56},   // R3 upper lead
    TPixelBox{381, 100, 382, 128}, // R3 lower lead
    TPixelBox{508, 22, 509, 56},   // R4 upper lead
    TPixelBox{508, 100, 509, 165}, // R4 lower lead, T2's collector node
    TPixelBox{190, 126, 252, 127}, // middle wire, R1 node to C2
    TPixelBox{260, 126, 321, 127}, // middle wire, C2 to R2 node
    TPixelBox{380, 126, 443, 127}, // middle wire, R3 node to C1
    TPixelBox{451, 126, 595, 127}, // middle wire, C1 through R4 node to the output arrow
    TPixelBox{208, 181, 328, 181}, // T1 base wire, from the bar to the diagonal from R3
    TPixelBox{208, 182, 327, 182},
    TPixelBox{373, 181, 492, 181}, // T2 base wire, from the diagonal from R2 to the bar
    TPixelBox{374, 182, 492, 182},
    TPixelBox{193, 195, 193, 198}, // T1 emitter wire, leaving the arrow's tip ...
    TPixelBox{192, 199, 193, 232}, // ... down to the bottom rail
    TPixelBox{507, 195, 507, 198}, // T2 emitter wire, leaving the arrow's tip ...
    TPixelBox{507, 199, 508, 242}, // ... through the bottom rail down to the ground symbol
    TPixelBox{148, 127, 189, 127}, // left meter, upper wire from R1's node (1 px)
    TPixelBox{148, 127, 148, 160}, // left meter, down to the meter (1 px)
    TPixelBox{148, 203, 148, 230}, // left meter, from the meter down (1 px)
    TPixelBox{148, 230, 190, 230}, // left meter, along to the bottom rail (1 px)
    TPixelBox{553, 125, 553, 159}, // right meter, from the middle wire down (1 px)
    TPixelBox{553, 202, 553, 232}, // right meter, from the meter to the bottom rail (1 px)
};

constexpr std::array kJunctionDots{
    TPixelBox{318, 22, 321, 25},   TPixelBox{380, 22, 383, 25},   TPixelBox{507, 22, 510, 25},
    TPixelBox{190, 125, 193, 128}, TPixelBox{318, 125, 321, 128}, TPixelBox{380, 125, 383, 128},
    TPixelBox{507, 125, 510, 128}, TPixelBox{552, 125, 554, 128}, TPixelBox{191, 229, 194, 232},
    TPixelBox{506, 229, 509, 232}, TPixelBox{552, 229, 554, 232},
};

// The cross-coupling: R2's node down to the right to T2's base, R3's node down to the left
// to T1's base. They cross near (350, 157) without a connection.
constexpr std::array kDiagonals{
    TDiagonalBand{129, 180, 1, 192, 3},
    TDiagonalBand{129, 180, -1, 507, 3},
};

constexpr std::array kResistors{
    TPixelBox{184, 55, 199, 101}, // R1
    TPixelBox{312, 55, 327, 101}, // R2
    TPixelBox{374, 55, 389, 101}, // R3
    TPixelBox{501, 55, 516, 101}, // R4
};

constexpr std::array kCapacitorPlates{
    TPixelBox{249, 112, 252, 141}, TPixelBox{260, 112, 263, 141}, // C2
    TPixelBox{440, 112, 443, 141}, TPixelBox{451, 112, 454, 141}, // C1
};

// T1's emitter arrow points down to the left, away from the base: the lead ends in the tip,
// an upward and a sideways stroke leave it.
constexpr std::array kEmitterArrowT1{
    TPixelBox{193, 197, 194, 198}, // tip
    TPixelBox{194, 190, 195, 197}, // upward stroke
    TPixelBox{194, 196, 201, 197}, // stroke to the right
};

// The 45-degree leads run one row into the base bar's side so that they meet it.
constexpr TTransistorSymbol kTransistorT1{
    .Circle = {180, 161, 220, 202},
    .BaseBar = {208, 170, 210, 193},
    .Collector = {165, 178, 1, 27, 3},
    .Emitter = {185, 197, -1, 390, 3},
    .Arrow = kEmitterArrowT1,
};

// The scale marks point at the meter's centre; the right meter stands one row higher.
constexpr std::array kMeters{
    TMeterSymbol{{127, 161, 168, 202}, {{127, 166}, {133, 173}, 2}, {{168, 166}, {162, 173}, 2}},
    TMeterSymbol{{532, 160, 573, 201}, {{532, 165}, {538, 172}, 2}, {{573, 165}, {567, 172}, 2}},
};

constexpr std::array kTerminals{
    TTerminal{{590, 21, 594, 26}, {591, 23, 592, 24}},
    TTerminal{{590, 228, 594, 233}, {591, 230, 592, 231}},
};

constexpr TArrowHead kOutputArrow{595, 587, 126, 127, 123, 130, 2};

// A bar with rounded ends below T2's emitter wire.
constexpr std::array kGroundSymbol{
    TPixelBox{500, 244, 515, 244},
    TPixelBox{501, 243, 514, 245},
};

// Italic capitals for the quantities, an upright C for the capacitors, small digits as
// indices; the indices cc and out and the meters' zero are bold.
constexpr ui::TFont kCapital = LetterFont(13, false, true);
constexpr ui::TFont kWideCapital = LetterFont(14, false, true);
constexpr ui::TFont kNarrowCapital = LetterFont(11, false, true);
constexpr ui::TFont kCapacitor = LetterFont(14, false, false);
constexpr ui::TFont kIndex = LetterFont(10, false, false);
constexpr ui::TFont kBoldIndex = LetterFont(10, true, false);
constexpr ui::TFont kSmallBoldIndex = LetterFont(9, true, false);
constexpr ui::TFont kOutIndex = LetterFont(11, true, false);
constexpr ui::TFont kPlus = LetterFont(8, true, false);

constexpr std::array kLettering{
    TLettering{"R", kCapital, {168, 70, 176, 79}},
    TLettering{"1", kIndex, {177, 76, 180, 83}},
    TLettering{"R", kCapital, {296, 70, 304, 79}},
    TLettering{"2", kIndex, {305, 77, 309, 84}},
    TLettering{"R", kCapital, {358, 71, 366, 80}},
    TLettering{"3", kIndex, {367, 78, 371, 85}},
    TLettering{"R", kCapital, {519, 71, 527, 80}},
    TLettering{"4", kIndex, {528, 78, 533, 85}},
    // The capacitors' digits stand right of the upright C, clear of its lower curve.
    TLettering{"C", kCapacitor, {249, 94, 256, 103}},
    TLettering{"2", kIndex, {257, 101, 262, 108}},
    TLettering{"C", kCapacitor, {440, 95, 447, 104}},
    TLettering{"1", kIndex, {448, 101, 452, 108}},
    TLettering{"T", kNarrowCapital, {214, 149, 219, 158}},
    TLettering{"1", kIndex, {218, 155, 221, 162}},
    TLettering{"T", kNarrowCapital, {475, 149, 480, 158}},
    TLettering{"2", kIndex, {480, 155, 484, 162}},
    TLettering{"+", kPlus, {574, 32, 578, 36}},
    TLettering{"U", kWideCapital, {581, 29, 589, 38}},
    TLettering{"cc", kBoldIndex, {590, 35, 600, 40}},
    TLettering{"U", kWideCapital, {572, 105, 580, 114}},
    TLettering{"out", kOutIndex, {580, 111, 596, 117}},
    TLettering{"0", kBoldIndex, {126, 156, 130, 163}},
    TLettering{"U", kNarrowCapital, {162, 156, 169, 164}},
    TLettering{"cc", kSmallBoldIndex, {170, 160, 179, 165}},
    TLettering{"0", kBoldIndex, {532, 155, 536, 162}},
    TLettering{"U", kNarrowCapital, {567, 155, 574, 163}},
    TLettering{"cc", kSmallBoldIndex, {575, 160, 584, 165}},
};

} // namespace

std::span<const TPixelBox> Wires() {
    return kWires;
}
std::span<const TPixelBox> JunctionDots() {
    return kJunctionDots;
}
std::span<const TDiagonalBand> Diagonals() {
    return kDiagonals;
}
std::span<const TPixelBox> Resistors() {
    return kResistors;
}
std::span<const TPixelBox> CapacitorPlates() {
    return kCapacitorPlates;
}
const TTransistorSymbol& TransistorT1() {
    return kTransistorT1;
}
std::span<const TMeterSymbol> Meters() {
    return kMeters;
}
std::span<const TTerminal> Terminals() {
    return kTerminals;
}
const TArrowHead& OutputArrow() {
    return kOutputArrow;
}
std::span<const TPixelBox> GroundSymbol() {
    return kGroundSymbol;
}
std::span<const TLettering> Lettering() {
    return kLettering;
}

} // namespace assets::schematic
