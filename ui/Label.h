// A label: one line of text, auto-sized to its caption from a fixed Left and Top, opaque in
// its parent's colour, or transparent: its letters over what lies beneath.
#pragma once

#include "ui/Control.h"

#include <string>

namespace ui {

class TLabel : public TControl {
public:
    using TControl::TControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    void WriteProperties(IPropertyWriter& out) const override;
    void Paint(TCanvas& canvas) override;

private:
    void AutoSize();
    std::string caption_;
    TFont font_{};
    bool transparent_ = false;
};

} // namespace ui
