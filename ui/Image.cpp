#include "ui/Image.h"

namespace ui {

void TImage::SetPicture(TPicture picture) {
    picture_ = std::move(picture);
    Invalidate();
}

void TImage::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void TImage::Paint(TCanvas& canvas) {
    if (picture_) canvas.Draw(0, 0, *picture_, Width(), Height(), transparent_);
}

} // namespace ui
