// How long each transistor conducts, counted in ticks of the model: the one that conducts now
// and for how long it has, and how long each conducted the last time it did. The model itself
// keeps no such count (a half's tick counter restarts when its capacitor has recovered), so the
// window counts the ticks as they come. Plain integers: a tick allocates nothing here.
#pragma once

#include "sim/SimState.h"

#include <array>
#include <cstdint>

namespace app {

class TConductionClock {
public:
    // A run starts: the transistor of the start condition conducts from now, and nothing of an
    // earlier run counts.
    void Start(const sim::TSimState& state) {
        conducting_ = ConductingIn(state);
        ticks_ = 0;
        last_ = {0, 0};
    }
    // After each tick of the model. A tick in which the transistors switched counts for the one
    // that conducted until then.
    void Tick(const sim::TSimState& state) {
        ++ticks_;
        const int now = ConductingIn(state);
        if (now == conducting_) return;
        if (conducting_ != 0) last_[static_cast<std::size_t>(conducting_ - 1)] = ticks_;
        conducting_ = now;
        ticks_ = 0;
    }
    // 1 or 2 while one conducts, 0 before the first run.
    int Conducting() const { return conducting_; }
    // Ticks since the conducting transistor turned on (or since START).
    std::int32_t Ticks() const { return ticks_; }
    // The ticks of the last whole conduction of T1 (1) or T2 (2); 0 before the first ended.
    std::int32_t LastTicks(int transistor) const {
        return last_[static_cast<std::size_t>(transistor - 1)];
    }

private:
    static int ConductingIn(const sim::TSimState& state) {
        if (state.StateT1 == sim::StateOn) return 1;
        if (state.StateT2 == sim::StateOn) return 2;
        return 0;
    }
    int conducting_ = 0;
    std::int32_t ticks_ = 0;
    std::array<std::int32_t, 2> last_{0, 0};
};

} // namespace app
