// What a screen reader finds of the desktop window over AT-SPI: the application "Astabilní
// obvod", its window, the controls of the focus order (START/STOP and Zpomalení as buttons, the
// four spin controls as spin buttons with their values and ranges), the two R·C·ln 2 readouts as
// labels, and a notification that tells of START, STOP and each switching of the transistors.
// It follows the window after every event: the focus, the values, START's caption and the run
// are compared with what it last told, and only a change is sent. Without an accessibility bus
// it does nothing at all.
#pragma once

#include "platform/sdl/AccessibleTree.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdint>
#include <memory>

namespace app {
class IShownFacts;
}

namespace platform {

class TAccessibility final : public ILoopCompanion {
public:
    // Registers the window on the accessibility bus when one runs.
    TAccessibility(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window,
                   TAccessibleTree::TToWindow toWindow);
    ~TAccessibility() override;
    TAccessibility(const TAccessibility&) = delete;
    TAccessibility& operator=(const TAccessibility&) = delete;

    // Whether the window is on the accessibility bus.
    bool Registered() const;

    bool TakeEvent(const SDL_Event& event) override;
    void EventsDone() override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

} // namespace platform
