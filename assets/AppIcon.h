// The program's icon: the piece of the schematic around T2 as the window shows it while T2
// conducts, its circle lit light yellow, with the stubs of its base, collector and emitter
// wires, on a tile of the schematic's white paper. One drawing in the schematic's own
// coordinates gives both the scalable picture and the pixel pictures of every size.
#pragma once

#include "ui/AlphaBitmap.h"

#include <array>
#include <string>

namespace assets {

// The sizes a desktop's icon theme holds pictures of.
inline constexpr std::array kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

// The icon as size x size pixels, anti-aliased, transparent around the tile. At the smallest
// sizes its lines are drawn heavier, so that none of them is thinner than a pixel.
ui::TAlphaBitmap DrawAppIcon(int size);
// The same drawing as an SVG document, at its natural weight.
std::string AppIconSvg();

} // namespace assets
