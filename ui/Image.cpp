#include "ui/Image.h"

#include <algorithm>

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

TRect TImage::OpaqueRect() const {
    if (transparent_ || !picture_) return {};
    return {0, 0, std::min(Width(), picture_->Width()), std::min(Height(), picture_->Height())};
}

void TImage::Paint(TCanvas& canvas) {
    if (picture_) canvas.Draw(0, 0, *picture_, Width(), Height(), transparent_);
}

} // namespace ui
