#include "assets/Pictures.h"

namespace assets {
namespace {

// An L-shaped corner of two-pixel wires: a vertical lead in columns x..x+1 down to the
// horizontal wire in the last two rows, with the one inner corner pixel filled.
ui::TBitmap DrawCorner(int leadColumn, int cornerColumn) {
    ui::TBitmap b(28, 24);
    b.FillRect({leadColumn, 0, leadColumn + 2, 22}, ui::clBlack);
    b.SetPixel(cornerColumn, 21, ui::clBlack);
    b.FillRect({0, 22, 28, 24}, ui::clBlack);
    return b;
}

} // namespace

ui::TBitmap DrawPatch(TPatch patch) {
    switch (patch) {
    case TPatch::Image3: {
        ui::TBitmap b(28, 30);
        b.FillRect({0, 0, 5, 30}, ui::clBlack);
        return b;
    }
    case TPatch::Image47:
        return DrawCorner(0, 2);
    case TPatch::Image51:
        return DrawCorner(26, 25);
    case TPatch::Image52:
    case TPatch::Image57:
        return ui::TBitmap(28, 2, ui::clBlack);
    case TPatch::Image76:
        return ui::TBitmap(80, 55, ui::clWhite);
    }
    return {};
}

} // namespace assets
