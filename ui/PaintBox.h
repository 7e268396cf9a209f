// A paint box: a rectangle without background whose OnPaint handler draws on Canvas(), a
// surface clipped to the box, whenever the box's area is composed.
#pragma once

#include "ui/Control.h"

#include <optional>

namespace ui {

class TPaintBox : public TControl {
public:
    using TControl::TControl;

    TNotifyEvent OnPaint;

    // The surface to draw on; valid only while OnPaint runs.
    TCanvas& Canvas();

    // Composes the box's area at once (backdrop first, then this handler and what lies above).
    void Repaint();

    void Paint(TCanvas& canvas) override;

private:
    TCanvas* canvas_ = nullptr;
};

} // namespace ui
