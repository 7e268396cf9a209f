// What the main window must satisfy after every event, whatever came before it: the model's
// state pairs and ranges, the samples' bounds, the run and speed looks, the captions that the
// spin positions give, the strips and indicators of a stopped or running window, and a frame
// equal to composing the whole window afresh. Each check names the first rule it finds broken.
#pragma once

#include "app/astabilni_obvod.h"

#include <string>

namespace proptest {

// What the checks need to know of the past; the caller keeps it from what it saw happen.
struct TRunHistory {
    bool EverStarted = false;
    int TicksSinceStart = 0;  // ticks of the current or the last run
    bool MarksCleared = true; // STOP hid the plus marks (or nothing showed them yet)
    bool PlotsStale = false;  // START reset the traces; the plots show them from its first tick
};

// The first broken invariant, or an empty string.
std::string BrokenInvariant(const app::TForm1& form, const TRunHistory& history);
// Where the frame differs from composing the whole window afresh (outside the plots while they
// are stale), or an empty string.
std::string FrameDifference(app::TForm1& form, const TRunHistory& history);
// Where two windows differ in model, traces, timer and controls (the plus marks only when
// withMarks), or an empty string.
std::string WindowDifference(const app::TForm1& a, const app::TForm1& b, bool withMarks);

} // namespace proptest
