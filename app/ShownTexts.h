// Every text that the window can show, each with the font it is shown in, as the design tables
// and the texts table give them: the labels' and buttons' captions in every state, every value
// of the spin controls and every readout, and the lettering of the pictures. The build cuts
// each embedded face down to the characters that these texts show in it.
#pragma once

#include "ui/Font.h"

#include <string>
#include <vector>

namespace app {

struct TShownText {
    ui::TFont Font;
    std::string Text;
};

std::vector<TShownText> EveryShownText();

} // namespace app
