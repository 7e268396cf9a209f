#include "assets/Pictures.h"

namespace assets {

// Empty until the dash pictures land: a strip with an empty picture shows nothing.
ui::TBitmap DrawDashStrip(ui::TColor, TDashOrientation, int) {
    return {};
}
ui::TBitmap DrawDiagonalDashes() {
    return {};
}

} // namespace assets
