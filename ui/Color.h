// Colours as 0xRRGGBB and the named colours of the window's design.
#pragma once

#include <cstdint>

namespace ui {

using TColor = std::uint32_t;

constexpr TColor Rgb(int r, int g, int b) {
    return (static_cast<TColor>(r) << 16) | (static_cast<TColor>(g) << 8) | static_cast<TColor>(b);
}
constexpr int RedOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}

constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clWhite = Rgb(255, 255, 255);
constexpr TColor clRed = Rgb(255, 0, 0);
constexpr TColor clBlue = Rgb(0, 0, 255);
constexpr TColor clSilver = Rgb(192, 192, 192);
constexpr TColor clGray = Rgb(128, 128, 128);
constexpr TColor clSkyBlue = Rgb(166, 202, 240);
constexpr TColor clWindowText = clBlack;
// The system colours of a classic three-dimensional button.
constexpr TColor clBtnFace = Rgb(240, 240, 240);
constexpr TColor clBtnHighlight = Rgb(255, 255, 255);
constexpr TColor clBtnShadow = Rgb(160, 160, 160);
constexpr TColor cl3DDkShadow = Rgb(105, 105, 105);
constexpr TColor cl3DLight = Rgb(227, 227, 227);

// a over b with coverage alpha (0..255), rounded to nearest; the same on every target.
constexpr TColor Blend(TColor fg, TColor bg, int alpha) {
    auto mix = [alpha](int f, int b) { return (f * alpha + b * (255 - alpha) + 127) / 255; };
    return Rgb(mix(RedOf(fg), RedOf(bg)), mix(GreenOf(fg), GreenOf(bg)),
               mix(BlueOf(fg), BlueOf(bg)));
}

} // namespace ui
