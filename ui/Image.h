// A picture control: shows a fixed bitmap unscaled from its top-left corner, clipped to its
// rectangle; where the rectangle reaches beyond the bitmap nothing is drawn. A transparent
// picture skips the pixels of its bitmap's bottom-left colour.
#pragma once

#include "ui/Control.h"

namespace ui {

class TImage : public TControl {
public:
    using TControl::TControl;

    const TPicture& Picture() const { return picture_; }
    void SetPicture(TPicture picture);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

    // An opaque picture covers the part of its rectangle that its bitmap reaches.
    TRect OpaqueRect() const override;
    void Paint(TCanvas& canvas) override;

private:
    TPicture picture_;
    bool transparent_ = false;
};

} // namespace ui
