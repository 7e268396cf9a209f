/*
 * Draws the schematic on the first call and returns that picture ever after.
 */
#include "SchematicPicture.h"

#include "assets/Pictures.h"

namespace probe {

const TClientPicture& Schematic() {
    static const ui::TBitmap bitmap = assets::DrawSchematic();
    // The picture holds only a reference to the bitmap, so the bitmap must be static too.
    static const TClientPicture picture(bitmap, {120, 8});
    return picture;
}

} // namespace probe
