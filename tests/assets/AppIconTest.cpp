// The program's icon at every size of the icon theme: T2's lit circle on a tile of paper, the
// transparent corners around the tile, and lines that stay dark even at 16 pixels.
#include "assets/AppIcon.h"

#include <gtest/gtest.h>

namespace {

// The icon's square in schematic pixels: 56 wide from (472.5, 154).
constexpr double kLeft = 472.5, kTop = 154, kSide = 56;

ui::TAlphaColor At(const ui::TAlphaBitmap& icon, double x, double y) {
    const double scale = icon.Width() / kSide;
    return icon.Pixel(static_cast<int>((x - kLeft) * scale), static_cast<int>((y - kTop) * scale));
}

int Luminance(ui::TAlphaColor c) {
    return (299 * ui::RedOf(c) + 587 * ui::GreenOf(c) + 114 * ui::BlueOf(c)) / 1000;
}

TEST(AppIcon, TileHighlightAndSymbolAtEveryThemeSize) {
    for (const int size : assets::kAppIconSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const ui::TAlphaBitmap icon = assets::DrawAppIcon(size);
        ASSERT_EQ(icon.Width(), size);
        ASSERT_EQ(icon.Height(), size);
        // Outside the tile's round corners the desktop shows through.
        EXPECT_EQ(ui::AlphaOf(icon.Pixel(0, 0)), 0);
        EXPECT_EQ(ui::AlphaOf(icon.Pixel(size - 1, size - 1)), 0);
        // The paper left of the circle, and inside it the light yellow between the leads.
        EXPECT_EQ(At(icon, 477, 194), ui::WithAlpha(ui::clWhite, 255));
        EXPECT_EQ(At(icon, 512, 182), ui::WithAlpha(ui::Rgb(0xFF, 0xFF, 0x80), 255));
        // The middle of the base bar.
        const ui::TAlphaColor bar = At(icon, 491.5, 182);
        EXPECT_EQ(ui::AlphaOf(bar), 255);
        EXPECT_LT(Luminance(bar), 96);
    }
}

// Down the column through the circle's centre from the tile's top edge: the circle's outline
// crosses it as one pixel that is nearly black, not a grey smear of a line thinner than a pixel.
TEST(AppIcon, OutlineStaysDarkAtEverySize) {
    for (const int size : assets::kAppIconSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const ui::TAlphaBitmap icon = assets::DrawAppIcon(size);
        const double scale = size / kSide;
        const int x = static_cast<int>((500.5 - kLeft) * scale);
        int darkest = 255;
        for (int y = static_cast<int>((157 - kTop) * scale); y < (166 - kTop) * scale; ++y)
            darkest = std::min(darkest, Luminance(icon.Pixel(x, y)));
        EXPECT_LT(darkest, 80);
    }
}

TEST(AppIcon, SvgDrawsInTheSameSquare) {
    const std::string svg = assets::AppIconSvg();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"472.5 154 56 56\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ffff80\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

} // namespace
