#include "ui/PaintBox.h"

#include <cassert>

namespace ui {

TCanvas& TPaintBox::Canvas() {
    assert(canvas_ != nullptr && "a paint box's canvas is used outside its OnPaint handler");
    return *canvas_;
}

void TPaintBox::Repaint() {
    if (!Showing()) return;
    IDamageSink* sink = Sink();
    if (sink == nullptr) return;
    // Composed now, the box needs no damage besides: marking it too would compose it a second
    // time at the end of the event, which doubled the cost of every tick's plots.
    sink->ComposeNow(ClientBounds());
}

void TPaintBox::Paint(TCanvas& canvas) {
    if (!OnPaint) return;
    canvas.Pen = TPen{};
    canvas_ = &canvas;
    OnPaint(this);
    canvas_ = nullptr;
}

} // namespace ui
