/*
 * Turns zoom keys into commands and keeps the state that decides which client size to ask for
 * next. A key goes through ZoomCommandOf to OnCommand, which returns a request and notes the
 * requested size; the window then reports the size it got to Follow, which fits the picture to it.
 * OnCommand and Follow share the list of requested sizes, so a step starts either from the newest
 * request or from the picture shown. SteppedZoomFactor is a separate, stateless calculation in
 * whole factors.
 */
#include "platform/common/Zoom.h"

#include <algorithm>

namespace platform {

std::optional<TZoomCommand> ZoomCommandOf(const ui::TKeyStroke& stroke) {
    // Ctrl+F11 is no command: it passes this test and then ends in the switch's default.
    if (stroke.Key == ui::TKey::F11 && !stroke.Ctrl) return TZoomCommand::FullScreen;
    if (!stroke.Ctrl) return std::nullopt;
    switch (stroke.Key) {
    case ui::TKey::Plus:
        return TZoomCommand::ZoomIn;
    case ui::TKey::Minus:
        return TZoomCommand::ZoomOut;
    case ui::TKey::Zero:
        return TZoomCommand::ScreenFactor;
    default:
        return std::nullopt;
    }
}

int SteppedZoomFactor(TZoomCommand command, int current, int screenFactor, int fitting) {
    const int largest = std::max(1, std::min(std::max(MaxZoomFactor, screenFactor), fitting));
    switch (command) {
    case TZoomCommand::ZoomIn:
        // The upper bound includes current, so zooming in never shrinks a factor already too
        // large: with current 5 and largest 3, the result stays 5.
        return std::clamp(current + 1, 1, std::max(largest, current));
    case TZoomCommand::ZoomOut:
        return std::max(1, current - 1);
    case TZoomCommand::ScreenFactor:
        return std::max(1, screenFactor);
    case TZoomCommand::FullScreen:
        break;
    }
    return current;
}

} // namespace platform

namespace platform {

TZoom::TZoom(int designWidth, int designHeight, int startFactor)
    : designWidth_(designWidth), designHeight_(designHeight), startFactor_(startFactor),
      scale_(TFrameScale::Of(startFactor, designWidth, designHeight)) {}

ui::TPoint TZoom::SizeAt(double scale) const {
    const TFrameScale s = TFrameScale::Of(scale, designWidth_, designHeight_);
    return {s.Width, s.Height};
}

TZoom::TRequest TZoom::OnCommand(TZoomCommand command, int workWidth, int workHeight) {
    TRequest request;
    if (command == TZoomCommand::FullScreen) {
        // The state flips before the window has acted, so the caller must carry out the toggle or
        // the two disagree.
        fullScreen_ = !fullScreen_;
        askedCount_ = 0;
        request.ToggleFullScreen = true;
        return request;
    }
    if (command == TZoomCommand::ScreenFactor) {
        // Out of a full screen too, straight into the start size.
        request.ToggleFullScreen = fullScreen_;
        fullScreen_ = false;
        request.ClientSize = StartSize();
        Ask(*request.ClientSize);
        return request;
    }
    if (fullScreen_) return request; // a full screen has its own scale
    // From the size asked for last, while the window reports only sizes that were asked for,
    // else from the picture shown, which a resized window may have put between two steps;
    // compared by size, since a step's size is rounded to whole pixels.
    const ui::TPoint from =
        askedCount_ > 0 ? asked_[askedCount_ - 1] : ui::TPoint{scale_.Width, scale_.Height};
    // Both sides must grow, so a size equal to the present one after rounding is no step.
    const auto above = [&](double s) {
        const ui::TPoint size = SizeAt(s);
        return size.X > from.X && size.Y > from.Y;
    };
    const auto below = [&](double s) {
        const ui::TPoint size = SizeAt(s);
        return size.X < from.X && size.Y < from.Y;
    };
    const double largest = std::max<double>(MaxZoomFactor, startFactor_);
    const auto fits = [&](double s) {
        const ui::TPoint size = SizeAt(s);
        return size.X <= workWidth && size.Y <= workHeight;
    };
    std::optional<double> next;
    if (command == TZoomCommand::ZoomIn) {
        for (double s : ZoomScales)
            if (above(s) && s <= largest && fits(s)) {
                next = s;
                break;
            }
    } else {
        // No break here: the list ascends, so the last match is the nearest smaller scale. From a
        // picture at 1.6 that is 1.5, while zooming in gives 1.75.
        for (double s : ZoomScales)
            if (below(s)) next = s;
    }
    if (next) {
        request.ClientSize = SizeAt(*next);
        Ask(*request.ClientSize);
    }
    return request;
}

const TFrameScale& TZoom::Follow(int clientWidth, int clientHeight) {
    // An unrequested size empties the list, so the next step starts from the scale_ set below.
    if (!Echo({clientWidth, clientHeight})) askedCount_ = 0;
    scale_ = TFrameScale::Fitting(designWidth_, designHeight_, clientWidth, clientHeight);
    return scale_;
}

void TZoom::Ask(ui::TPoint size) {
    // When full, the oldest size drops out and the rest move down, keeping the newest last.
    if (askedCount_ == static_cast<int>(asked_.size())) {
        std::copy(asked_.begin() + 1, asked_.end(), asked_.begin());
        --askedCount_;
    }
    asked_[askedCount_++] = size;
}

bool TZoom::Echo(ui::TPoint size) const {
    // The search stops at askedCount_, since entries beyond it are left over from earlier
    // requests.
    return std::find(asked_.begin(), asked_.begin() + askedCount_, size) !=
           asked_.begin() + askedCount_;
}

} // namespace platform
