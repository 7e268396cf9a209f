// A picture control: shows a fixed bitmap unscaled from its top-left corner, clipped to its
// rectangle; where the rectangle reaches beyond the bitmap nothing is drawn. A transparent
// picture skips the pixels of its bitmap's bottom-left colour.
#pragma once

#include "ui/Control.h"

#include <vector>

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

    // A transparent picture that leaves most of its rectangle bare (a slanting strip of dashes)
    // is damaged in bands of this many rows, each only as wide as its drawn pixels reach.
    static constexpr int ShapeRows = 16;

protected:
    void DamagePainted(IDamageSink& sink, const TRect& r) const override;
    void DamageMoved(IDamageSink& sink, const TRect& before, const TRect& after) const override;

private:
    // The columns [Left, Right) of the bitmap that a band of rows draws; empty where it draws
    // nothing.
    struct TReach {
        int Left, Right;
    };
    void LearnShape();
    TRect BandRect(std::size_t band, const TRect& r) const;

    TPicture picture_;
    bool transparent_ = false;
    // A band for every ShapeRows rows of the bitmap, or none where the whole rectangle is
    // damaged.
    std::vector<TReach> shape_;
};

} // namespace ui
