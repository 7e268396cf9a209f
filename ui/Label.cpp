/*
 * Keeps a label's bounds in step with its text: a changed caption or font invalidates the label
 * and measures it anew, while setting an equal value does nothing.
 */
#include "ui/Label.h"

#include "ui/Text.h"

namespace ui {

void TLabel::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Invalidate();
    AutoSize();
}

void TLabel::SetFont(const TFont& font) {
    if (font == font_) return;
    font_ = font;
    Invalidate();
    AutoSize();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TLabel::AutoSize() {
    const TTextExtent extent = MeasureText(font_, caption_);
    SetBounds(Left(), Top(), extent.Width, extent.Height);
}

void TLabel::WriteProperties(IPropertyWriter& out) const {
    TControl::WriteProperties(out);
    out.Text("Caption", caption_);
}

void TLabel::Paint(TCanvas& canvas) {
    // Without a parent the background is white; a transparent label skips the fill and draws only
    // its letters.
    if (!transparent_)
        canvas.FillRect({0, 0, Width(), Height()}, Parent() ? Parent()->Color() : clWhite);
    canvas.TextOut(0, 0, font_, caption_);
}

} // namespace ui
