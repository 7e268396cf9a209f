/*
 * Keeps the moments in a ring and moves a shown position through it. Recording first drops
 * whatever lies ahead of the moment shown, then writes the next slot, which overwrites the oldest
 * once the ring is full. Stepping changes only the shown offset and rebuilds a whole moment from
 * its compact slot, so the recorded ones stay as they were.
 */
#include "app/RunHistory.h"

#include <cassert>

namespace app {

// Made once, left unfilled: a slot is written before it is read.
TRunHistory::TRunHistory() : ring_(new TStored[Capacity]) {}

void TRunHistory::Store(int slot, const TMoment& m) {
    TStored& s = ring_[static_cast<std::size_t>(slot)];
    s.Sim = m.Sim;
    s.Display = m.Display;
    s.Conduction = m.Conduction;
    for (std::size_t t = 0; t < sim::TraceCount; ++t) {
        const sim::TTrace& trace = m.Traces.*sim::TraceTable[t].Member;
        for (std::size_t i = 0; i < trace.Points.size(); ++i) {
            assert(trace.Points[i].X == 2 * static_cast<int>(i + 1) &&
                   "a trace's points keep their columns");
            s.Rows[t][i] = trace.Points[i].Y;
        }
    }
}

TMoment TRunHistory::Load(int slot) const {
    const TStored& s = ring_[static_cast<std::size_t>(slot)];
    TMoment m;
    m.Sim = s.Sim;
    m.Display = s.Display;
    m.Conduction = s.Conduction;
    for (std::size_t t = 0; t < sim::TraceCount; ++t) {
        sim::TTrace& trace = m.Traces.*sim::TraceTable[t].Member;
        // The column is rebuilt from the index by the rule that Store asserts: the first point
        // gets x = 2, the second x = 4.
        for (std::size_t i = 0; i < trace.Points.size(); ++i)
            trace.Points[i] = {2 * static_cast<int>(i + 1), s.Rows[t][i]};
    }
    return m;
}

void TRunHistory::Restart() {
    head_ = Capacity - 1; // the first tick goes into slot 0
    count_ = 0;
    shown_ = 0;
}

void TRunHistory::ForgetAhead() {
    // The slot must be worked out before shown_ is cleared: with head_ 5, count_ 6 and shown_ 2,
    // head_ becomes 3 and count_ 4.
    head_ = Slot(shown_);
    count_ -= shown_;
    shown_ = 0;
}

void TRunHistory::Record(const TMoment& moment) {
    ForgetAhead();
    head_ = (head_ + 1) % Capacity;
    if (count_ < Capacity) ++count_;
    Store(head_, moment);
}

TMoment TRunHistory::StepBack() {
    assert(Back() > 0 && "a step back needs a moment before the one shown");
    ++shown_;
    return Load(Slot(shown_));
}

TMoment TRunHistory::StepForward() {
    assert(Ahead() > 0 && "a step forward through the history needs a moment ahead");
    --shown_;
    return Load(Slot(shown_));
}

} // namespace app
