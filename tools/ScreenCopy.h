// What a window's screen shows when it gets only the rectangles that the form hands over: a
// pixel that changed in the frame outside them stays stale here, as it would on the screen.
#pragma once

#include "ui/Form.h"

#include <span>

namespace tools {

class TScreenCopy : public ui::IPresenter {
public:
    explicit TScreenCopy(const ui::TBitmap& frame) : shown_(frame) {}
    void Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) override {
        for (const ui::TRect& r : changed) {
            for (int y = r.Top; y < r.Bottom; ++y) {
                for (int x = r.Left; x < r.Right; ++x)
                    shown_.SetPixel(x, y, frame.Pixel(x, y));
            }
        }
    }
    const ui::TBitmap& Shown() const { return shown_; }

private:
    ui::TBitmap shown_;
};

} // namespace tools
