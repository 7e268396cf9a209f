#include "ui/Panel.h"

#include "ui/FocusRect.h"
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

namespace {

struct TEdgeColors {
    TColor TopLeft;
    TColor BottomRight;
};

// The classic three-dimensional edge. A one-pixel bevel is a light and a shadow line; a wider
// one is two-toned: a raised face has a soft outer ring with the darkest shadow and a bright
// inner ring, a lowered one a plain sunken outer ring and the darkest shadow inside it.
TEdgeColors RingColors(TBevelCut bevel, int ring, int width) {
    if (bevel == TBevelCut::bvRaised) {
        if (ring == 0 && width > 1) return {cl3DLight, cl3DDkShadow};
        return {clBtnHighlight, clBtnShadow};
    }
    if (ring == 0) return {clBtnShadow, clBtnHighlight};
    return {cl3DDkShadow, cl3DLight};
}

} // namespace

void DrawBevel(TCanvas& canvas, const TRect& r, TBevelCut bevel, int width) {
    if (bevel == TBevelCut::bvNone) return;
    for (int i = 0; i < width; ++i) {
        const TRect e{r.Left + i, r.Top + i, r.Right - i, r.Bottom - i};
        if (e.Empty()) break;
        const TEdgeColors c = RingColors(bevel, i, width);
        canvas.FillRect({e.Left, e.Top, e.Right - 1, e.Top + 1}, c.TopLeft);
        canvas.FillRect({e.Left, e.Top, e.Left + 1, e.Bottom - 1}, c.TopLeft);
        canvas.FillRect({e.Left, e.Bottom - 1, e.Right, e.Bottom}, c.BottomRight);
        canvas.FillRect({e.Right - 1, e.Top, e.Right, e.Bottom}, c.BottomRight);
    }
}

void TPanel::WriteProperties(IPropertyWriter& out) const {
    TWinControl::WriteProperties(out);
    out.Text("Caption", caption_);
    out.Color("Color", color_);
    out.Text("BevelOuter", BevelName(bevelOuter_));
}

void TPanel::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width(), Height()};
    // A key held on the button pushes it in for as long as it is held; the bevel property
    // itself stays as the program set it.
    const TBevelCut bevel =
        keyHold_.Held() && bevelOuter_ != TBevelCut::bvNone ? TBevelCut::bvLowered : bevelOuter_;
    canvas.FillRect(r, color_);
    DrawBevel(canvas, r, bevel, bevelWidth_);
    if (!caption_.empty()) {
        // A pushed-in button shows its caption one pixel lower and to the right, as if the
        // face had sunk with the bevel.
        const int sink = bevel == TBevelCut::bvLowered ? 1 : 0;
        const TTextExtent extent = MeasureText(font_, caption_);
        canvas.TextOut((Width() - extent.Width) / 2 + sink, (Height() - extent.Height) / 2 + sink,
                       font_, caption_);
    }
    if (FocusRectShown()) {
        const int inset = (bevel == TBevelCut::bvNone ? 0 : bevelWidth_) + 1;
        DrawFocusRect(canvas, {inset, inset, Width() - inset, Height() - inset});
    }
}

void TPanel::MouseDown(int, int) {
    pressed_ = true;
}

void TPanel::MouseUp(int, int, bool inside) {
    const bool click = pressed_ && inside;
    pressed_ = false;
    if (click && OnClick) OnClick(this);
}

// The key's own repeats while it is held change nothing: the button acts once, on release.
bool TPanel::KeyDown(const TKeyStroke& stroke) {
    if (stroke.Key != TKey::Space && stroke.Key != TKey::Return) return false;
    if (keyHold_.Press(stroke.Key)) Invalidate();
    return true;
}

void TPanel::KeyUp(const TKeyStroke& stroke) {
    if (!keyHold_.Held() || stroke.Key != keyHold_.Key()) return;
    keyHold_.End();
    Invalidate();
    if (OnClick) OnClick(this);
}

void TPanel::CancelKey() {
    if (keyHold_.End()) Invalidate();
}

} // namespace ui
