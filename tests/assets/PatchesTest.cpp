// The static patches restore the schematic's lines over the strips beneath them; laid on the
// bare schematic they change nothing that can be seen.
#include "SchematicPicture.h"

#include "assets/Pictures.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

struct TPlacedPatch {
    const char* Name;
    assets::TPatch Patch;
    int Left, Top, Width, Height; // the picture's rectangle in client pixels
};

constexpr TPlacedPatch Patches[] = {
    {"Image3", assets::TPatch::Image3, 381, 24, 2, 25},
    {"Image47", assets::TPatch::Image47, 381, 104, 25, 24},
    {"Image51", assets::TPatch::Image51, 293, 104, 28, 24},
    {"Image52", assets::TPatch::Image52, 376, 181, 33, 2},
    {"Image57", assets::TPatch::Image57, 374, 181, 25, 2},
    {"Image76", assets::TPatch::Image76, 312, 185, 85, 25},
};

TEST(Patches, ShowTheSchematicsOwnPixels) {
    const probe::TClientPicture& schematic = probe::Schematic();
    for (const TPlacedPatch& p : Patches) {
        ui::TBitmap covered = schematic.Bitmap();
        const ui::TPoint o = schematic.Origin();
        ui::TCanvas canvas(covered, covered.Rect(), {-o.X, -o.Y});
        canvas.Draw(p.Left, p.Top, assets::DrawPatch(p.Patch), p.Width, p.Height, false);
        const probe::TClientPicture after(covered, o);
        for (int y = p.Top; y < p.Top + p.Height; ++y) {
            for (int x = p.Left; x < p.Left + p.Width; ++x) {
                const ui::TColor before = schematic.At(x, y), now = after.At(x, y);
                EXPECT_TRUE(probe::IsBlack(before) ? probe::IsBlack(now) : before == now)
                    << p.Name << " changes (" << x << ", " << y << ")";
            }
        }
    }
}

} // namespace
