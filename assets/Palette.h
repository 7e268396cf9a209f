// The colours of the program's pictures that the control library does not name: the azure of
// the currents through the capacitors and the bases, and the light yellow of a conducting
// transistor's highlight.
#pragma once

#include "ui/Color.h"

namespace assets {

constexpr ui::TColor Azure = ui::Rgb(0, 0x80, 0xFF);
constexpr ui::TColor LightYellow = ui::Rgb(0xFF, 0xFF, 0x80);

} // namespace assets
