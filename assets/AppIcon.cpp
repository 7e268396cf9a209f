#include "assets/AppIcon.h"

#include "assets/Palette.h"
#include "assets/SchematicGeometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace assets {
namespace {

using namespace schematic;

// The icon's square in schematic pixels, centred on T2's circle (x 480-520, y 161-202). Of the
// schematic's wires only T2's own three cross it.
struct TFrame {
    double Left, Top, Size;
};
constexpr TFrame kFrame{472.5, 154, 56};
// The tile of paper inside the square, with a grey edge that keeps it apart from a white panel.
constexpr double kTileInset = 1, kTileEdge = 1, kTileRadius = 8;
constexpr ui::TColor kTileEdgeColour = ui::clGray;
constexpr ui::TColor kLineColour = ui::clBlack;
// The light yellow of a conducting transistor's highlight.
constexpr ui::TColor kHighlightColour = LightYellow;
// The schematic's thinnest line in the icon, 2 px, is drawn at least this many icon pixels wide.
constexpr double kThinnestLine = 2, kThinnestLinePixels = 1.25;
// Each pixel is the mean of kSamples x kSamples points inside it.
constexpr int kSamples = 4;

struct TPointD {
    double X = 0;
    double Y = 0;
};

enum class TShapeKind { Box, Ellipse, Quad };
// How a shape follows the icon's weight: a line grows on both sides, the paper inside the tile's
// edge shrinks as the edge grows, the rest keeps its size.
enum class TWeight { Fixed, Line, Inner };

struct TShape {
    TShapeKind Kind = TShapeKind::Box;
    ui::TColor Colour = kLineColour;
    TWeight Weight = TWeight::Line;
    // Box and Ellipse: the area [Left, Right) x [Top, Bottom).
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    double Radius = 0;    // of a box's corners
    double Thickness = 0; // of an ellipse's ring inside its box; 0 fills the ellipse
    // Quad: a band of rows, corners top left, top right, bottom right, bottom left.
    TPointD Corners[4];
};

TShape Box(double left, double top, double right, double bottom) {
    TShape s;
    s.Left = left, s.Top = top, s.Right = right, s.Bottom = bottom;
    return s;
}

// Pixel boxes and bands are inclusive ranges of whole pixels; as areas they reach to the far
// edge of their last pixel.
TShape Box(const TPixelBox& b) {
    return Box(b.X0, b.Y0, b.X1 + 1, b.Y1 + 1);
}

TShape Ellipse(const TPixelBox& b, double thickness, ui::TColor colour, TWeight weight) {
    TShape s = Box(b);
    s.Kind = TShapeKind::Ellipse;
    s.Thickness = thickness;
    s.Colour = colour;
    s.Weight = weight;
    return s;
}

// Row y of a band covers Width pixels from FirstColumn(y); the band's centre line runs through
// the middle of each row.
TShape Band(const TDiagonalBand& b) {
    const auto centre = [&b](double y) { return b.Slope * (y - 0.5) + b.Offset + b.Width / 2.0; };
    const double top = b.Y0, bottom = b.Y1 + 1, half = b.Width / 2.0;
    TShape s;
    s.Kind = TShapeKind::Quad;
    s.Corners[0] = {centre(top) - half, top};
    s.Corners[1] = {centre(top) + half, top};
    s.Corners[2] = {centre(bottom) + half, bottom};
    s.Corners[3] = {centre(bottom) - half, bottom};
    return s;
}

TShape Tile(double inset, double radius, ui::TColor colour, TWeight weight) {
    TShape s = Box(kFrame.Left + inset, kFrame.Top + inset, kFrame.Left + kFrame.Size - inset,
                   kFrame.Top + kFrame.Size - inset);
    s.Radius = radius;
    s.Colour = colour;
    s.Weight = weight;
    return s;
}

// The drawing from bottom to top: the tile, the highlight, the wires that cross the tile, and T2
// (the schematic draws it as T1's mirror image) over them.
std::vector<TShape> Drawing() {
    const double paperInset = kTileInset + kTileEdge;
    std::vector<TShape> shapes{
        Tile(kTileInset, kTileRadius, kTileEdgeColour, TWeight::Fixed),
        Tile(paperInset, kTileRadius - kTileEdge, ui::clWhite, TWeight::Inner),
    };
    const TTransistorSymbol& t1 = TransistorT1();
    const auto mirrored = [](const auto& part) { return part.Mirrored(kTransistorMirrorAxis); };
    shapes.push_back(Ellipse(mirrored(t1.Circle), 0, kHighlightColour, TWeight::Fixed));
    const TShape paper = shapes[1];
    for (const TPixelBox& wire : Wires()) {
        TShape s = Box(wire);
        s.Left = std::max(s.Left, paper.Left), s.Right = std::min(s.Right, paper.Right);
        s.Top = std::max(s.Top, paper.Top), s.Bottom = std::min(s.Bottom, paper.Bottom);
        if (s.Left < s.Right && s.Top < s.Bottom) shapes.push_back(s);
    }
    shapes.push_back(Ellipse(mirrored(t1.Circle), 2, kLineColour, TWeight::Line));
    shapes.push_back(Box(mirrored(t1.BaseBar)));
    shapes.push_back(Band(mirrored(t1.Collector)));
    shapes.push_back(Band(mirrored(t1.Emitter)));
    for (const TPixelBox& stroke : t1.Arrow)
        shapes.push_back(Box(mirrored(stroke)));
    return shapes;
}

// The shape drawn heavier by weight schematic pixels.
TShape Weighted(TShape s, double weight) {
    const double grow = s.Weight == TWeight::Line    ? weight / 2
                        : s.Weight == TWeight::Inner ? -weight / 2
                                                     : 0;
    if (s.Kind == TShapeKind::Quad) {
        // A 45-degree band widens along its rows by sqrt 2 times its growth across them.
        const double along = grow * std::sqrt(2.0);
        s.Corners[0].X -= along, s.Corners[3].X -= along;
        s.Corners[1].X += along, s.Corners[2].X += along;
        return s;
    }
    s.Left -= grow, s.Top -= grow, s.Right += grow, s.Bottom += grow;
    if (s.Thickness > 0) s.Thickness += 2 * grow;
    return s;
}

bool Contains(const TShape& s, TPointD p) {
    switch (s.Kind) {
    case TShapeKind::Box: {
        if (p.X < s.Left || p.X >= s.Right || p.Y < s.Top || p.Y >= s.Bottom) return false;
        const double dx = std::max({s.Left + s.Radius - p.X, p.X - (s.Right - s.Radius), 0.0});
        const double dy = std::max({s.Top + s.Radius - p.Y, p.Y - (s.Bottom - s.Radius), 0.0});
        return dx * dx + dy * dy <= s.Radius * s.Radius;
    }
    case TShapeKind::Ellipse: {
        const double rx = (s.Right - s.Left) / 2, ry = (s.Bottom - s.Top) / 2;
        const double dx = p.X - (s.Left + rx), dy = p.Y - (s.Top + ry);
        const auto inside = [dx, dy](double a, double b) {
            return a > 0 && b > 0 && (dx / a) * (dx / a) + (dy / b) * (dy / b) < 1;
        };
        if (!inside(rx, ry)) return false;
        return s.Thickness <= 0 || !inside(rx - s.Thickness, ry - s.Thickness);
    }
    case TShapeKind::Quad:
        for (int i = 0; i < 4; ++i) {
            const TPointD a = s.Corners[i], b = s.Corners[(i + 1) % 4];
            if ((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X) < 0) return false;
        }
        return true;
    }
    return false;
}

// The colour of the topmost shape at p, or nothing.
const TShape* ShapeAt(const std::vector<TShape>& shapes, TPointD p) {
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        if (Contains(*it, p)) return &*it;
    }
    return nullptr;
}

ui::TAlphaColor Pixel(const std::vector<TShape>& shapes, int x, int y, double unitsPerPixel) {
    int r = 0, g = 0, b = 0, covered = 0;
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            const TPointD p{kFrame.Left + (x + (i + 0.5) / kSamples) * unitsPerPixel,
                            kFrame.Top + (y + (j + 0.5) / kSamples) * unitsPerPixel};
            if (const TShape* s = ShapeAt(shapes, p)) {
                r += ui::RedOf(s->Colour), g += ui::GreenOf(s->Colour);
                b += ui::BlueOf(s->Colour), ++covered;
            }
        }
    }
    if (covered == 0) return 0;
    const auto mean = [covered](int sum) { return (sum + covered / 2) / covered; };
    constexpr int all = kSamples * kSamples;
    return ui::WithAlpha(ui::Rgb(mean(r), mean(g), mean(b)), (covered * 255 + all / 2) / all);
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Colour(ui::TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c));
    return text;
}

// The parts one after another. (Appended rather than joined with +: GCC 12 at -O3 takes
// "literal" + std::string for an overlapping copy, a false -Wrestrict.)
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

// An ellipse's outline from its leftmost point, as two half arcs.
std::string EllipsePath(double cx, double cy, double rx, double ry) {
    const std::string radii = Concat({Number(rx), ",", Number(ry), " 0 1 0 "});
    return Concat({"M", Number(cx - rx), ",", Number(cy), "a", radii, Number(2 * rx), ",0a", radii,
                   Number(-2 * rx), ",0z"});
}

std::string SvgElement(const TShape& s) {
    const std::string fill = Concat({"fill=\"", Colour(s.Colour), "\"/>"});
    switch (s.Kind) {
    case TShapeKind::Box: {
        const std::string corners =
            s.Radius > 0 ? Concat({" rx=\"", Number(s.Radius), "\""}) : std::string();
        return Concat({"<rect x=\"", Number(s.Left), "\" y=\"", Number(s.Top), "\" width=\"",
                       Number(s.Right - s.Left), "\" height=\"", Number(s.Bottom - s.Top), "\"",
                       corners, " ", fill});
    }
    case TShapeKind::Ellipse: {
        const double rx = (s.Right - s.Left) / 2, ry = (s.Bottom - s.Top) / 2;
        const double cx = s.Left + rx, cy = s.Top + ry;
        if (s.Thickness <= 0) {
            return Concat({"<ellipse cx=\"", Number(cx), "\" cy=\"", Number(cy), "\" rx=\"",
                           Number(rx), "\" ry=\"", Number(ry), "\" ", fill});
        }
        // A ring: the outline and the inner outline, the area between them filled.
        return Concat({"<path fill-rule=\"evenodd\" d=\"", EllipsePath(cx, cy, rx, ry),
                       EllipsePath(cx, cy, rx - s.Thickness, ry - s.Thickness), "\" ", fill});
    }
    case TShapeKind::Quad: {
        std::string points;
        for (const TPointD& p : s.Corners)
            points += Concat({points.empty() ? "" : " ", Number(p.X), ",", Number(p.Y)});
        return Concat({"<polygon points=\"", points, "\" ", fill});
    }
    }
    return {};
}

} // namespace

ui::TAlphaBitmap DrawAppIcon(int size) {
    assert(size > 0 && "an icon has pixels");
    const double unitsPerPixel = kFrame.Size / size;
    const double weight = std::max(0.0, kThinnestLinePixels * unitsPerPixel - kThinnestLine);
    std::vector<TShape> shapes = Drawing();
    for (TShape& s : shapes)
        s = Weighted(s, weight);
    ui::TAlphaBitmap icon(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            icon.SetPixel(x, y, Pixel(shapes, x, y, unitsPerPixel));
    }
    return icon;
}

std::string AppIconSvg() {
    const std::string side = Number(kFrame.Size);
    std::string svg = Concat({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                              "height=\"256\" viewBox=\"",
                              Number(kFrame.Left), " ", Number(kFrame.Top), " ", side, " ", side,
                              "\">\n<title>Astabilní obvod</title>\n"});
    for (const TShape& s : Drawing()) {
        svg += SvgElement(s);
        svg += '\n';
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace assets
