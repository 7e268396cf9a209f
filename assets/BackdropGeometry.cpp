/*
 * Keeps the positions of all six plots in one constant table, in client pixels, and hands out a
 * view of it. An entry joins the row of a time axis, the rows its vertical axis spans and three
 * letterings with their boxes. DrawBackdrop subtracts the picture's origin, so the first axis, row
 * 314, lands on picture row 42.
 */
#include "assets/BackdropGeometry.h"

#include <array>

namespace assets::backdrop {
namespace {

// Heights are em sizes, not ink heights: u at 15 px has a box of 10 rows. DrawLettering clips at
// the box, so a larger font may need larger boxes.
constexpr ui::TFont kTime = LetterFont(12, false, true);
constexpr ui::TFont kQuantity = LetterFont(15, false, true);
constexpr ui::TFont kIndex = LetterFont(9, true, false);

// The u_C and u_ce traces swing above their time axis, the u_be traces below it; each label
// stands beside the part of the vertical axis its trace swings along.
constexpr std::array kPlots{
    TPlotAxes{314,
              275,
              320,
              {"t", kTime, {12, 311, 15, 318}},
              {"u", kQuantity, {582, 282, 589, 291}},
              {"C1", kIndex, {590, 288, 600, 295}}},
    TPlotAxes{341,
              336,
              375,
              {"t", kTime, {11, 338, 14, 345}},
              {"u", kQuantity, {582, 352, 589, 361}},
              {"be1", kIndex, {590, 358, 607, 367}}},
    TPlotAxes{420,
              388,
              427,
              {"t", kTime, {12, 415, 15, 422}},
              {"u", kQuantity, {582, 394, 589, 403}},
              {"ce1", kIndex, {590, 398, 606, 405}}},
    TPlotAxes{506,
              467,
              512,
              {"t", kTime, {12, 503, 15, 510}},
              {"u", kQuantity, {582, 474, 589, 483}},
              {"C2", kIndex, {590, 480, 601, 487}}},
    TPlotAxes{533,
              528,
              567,
              {"t", kTime, {11, 530, 14, 537}},
              {"u", kQuantity, {582, 543, 589, 552}},
              {"be2", kIndex, {590, 549, 608, 558}}},
    TPlotAxes{612,
              580,
              619,
              {"t", kTime, {12, 607, 15, 614}},
              {"u", kQuantity, {582, 586, 589, 595}},
              {"ce2", kIndex, {590, 590, 607, 597}}},
};

} // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const TPlotAxes> Plots() {
    return kPlots;
}

} // namespace assets::backdrop
