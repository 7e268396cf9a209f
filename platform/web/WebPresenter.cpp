/*
 * Converts the changed parts of a frame into the picture's RGBA words and records which rectangles
 * of the picture they touched. SetScale settles the path that Present takes afterwards: at a whole
 * factor of 1 the rows are copied with their bytes reordered, otherwise the scaler draws them. The
 * damage is kept in the picture's pixels and gathers over calls until it is cleared.
 */
#include "platform/web/WebPresenter.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the pixels are written as 32-bit words whose first byte is red");

// 0x00RRGGBB as the bytes R, G, B, 255 of one little-endian word.
constexpr std::uint32_t RgbaWord(ui::TColor c) {
    // 0x00123456 becomes 0xFF563412, which lies in memory as 12 34 56 FF.
    return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16) | 0xFF000000u;
}

// The same for two pixels at once, in one 64-bit word: WebAssembly without SIMD has no wider
// registers, and the row then takes half the steps.
constexpr std::uint64_t RgbaPair(std::uint64_t pair) {
    // Each mask drops the bits that a shift carries over from the neighbouring pixel, so the two
    // halves stay apart.
    return ((pair >> 16) & 0x000000FF000000FFu) | (pair & 0x0000FF000000FF00u) |
           ((pair << 16) & 0x00FF000000FF0000u) | 0xFF000000FF000000u;
}
static_assert(RgbaPair(0x00ABCDEF'00123456u) ==
              (std::uint64_t{RgbaWord(0x00ABCDEFu)} << 32 | RgbaWord(0x00123456u)));

void ConvertRow(const ui::TColor* from, std::uint32_t* to, int count) {
    int x = 0;
    // A count of 5 takes pairs at 0 and 2 and leaves pixel 4 to the last line. memcpy, since a row
    // may start where a 64-bit word is not aligned.
    for (; x + 2 <= count; x += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, from + x, sizeof pair);
        pair = RgbaPair(pair);
        std::memcpy(to + x, &pair, sizeof pair);
    }
    if (x < count) to[x] = RgbaWord(from[x]);
}

} // namespace

TWebPresenter::TWebPresenter(int width, int height)
    : width_(width), height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu) {}

// Clips nothing: area must lie inside both the frame and the picture, which Present sees to.
void TWebPresenter::Convert(const ui::TBitmap& frame, const ui::TRect& area) {
    const std::size_t width = static_cast<std::size_t>(width_);
    for (int y = area.Top; y < area.Bottom; ++y)
        ConvertRow(frame.Row(y) + area.Left,
                   rgba_.data() + static_cast<std::size_t>(y) * width +
                       static_cast<std::size_t>(area.Left),
                   area.Right - area.Left);
}

void TWebPresenter::SetScale(const TFrameScale& scale, const ui::TBitmap& frame) {
    TFrameScale placed = scale;
    placed.Origin = {}; // the canvas is the picture's own size
    scaler_.SetScale(placed);
    designSize_ = placed.WholeFactor() == 1;
    if (placed.Width != width_ || placed.Height != height_) {
        width_ = placed.Width;
        height_ = placed.Height;
        rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                     0xFFFFFFFFu);
    }
    // Rectangles gathered so far are in the former picture's pixels, so they go before the whole
    // is marked.
    damage_.Clear();
    PresentAll(frame);
}

void TWebPresenter::Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) {
    if (!designSize_) {
        // Bytes R, G, B, A of a little-endian word.
        constexpr TPixelFormat rgba{0, 8, 16, 0xFF000000u};
        const TPixelTarget target{rgba_.data(), width_ * 4, width_, height_};
        for (const ui::TRect& r : changed) {
            // r is in the frame's pixels; the damage takes the rectangle that the scaler reports
            // back.
            const ui::TRect drawn = scaler_.Draw(frame, r, rgba, target);
            if (!drawn.Empty()) damage_.Add(drawn);
        }
        return;
    }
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
