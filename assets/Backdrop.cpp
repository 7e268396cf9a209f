#include "assets/Pictures.h"

namespace assets {

// Plain white until the drawing of the axes lands.
ui::TBitmap DrawBackdrop() {
    return ui::TBitmap(602, 354, ui::clWhite);
}

} // namespace assets
