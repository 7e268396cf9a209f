// A panel: a container filled with its colour, with an optional raised or lowered bevel and a
// caption centred in it; a click inside it (press and release over it) runs OnClick. With the
// keyboard focus it is a push button: Space or Return pushes it in while held and runs OnClick
// when the key comes up.
#pragma once

#include "ui/Control.h"
#include "ui/KeyHold.h"

#include <string>

namespace ui {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

const char* BevelName(TBevelCut bevel);

class TPanel : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TColor Color() const override { return color_; }
    void SetColor(TColor c);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TNotifyEvent OnClick;

    void WriteProperties(IPropertyWriter& out) const override;
    void Paint(TCanvas& canvas) override;
    void MouseDown(int x, int y) override;
    void MouseUp(int x, int y, bool inside) override;
    bool KeyDown(const TKeyStroke& stroke) override;
    void KeyUp(const TKeyStroke& stroke) override;
    void CancelKey() override;

private:
    std::string caption_;
    TColor color_ = clBtnFace;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
    TFont font_{};
    bool pressed_ = false;
    TKeyHold keyHold_;
};

// Draws a bevel of the given width along the inside of r: light on the top and left and shadow
// on the bottom and right for a raised one, the other way round for a lowered one; a bevel of
// two or more pixels is two-toned like a classic push button.
void DrawBevel(TCanvas& canvas, const TRect& r, TBevelCut bevel, int width);

} // namespace ui
