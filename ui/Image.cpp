#include "ui/Image.h"

#include <algorithm>

namespace ui {

// What the picture showed goes, what it shows now comes.
void TImage::SetPicture(TPicture picture) {
    Invalidate();
    picture_ = std::move(picture);
    LearnShape();
    Invalidate();
}

void TImage::SetTransparent(bool v) {
    if (v == transparent_) return;
    Invalidate();
    transparent_ = v;
    LearnShape();
    Invalidate();
}

// Bands whose drawn pixels together cover at most half of the bitmap are worth the rectangles
// they add; otherwise the picture is damaged whole.
void TImage::LearnShape() {
    shape_.clear();
    if (!transparent_ || !picture_ || picture_->Width() == 0 || picture_->Height() == 0) return;
    const TBitmap& b = *picture_;
    const TColor key = b.Pixel(0, b.Height() - 1);
    long long reached = 0;
    for (int top = 0; top < b.Height(); top += ShapeRows) {
        TReach reach{b.Width(), 0};
        for (int y = top; y < std::min(top + ShapeRows, b.Height()); ++y) {
            const TColor* const row = b.Row(y);
            int left = 0, right = b.Width();
            while (left < right && row[left] == key)
                ++left;
            while (right > left && row[right - 1] == key)
                --right;
            if (left == right) continue;
            reach = {std::min(reach.Left, left), std::max(reach.Right, right)};
        }
        shape_.push_back(reach);
        if (reach.Left < reach.Right)
            reached += static_cast<long long>(reach.Right - reach.Left) *
                       (std::min(top + ShapeRows, b.Height()) - top);
    }
    if (2 * reached > static_cast<long long>(b.Width()) * b.Height()) shape_.clear();
}

// A band's drawn part while the client rectangle is r: the bitmap is drawn from r's corner and
// cut off at r's edges.
TRect TImage::BandRect(std::size_t band, const TRect& r) const {
    const TReach reach = shape_[band];
    const int top = static_cast<int>(band) * ShapeRows;
    const TRect drawn{r.Left, r.Top, r.Left + std::min(r.Width(), picture_->Width()),
                      r.Top + std::min(r.Height(), picture_->Height())};
    return Intersect(
        {r.Left + reach.Left, r.Top + top, r.Left + reach.Right, r.Top + top + ShapeRows}, drawn);
}

void TImage::DamagePainted(IDamageSink& sink, const TRect& r) const {
    if (shape_.empty()) {
        TControl::DamagePainted(sink, r);
        return;
    }
    for (std::size_t band = 0; band < shape_.size(); ++band)
        sink.Damage(BandRect(band, r));
}

// A small move damages each band's old and new place together.
void TImage::DamageMoved(IDamageSink& sink, const TRect& before, const TRect& after) const {
    if (shape_.empty()) {
        TControl::DamageMoved(sink, before, after);
        return;
    }
    for (std::size_t band = 0; band < shape_.size(); ++band) {
        const TRect was = BandRect(band, before), is = BandRect(band, after);
        const TRect both = Union(was, is);
        if (both.Area() <= was.Area() + is.Area()) {
            sink.Damage(both);
        } else {
            sink.Damage(was);
            sink.Damage(is);
        }
    }
}

TRect TImage::OpaqueRect() const {
    if (transparent_ || !picture_) return {};
    return {0, 0, std::min(Width(), picture_->Width()), std::min(Height(), picture_->Height())};
}

void TImage::Paint(TCanvas& canvas) {
    if (picture_) canvas.Draw(0, 0, *picture_, Width(), Height(), transparent_);
}

} // namespace ui
