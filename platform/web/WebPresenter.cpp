#include "platform/web/WebPresenter.h"

#include <bit>
#include <cstddef>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the pixels are written as 32-bit words whose first byte is red");

// 0x00RRGGBB as the bytes R, G, B, 255 of one little-endian word.
constexpr std::uint32_t RgbaWord(ui::TColor c) {
    return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16) | 0xFF000000u;
}

} // namespace

TWebPresenter::TWebPresenter(int width, int height)
    : width_(width), height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu) {}

void TWebPresenter::Convert(const ui::TBitmap& frame, const ui::TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        const ui::TColor* src = frame.Row(y);
        std::uint32_t* dst = rgba_.data() + static_cast<std::size_t>(y) * // a row
                                                static_cast<std::size_t>(width_);
        for (int x = area.Left; x < area.Right; ++x)
            dst[x] = RgbaWord(src[x]);
    }
}

void TWebPresenter::Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) {
    for (const ui::TRect& r : changed) {
        const ui::TRect area =
            ui::Intersect(ui::Intersect(r, frame.Rect()), {0, 0, width_, height_});
        if (area.Empty()) continue;
        Convert(frame, area);
        damage_.Add(area);
    }
}

void TWebPresenter::PresentAll(const ui::TBitmap& frame) {
    const ui::TRect all = frame.Rect();
    Present(frame, std::span(&all, 1));
}

} // namespace platform
