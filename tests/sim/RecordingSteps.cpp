#include "RecordingSteps.h"

namespace simtest {

namespace {

// Every point takes the Y of its right neighbour; X stays, and point 280 keeps its Y.
void ShiftLeft(sim::TTrace& trace) {
    for (int i = 1; i < sim::TracePoints; ++i) {
        trace.Point(i).Y = trace.Point(i + 1).Y;
    }
}

} // namespace

TSamples NewestSamples(const sim::TTraces& traces) {
    return {traces.TraceUC1.Newest(), traces.TraceUBE1.Newest(), traces.TraceUCE1.Newest(),
            traces.TraceUC2.Newest(), traces.TraceUBE2.Newest(), traces.TraceUCE2.Newest()};
}

void TRecordingSteps::ShiftTraces() {
    Record(TStep::ShiftTraces);
    for (sim::TTrace* trace : {&traces_.TraceUC1, &traces_.TraceUC2, &traces_.TraceUBE1,
                               &traces_.TraceUBE2, &traces_.TraceUCE1, &traces_.TraceUCE2}) {
        ShiftLeft(*trace);
        if (poison_) trace->Newest() = *poison_;
    }
}

void TRecordingSteps::Record(TStep step) {
    if (count_ < Capacity) calls_[count_++] = {step, state_, NewestSamples(traces_)};
}

} // namespace simtest
