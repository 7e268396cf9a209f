/*
 * Fills or shifts the six traces by walking TraceTable, whose member pointers select them in
 * TTraces.
 */
#include "sim/Trace.h"

namespace sim {
namespace {

void Fill(TTrace& trace, std::int32_t baseline) {
    for (int i = 1; i <= TracePoints; ++i)
        trace.Point(i) = {2 * i, baseline};
}

void Shift(TTrace& trace) {
    // i must rise: counting down would copy point 280's Y into every point.
    for (int i = 1; i < TracePoints; ++i)
        trace.Point(i).Y = trace.Point(i + 1).Y;
}

} // namespace

void ResetTraces(TTraces& traces) {
    for (const TTraceRow& row : TraceTable)
        Fill(traces.*row.Member, row.Baseline);
}

void ShiftTraces(TTraces& traces) {
    for (const TTraceRow& row : TraceTable)
        Shift(traces.*row.Member);
}

} // namespace sim
