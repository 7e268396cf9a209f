// Hands the form's frame to a web page: keeps a copy of the frame as RGBA bytes, the layout
// that a canvas's ImageData expects, and the rectangles that changed since the page last took
// them. The page draws each of those rectangles with putImageData.
#pragma once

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

    // The rectangles changed since the last ClearDamage, none empty.
    std::span<const ui::TRect> Damage() const { return damage_.Rects(); }
    void ClearDamage() { damage_.Clear(); }
    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

private:
    void Convert(const ui::TBitmap& frame, const ui::TRect& area);
    int width_;
    int height_;
    std::vector<std::uint32_t> rgba_; // each pixel's bytes R, G, B, A in memory order
    // Merged as the form merges what it presents, since the page pays for each rectangle.
    ui::TDamageRegion damage_{ui::TForm::PresentSlack};
};

} // namespace platform
