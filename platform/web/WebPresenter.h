// Hands the form's frame to a web page: keeps a copy of the frame as RGBA bytes, the layout
// that a canvas's ImageData expects, and the rectangle that changed since the page last took
// it. The page draws only that rectangle with putImageData.
#pragma once

#include "ui/Form.h"

#include <cstdint>
#include <vector>

namespace platform {

class TWebPresenter : public ui::IPresenter {
public:
    TWebPresenter(int width, int height);

    void Present(const ui::TBitmap& frame, const ui::TRect& changed) override;
    // Converts the whole frame and marks all of it as changed (the page's first draw, or a
    // canvas that lost its content).
    void PresentAll(const ui::TBitmap& frame);

    // The changed rectangle, which is then forgotten; empty when nothing changed.
    ui::TRect TakeDamage();
    const std::uint8_t* Rgba() const { return rgba_.data(); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    ui::TRect damage_{};
};

} // namespace platform
