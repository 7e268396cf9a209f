#include "assets/Pictures.h"

namespace assets {

// Plain white until the drawing of the circuit lands.
ui::TBitmap DrawSchematic() {
    return ui::TBitmap(500, 250, ui::clWhite);
}

} // namespace assets
