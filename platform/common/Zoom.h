// Enlarging the window for a projector: Ctrl+Plus and Ctrl+Minus step through a list of scales,
// Ctrl+0 goes back to the start scale and the window's start size, and F11 switches to full
// screen and back. Whatever gives the window its size (a zoom key, the user dragging its edge,
// maximising, another program, the full screen), the picture takes the largest scale that fits
// the client area, centred on white. The desktop windows answer these keys themselves; the form
// never sees them. Nothing here needs a window system, so the tests reach it directly.
#pragma once

#include "platform/common/FrameScale.h"
#include "ui/Keys.h"

#include <array>
#include <optional>

namespace platform {

// The largest factor the zoom keys step to, where the screen's own factor is smaller.
constexpr int MaxZoomFactor = 4;

enum class TZoomCommand { ZoomIn, ZoomOut, ScreenFactor, FullScreen };

// The zoom command of a key, if it is one. Shift may be held: on many keyboards "+" needs it,
// on a Czech one the digits do.
std::optional<TZoomCommand> ZoomCommandOf(const ui::TKeyStroke& stroke);

// The factor after a zoom step from current: one up or down within 1 and the largest factor
// that the work area holds (itself at most MaxZoomFactor, or the screen's own factor where that
// is larger), or the screen's own factor. fitting is the largest factor the work area holds.
int SteppedZoomFactor(TZoomCommand command, int current, int screenFactor, int fitting);

// The scales Ctrl+Plus and Ctrl+Minus step through: up to MaxZoomFactor, and on a denser screen
// the whole factors up to its own.
constexpr std::array<double, 11> ZoomScales{1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 6, 8};

// The zoom and full-screen state of a desktop window, which both windows (Linux and Windows)
// share: the keys tell it what they ask for, the window tells it the client size it got.
class TZoom {
public:
    TZoom(int designWidth, int designHeight, int startFactor = 1);

    // What a key asks of the window: to go into or out of full screen, and to give its client
    // area a size (out of full screen). Ctrl+0 always asks for the start size, also where the
    // scale is already the start scale: the window may have been resized meanwhile.
    struct TRequest {
        bool ToggleFullScreen = false;
        std::optional<ui::TPoint> ClientSize; // width and height
    };
    // workWidth × workHeight: the largest client area the work area holds.
    TRequest OnCommand(TZoomCommand command, int workWidth, int workHeight);
    // The client area now has this size: the picture at the largest scale that fits it.
    const TFrameScale& Follow(int clientWidth, int clientHeight);

    const TFrameScale& Scale() const { return scale_; }
    bool FullScreen() const { return fullScreen_; }
    // A density changed (the window moved to another monitor): the start scale follows it.
    void SetStartFactor(int factor) { startFactor_ = factor; }
    int StartFactor() const { return startFactor_; }
    // The client size of the design at a scale, and at the start scale.
    ui::TPoint SizeAt(double scale) const;
    ui::TPoint StartSize() const { return SizeAt(startFactor_); }

private:
    int designWidth_;
    int designHeight_;
    int startFactor_;
    bool fullScreen_ = false;
    TFrameScale scale_;
    // Ask remembers a size asked for; Echo: whether a reported size is one of those.
    void Ask(ui::TPoint size);
    bool Echo(ui::TPoint size) const;
    // The client sizes asked for since the window last reported one that nobody asked for
    // (the user dragged its edge, it was maximised), newest last, at most a few. Keys pressed
    // in quick succession step on from the newest: a window manager grants the sizes late and
    // in order, and some toolkits report the size asked for at once besides, so a report of
    // an older one is late news of an earlier step, not a new size to step from.
    std::array<ui::TPoint, 8> asked_{};
    int askedCount_ = 0;
};

} // namespace platform
