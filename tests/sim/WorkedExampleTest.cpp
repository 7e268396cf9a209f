// The run with the window's initial circuit values (R2 = 300, C2 = 50, R3 = 200, C1 = 50),
// tick by tick through START, the start-up of T2, its switch, and one full period.
#include "OscillatorRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// The part of the model that the table pins down. The flow phase and the charge flows of the
// capacitors are left out, so an error there does not show here.
struct TRow {
    int Tick;
    std::int32_t StateT1, StateT2;
    // A half that is on counts up to 5 while its capacitor recovers and is then held at 0, as
    // TicksT1 is at tick 6. A half that switches on goes back to 0, as TicksT2 does at tick 65.
    std::int32_t TicksT1, TicksT2;
    // In the rows where a half charges, its UC and UBE add up to 45, such as 12 + 33 at tick 3.
    // T2's start-up switch at tick 65 leaves UC2 at 45, but the later switches at ticks 108 and
    // 172 leave the sample at 44.
    std::int32_t UC1, UBE1, UCE1, UC2, UBE2, UCE2;
    std::int32_t CollectorFlowT1, CollectorFlowT2;
    std::int32_t BaseFlowT1, BaseFlowT2;
    // Turns to +1 for charging and to -1 for recovery: ChargeDirC2 is +1 from tick 3 and -1 again
    // at tick 65.
    std::int32_t ChargeDirC1, ChargeDirC2;
    bool operator==(const TRow&) const = default;
};

// GoogleTest prints both rows through this when they differ.
std::ostream& operator<<(std::ostream& out, const TRow& row) {
    return out << "tick " << row.Tick << ": states " << row.StateT1 << "," << row.StateT2
               << " ticks " << row.TicksT1 << "," << row.TicksT2 << " samples " << row.UC1 << " "
               << row.UBE1 << " " << row.UCE1 << " " << row.UC2 << " " << row.UBE2 << " "
               << row.UCE2 << " collector " << row.CollectorFlowT1 << "," << row.CollectorFlowT2
               << " base " << row.BaseFlowT1 << "," << row.BaseFlowT2 << " directions "
               << row.ChargeDirC1 << "," << row.ChargeDirC2;
}

TRow RowOf(const simtest::TOscillatorRun& run) {
    const sim::TSimState& s = run.State;
    const sim::TTraces& t = run.Traces;
    // Filled by position, so the values must stay in TRow's field order; nearly all share one
    // type, and a swap would still compile.
    return {run.TickNumber,
            s.StateT1,
            s.StateT2,
            s.TicksT1,
            s.TicksT2,
            t.TraceUC1.Newest(),
            t.TraceUBE1.Newest(),
            t.TraceUCE1.Newest(),
            t.TraceUC2.Newest(),
            t.TraceUBE2.Newest(),
            t.TraceUCE2.Newest(),
            s.CollectorFlowT1,
            s.CollectorFlowT2,
            s.BaseFlowT1,
            s.BaseFlowT2,
            s.ChargeDirC1,
            s.ChargeDirC2};
}

// Values at the end of each listed tick; tick 0 is the state right after START.
constexpr TRow Rows[] = {
    // clang-format off
    //   tick  states  ticks    UC1 UBE1 UCE1 UC2 UBE2 UCE2  coll.  base   directions
    {    0,    2, 3,   0, 0,    40,  5,  28,  40,  5,  28,   4, 4,  2, 2,  -1, -1},
    {    1,    2, 3,   1, 1,    23,  3,  38,  23,  3,  20,   2, 2,  2, 0,  -1, -1},
    {    2,    2, 3,   2, 2,    15,  3,  38,  15,  3,  14,   2, 2,  2, 0,  -1, -1},
    {    3,    2, 3,   3, 3,    12,  3,  38,  12, 33,  11,   4, 0,  2, 0,  -1, +1},
    {    4,    2, 3,   4, 4,    11,  3,  38,  13, 32,  11,   4, 0,  2, 0,  -1, +1},
    {    5,    2, 3,   5, 5,    10,  3,  38,  14, 31,  10,   4, 0,  2, 0,  -1, +1},
    {    6,    2, 3,   0, 6,    10,  3,  38,  15, 30,  10,   4, 0,  2, 0,  -1, +1},
    {   64,    2, 3,   0, 64,   10,  3,  38,  44,  1,  10,   4, 0,  2, 0,  -1, +1},
    {   65,    1, 2,   0, 0,    10,  3,  38,  45,  0,  10,   4, 0,  2, 0,  +1, -1},
    {   66,    1, 2,   1, 1,    11, 34,  20,  23,  3,  38,   0, 4,  0, 2,  +1, -1},
    {   67,    1, 2,   2, 2,    12, 33,  14,  15,  3,  38,   0, 4,  0, 2,  +1, -1},
    {   71,    1, 2,   6, 0,    17, 28,  10,  10,  3,  38,   0, 4,  0, 2,  +1, -1},
    {  107,    1, 2,   42, 0,   44,  1,  10,  10,  3,  38,   0, 4,  0, 2,  +1, -1},
    {  108,    2, 1,   0, 1,    44,  3,  38,  11, 34,  38,   4, 0,  2, 0,  -1, +1},
    {  109,    2, 1,   1, 2,    23,  3,  38,  12, 33,  20,   4, 0,  2, 0,  -1, +1},
    {  171,    2, 1,   0, 64,   10,  3,  38,  44,  1,  10,   4, 0,  2, 0,  -1, +1},
    {  172,    1, 2,   0, 0,    10,  3,  38,  44,  3,  10,   0, 4,  0, 2,  +1, -1},
    {  173,    1, 2,   1, 1,    11, 34,  20,  23,  3,  38,   0, 4,  0, 2,  +1, -1},
    // clang-format on
};

TEST(WorkedExample, InitialCircuitValuesGiveTheseRows) {
    simtest::TOscillatorRun run(300, 50, 200, 50);
    for (const TRow& expected : Rows) {
        // Runs forward only, so Rows must be in ascending tick order. The ticks between two rows
        // run without being compared, and the row for tick 0 is compared before any tick.
        run.RunTo(expected.Tick);
        EXPECT_EQ(RowOf(run), expected);
    }
}

} // namespace
