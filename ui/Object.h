// The root of everything that raises events, and the plain event that carries only its sender.
// Timers and controls both raise them, so they live below either.
#pragma once

#include <functional>

namespace ui {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

} // namespace ui
