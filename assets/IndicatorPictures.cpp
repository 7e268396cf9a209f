#include "assets/Pictures.h"

namespace assets {

// Empty until the indicator pictures land: an indicator with an empty picture shows nothing.
ui::TBitmap DrawChargeBar() {
    return {};
}
ui::TBitmap DrawPlusMark() {
    return {};
}
ui::TBitmap DrawTransistorHighlight(const ui::TBitmap&) {
    return {};
}
ui::TBitmap DrawNeedle(TNeedle) {
    return {};
}

} // namespace assets
