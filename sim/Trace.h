// A trace is the sample history of one voltage and at the same time the display list of its
// plot: 280 points, X = 2*i in the paint box's pixels, Y the sample as a pixel row (smaller Y
// means a more positive voltage). Point 280 (index 279) is the newest sample.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {

constexpr int TracePoints = 280;

struct TTracePoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TTracePoint&) const = default;
};

// Points are numbered 1..280 in the design; Point(i) hides the off-by-one of the array.
struct TTrace {
    std::array<TTracePoint, TracePoints> Points{};

    TTracePoint& Point(int i) { return Points[static_cast<std::size_t>(i - 1)]; }
    const TTracePoint& Point(int i) const { return Points[static_cast<std::size_t>(i - 1)]; }
    std::int32_t& Newest() { return Points[TracePoints - 1].Y; }
    std::int32_t Newest() const { return Points[TracePoints - 1].Y; }
    std::int32_t Previous() const { return Points[TracePoints - 2].Y; }
    bool operator==(const TTrace&) const = default;
};

// Baselines: the Y of each plot's time axis inside its paint box.
constexpr std::int32_t BaselineUC = 40;
constexpr std::int32_t BaselineUBE = 5;
constexpr std::int32_t BaselineUCE = 40;

// The six traces in their declaration order.
struct TTraces {
    TTrace TraceUC1;
    TTrace TraceUC2;
    TTrace TraceUBE1;
    TTrace TraceUBE2;
    TTrace TraceUCE1;
    TTrace TraceUCE2;
    bool operator==(const TTraces&) const = default;
};

// The one list of the six traces, in their declaration order, which is also the order of the
// plots PaintBox1 to PaintBox6: the model, the plots and the state's text all walk it.
struct TTraceRow {
    std::string_view Name;
    TTrace TTraces::*Member;
    std::int32_t Baseline;
};
constexpr std::size_t TraceCount = 6;
constexpr std::array<TTraceRow, TraceCount> TraceTable{{
    {"TraceUC1", &TTraces::TraceUC1, BaselineUC},
    {"TraceUC2", &TTraces::TraceUC2, BaselineUC},
    {"TraceUBE1", &TTraces::TraceUBE1, BaselineUBE},
    {"TraceUBE2", &TTraces::TraceUBE2, BaselineUBE},
    {"TraceUCE1", &TTraces::TraceUCE1, BaselineUCE},
    {"TraceUCE2", &TTraces::TraceUCE2, BaselineUCE},
}};

// Fills every trace flat on its baseline: point i becomes (2*i, baseline).
void ResetTraces(TTraces& traces);
// Moves every trace one point left; point 280 keeps its Y until a new sample is written.
void ShiftTraces(TTraces& traces);

} // namespace sim
