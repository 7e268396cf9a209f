/*
 * Shifts the traces on behalf of a tick and logs the steps it calls, each with copies of the state
 * and the newest samples.
 */
#include "RecordingSteps.h"

namespace simtest {

TSamples NewestSamples(const sim::TTraces& traces) {
    return {traces.TraceUC1.Newest(), traces.TraceUBE1.Newest(), traces.TraceUCE1.Newest(),
            traces.TraceUC2.Newest(), traces.TraceUBE2.Newest(), traces.TraceUCE2.Newest()};
}

void TRecordingSteps::ShiftTraces() {
    // Recorded before the shift, so this entry still holds the previous tick's newest samples.
    Record(TStep::ShiftTraces);
    sim::ShiftTraces(traces_);
    if (!poison_) return;
    for (sim::TTrace* trace : {&traces_.TraceUC1, &traces_.TraceUC2, &traces_.TraceUBE1,
                               &traces_.TraceUBE2, &traces_.TraceUCE1, &traces_.TraceUCE2}) {
        trace->Newest() = *poison_;
    }
}

void TRecordingSteps::Record(TStep step) {
    if (count_ < Capacity) calls_[count_++] = {step, state_, NewestSamples(traces_)};
}

} // namespace simtest
