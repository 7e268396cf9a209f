// The moments of a run that a pause can step back to: every tick since START, as far back as
// the plots reach (280 ticks). START's own moment is not among them: until the first tick the
// plots still show the run before, which nothing keeps. The ring is made once with the window, so
// recording a tick allocates nothing. A moment keeps the model's state, the display's memory,
// the conducting times and the rows of the six traces; the traces' columns never change (point
// i is always at x = 2i), so they are not kept.
#pragma once

#include "app/Moment.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace app {

class TRunHistory {
public:
    // Ticks that can be stepped back at most.
    static constexpr int Depth = sim::TracePoints;

    TRunHistory();

    // START: everything before it is forgotten.
    void Restart();
    // The moment after a tick. A tick after steps back continues from the moment shown, and
    // what lay ahead of it is forgotten.
    void Record(const TMoment& moment);

    // How many ticks back from the moment shown can still be stepped, and forward without a
    // new tick.
    int Back() const { return count_ > 0 ? count_ - 1 - shown_ : 0; }
    int Ahead() const { return shown_; }
    // Moves the moment shown one tick back or forward and returns it; the caller shows it.
    // Only where Back() or Ahead() is positive.
    TMoment StepBack();
    TMoment StepForward();
    // Forgets the moments ahead of the one shown: the run goes on from it.
    void ForgetAhead();

    // The ring's size in bytes.
    static constexpr std::size_t Bytes();

private:
    struct TStored {
        sim::TSimState Sim;
        view::TDisplayMemory Display;
        sim::TConduction Conduction;
        std::array<std::array<std::int32_t, sim::TracePoints>, sim::TraceCount> Rows;
    };
    static constexpr int Capacity = Depth + 1;

    int Slot(int back) const { return (head_ - back + Capacity) % Capacity; }
    void Store(int slot, const TMoment& moment);
    TMoment Load(int slot) const;

    std::unique_ptr<TStored[]> ring_;
    int head_ = 0;  // the newest moment's slot
    int count_ = 0; // moments kept
    int shown_ = 0; // ticks back from the newest moment to the one shown
};

constexpr std::size_t TRunHistory::Bytes() {
    return sizeof(TStored) * Capacity;
}

} // namespace app
