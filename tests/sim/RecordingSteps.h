// A stand-in for the window's side of a tick. It shifts the six traces one point left, as the
// plots do, and records every step the tick calls, in order, together with the model's state
// and newest samples at that moment. It allocates nothing, so it can run inside the allocation
// test.
#pragma once

#include "sim/SimState.h"
#include "sim/TickSteps.h"
#include "sim/Trace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace simtest {

enum class TStep {
    ShiftTraces,
    UpdateChargeIndicators,
    ApplyFlowWidths,
    UpdateTransistorHighlights,
    ApplyDiagonalVisibility,
    UpdateMeterNeedles,
    ApplyFlowPhase,
    RepaintTraces,
};

// The newest samples in the order UC1, UBE1, UCE1, UC2, UBE2, UCE2.
using TSamples = std::array<std::int32_t, 6>;
TSamples NewestSamples(const sim::TTraces& traces);

struct TStepCall {
    TStep Step{};
    sim::TSimState State;
    TSamples Samples{};
};

class TRecordingSteps final : public sim::ITickSteps {
public:
    // Enough for one tick and a little more; later calls are not recorded until Clear().
    static constexpr std::size_t Capacity = 16;

    TRecordingSteps(const sim::TSimState& state, sim::TTraces& traces)
        : state_(state), traces_(traces) {}

    // After every shift, writes `value` into the newest point of each trace, so that a sample
    // the state blocks fail to write stands out.
    void PoisonNewestWith(std::int32_t value) { poison_ = value; }
    void Clear() { count_ = 0; }
    std::span<const TStepCall> Calls() const { return {calls_.data(), count_}; }

    void ShiftTraces() override;
    void UpdateChargeIndicators() override { Record(TStep::UpdateChargeIndicators); }
    void ApplyFlowWidths() override { Record(TStep::ApplyFlowWidths); }
    void UpdateTransistorHighlights() override { Record(TStep::UpdateTransistorHighlights); }
    void ApplyDiagonalVisibility() override { Record(TStep::ApplyDiagonalVisibility); }
    void UpdateMeterNeedles() override { Record(TStep::UpdateMeterNeedles); }
    void ApplyFlowPhase() override { Record(TStep::ApplyFlowPhase); }
    void RepaintTraces() override { Record(TStep::RepaintTraces); }

private:
    void Record(TStep step);

    const sim::TSimState& state_;
    sim::TTraces& traces_;
    std::optional<std::int32_t> poison_;
    std::array<TStepCall, Capacity> calls_{};
    std::size_t count_ = 0;
};

} // namespace simtest
