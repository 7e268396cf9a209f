#include "ui/PaintBox.h"

#include "ui/Form.h"

#include <cassert>

namespace ui {

TCanvas& TPaintBox::Canvas() {
    assert(canvas_ != nullptr && "a paint box's canvas is used outside its OnPaint handler");
    return *canvas_;
}

void TPaintBox::Repaint() {
    if (!Showing()) return;
    if (IDamageSink* sink = Sink()) {
        sink->Damage(ClientBounds());
        if (auto* form = dynamic_cast<TForm*>(sink)) form->ComposeNow(ClientBounds());
    }
}

void TPaintBox::Paint(TCanvas& canvas) {
    if (!OnPaint) return;
    canvas.Pen = TPen{};
    canvas_ = &canvas;
    OnPaint(this);
    canvas_ = nullptr;
}

} // namespace ui
