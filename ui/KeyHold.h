// A key that holds a control pushed in: from the key's press until it comes up again, or until
// the window loses the keyboard. The platform repeats a held key as further presses; whether
// such a press, or one of another key, takes the hold over is the control's choice.
#pragma once

#include "ui/Keys.h"

namespace ui {

class TKeyHold {
public:
    bool Held() const { return held_; }
    // The key that holds, while Held().
    TKey Key() const { return key_; }
    // The first key down holds; a press while it is held changes nothing. True if the hold
    // began with this press.
    bool Press(TKey key) {
        if (held_) return false;
        held_ = true;
        key_ = key;
        return true;
    }
    // The newest key down holds, taking over from one that held before. True if the hold
    // began with this press.
    bool Take(TKey key) {
        const bool began = !held_;
        held_ = true;
        key_ = key;
        return began;
    }
    // Ends the hold; true if there was one.
    bool End() {
        const bool was = held_;
        held_ = false;
        return was;
    }

private:
    bool held_ = false;
    TKey key_ = TKey::Space;
};

} // namespace ui
