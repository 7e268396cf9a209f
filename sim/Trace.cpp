#include "sim/Trace.h"

namespace sim {
namespace {

void Fill(TTrace& trace, std::int32_t baseline) {
    for (int i = 1; i <= TracePoints; ++i)
        trace.Point(i) = {2 * i, baseline};
}

void Shift(TTrace& trace) {
    for (int i = 1; i < TracePoints; ++i)
        trace.Point(i).Y = trace.Point(i + 1).Y;
}

} // namespace

void ResetTraces(TTraces& traces) {
    Fill(traces.TraceUC1, BaselineUC);
    Fill(traces.TraceUC2, BaselineUC);
    Fill(traces.TraceUBE1, BaselineUBE);
    Fill(traces.TraceUBE2, BaselineUBE);
    Fill(traces.TraceUCE1, BaselineUCE);
    Fill(traces.TraceUCE2, BaselineUCE);
}

void ShiftTraces(TTraces& traces) {
    for (TTrace* t : {&traces.TraceUC1, &traces.TraceUC2, &traces.TraceUBE1, &traces.TraceUBE2,
                      &traces.TraceUCE1, &traces.TraceUCE2}) {
        Shift(*t);
    }
}

} // namespace sim
