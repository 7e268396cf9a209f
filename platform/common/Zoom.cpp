#include "platform/common/Zoom.h"

#include <algorithm>

namespace platform {

std::optional<TZoomCommand> ZoomCommandOf(const ui::TKeyStroke& stroke) {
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
