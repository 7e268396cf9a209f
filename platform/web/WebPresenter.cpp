#include "platform/web/WebPresenter.h"

#include <cstddef>

namespace platform {

TWebPresenter::TWebPresenter(int width, int height)
    : width_(width), height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xFF) {}

void TWebPresenter::Present(const ui::TBitmap& frame, const ui::TRect& changed) {
    const ui::TRect area =
        ui::Intersect(ui::Intersect(changed, frame.Rect()), {0, 0, width_, height_});
    if (area.Empty()) return;
    for (int y = area.Top; y < area.Bottom; ++y) {
        const ui::TColor* src = frame.Row(y);
        std::uint8_t* dst =
            rgba_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(area.Left)) *
                               4;
        for (int x = area.Left; x < area.Right; ++x, dst += 4) {
            const ui::TColor c = src[x];
            dst[0] = static_cast<std::uint8_t>(ui::RedOf(c));
            dst[1] = static_cast<std::uint8_t>(ui::GreenOf(c));
            dst[2] = static_cast<std::uint8_t>(ui::BlueOf(c));
            dst[3] = 0xFF;
        }
    }
    damage_ = ui::Union(damage_, area);
}

void TWebPresenter::PresentAll(const ui::TBitmap& frame) {
    Present(frame, frame.Rect());
}

ui::TRect TWebPresenter::TakeDamage() {
    const ui::TRect taken = damage_;
    damage_ = {};
    return taken;
}

} // namespace platform
