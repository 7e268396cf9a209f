// The lettering of the pictures: short texts (a letter, a subscript, a sign) set in the
// program's own fonts, each centred in the box the drawing keeps free for it. The text is
// blended in black on white, so its edges are neutral greys; nothing of it leaves its box.
#pragma once

#include "assets/PixelBox.h"
#include "ui/Bitmap.h"
#include "ui/Font.h"

#include <string_view>

namespace assets {

struct TLettering {
    std::string_view Text;
    ui::TFont Font;
    TPixelBox Box; // client pixels
};

// The lettering faces: the sans-serif face at an em size of height pixels.
constexpr ui::TFont LetterFont(int height, bool bold, bool italic) {
    return {ui::TFontName::MSSansSerif, height, bold, italic, ui::TCharset::Default, ui::clBlack};
}

// Draws the lettering into target, whose top-left pixel is the client pixel origin.
void DrawLettering(ui::TBitmap& target, ui::TPoint origin, const TLettering& lettering);

// The pixels the text visibly covers (a quarter or more of each) when set with its cell's
// top-left at (0, 0); empty for a text without ink. The fainter fringe of the anti-aliasing
// may reach a pixel further; where it leaves the box it is cut off.
ui::TRect InkBounds(const ui::TFont& font, std::string_view text);

} // namespace assets
