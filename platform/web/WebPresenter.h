// Hands the form's frame to a web page: keeps the picture the canvas shows as RGBA bytes, the
// layout that a canvas's ImageData expects, and the rectangles of it that changed since the
// page last took them. The page draws each of those rectangles with putImageData. The picture
// is the frame at the scale of the canvas's size in device pixels, drawn by the scaler that the
// desktop windows use (whole factors exact, other scales reduced by area), so that every
// browser shows the same pixels.
#pragma once

#include "platform/common/FrameScale.h"
#include "ui/DamageRegion.h"
#include "ui/Form.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TWebPresenter : public ui::IPresenter {
public:
    TWebPresenter(int width, int height);

    void Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) override;
    // Converts the whole frame and marks all of it as changed (the page's first draw, or a
    // canvas that lost its content).
    void PresentAll(const ui::TBitmap& frame);

    // The picture becomes the frame at scale, the size of the canvas in device pixels; all of it
    // is drawn and marked as changed. Only a new size allocates, never a tick.
    void SetScale(const TFrameScale& scale, const ui::TBitmap& frame);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The rectangles changed since the last ClearDamage, none empty.
    std::span<const ui::TRect> Damage() const { return damage_.Rects(); }
    void ClearDamage() { damage_.Clear(); }
    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

private:
    void Convert(const ui::TBitmap& frame, const ui::TRect& area);
    int width_;
    int height_;
    std::vector<std::uint32_t> rgba_; // each pixel's bytes R, G, B, A in memory order
    TScaler scaler_;
    bool designSize_ = true; // the frame 1:1, converted without the scaler
    // Merged as the form merges what it presents, since the page pays for each rectangle.
    ui::TDamageRegion damage_{ui::TForm::PresentSlack};
};

} // namespace platform
