#include "ui/Panel.h"

#include "ui/Text.h"

namespace ui {

const char* BevelName(TBevelCut bevel) {
    switch (bevel) {
    case TBevelCut::bvNone:
        return "bvNone";
    case TBevelCut::bvLowered:
        return "bvLowered";
    case TBevelCut::bvRaised:
        return "bvRaised";
    }
    return "bvNone";
}

void TPanel::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Invalidate();
}

void TPanel::SetColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut b) {
    if (b == bevelOuter_) return;
    bevelOuter_ = b;
    Invalidate();
}

void TPanel::SetBevelWidth(int w) {
    if (w == bevelWidth_) return;
    bevelWidth_ = w;
    Invalidate();
}

void TPanel::SetFont(const TFont& font) {
    if (font == font_) return;
    font_ = font;
    Invalidate();
}

void DrawBevel(TCanvas& canvas, const TRect& r, TBevelCut bevel, int width) {
    if (bevel == TBevelCut::bvNone) return;
    const TColor topLeft = bevel == TBevelCut::bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = bevel == TBevelCut::bvRaised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < width; ++i) {
        const TRect e{r.Left + i, r.Top + i, r.Right - i, r.Bottom - i};
        if (e.Empty()) break;
        canvas.FillRect({e.Left, e.Top, e.Right - 1, e.Top + 1}, topLeft);
        canvas.FillRect({e.Left, e.Top, e.Left + 1, e.Bottom - 1}, topLeft);
        canvas.FillRect({e.Left, e.Bottom - 1, e.Right, e.Bottom}, bottomRight);
        canvas.FillRect({e.Right - 1, e.Top, e.Right, e.Bottom}, bottomRight);
    }
}

void TPanel::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width(), Height()};
    canvas.FillRect(r, color_);
    DrawBevel(canvas, r, bevelOuter_, bevelWidth_);
    if (caption_.empty()) return;
    const TTextExtent extent = MeasureText(font_, caption_);
    canvas.TextOut((Width() - extent.Width) / 2, (Height() - extent.Height) / 2, font_, caption_);
}

void TPanel::MouseDown(int, int) {
    pressed_ = true;
}

void TPanel::MouseUp(int, int, bool inside) {
    const bool click = pressed_ && inside;
    pressed_ = false;
    if (click && OnClick) OnClick(this);
}

} // namespace ui
