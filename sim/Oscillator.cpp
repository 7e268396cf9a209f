// One timer tick of the astable multivibrator. The two half-circuits run the same three state
// blocks (off, on, start-up), each seen from its own side: a half charges its capacitor through
// its own base resistor, while its collector and the other half's base share the coupling
// capacitor. The blocks run in a fixed order, and each test reads the state as the blocks
// before it left it, so a half that switches on shows its on-block in the same tick.
#include "sim/Oscillator.h"

#include "sim/ChargeFlow.h"
#include "sim/Levels.h"

namespace sim {

namespace {

// During its first two ticks the start-up half carries half the current in both collectors.
constexpr std::int32_t StartUpTicks = 3;
constexpr std::int32_t LastFlowPhase = 8;

// The variables and traces of one half-circuit, and the R and C its capacitor charges through.
struct THalf {
    std::int32_t& State;
    std::int32_t& Ticks;
    std::int32_t& CollectorFlow;
    std::int32_t& BaseFlow;
    std::int32_t& ChargeDir;
    TTrace& UC;
    TTrace& UBE;
    TTrace& UCE;
    std::int32_t R;
    std::int32_t C;
};

// The transistor of `on` conducts fully and holds the other one off.
void Conducts(THalf& on, THalf& off) {
    on.CollectorFlow = FullCurrent;
    off.CollectorFlow = NoCurrent;
    on.BaseFlow = BaseCurrent;
    off.BaseFlow = NoCurrent;
}

// The base of `self` has passed the switching level: its transistor turns on, and the jump of
// its collector, passed on through the other coupling capacitor, turns the other one off.
void SwitchOn(THalf& self, THalf& other) {
    self.State = StateOn;
    other.State = StateOff;
    self.Ticks = 0;
    self.ChargeDir = Recovering;
    other.ChargeDir = Charging;
}

// The capacitor of `self` charges through its base resistor; the other transistor conducts.
void OffBlock(THalf& self, THalf& other) {
    const std::int32_t uc = F1(self.Ticks, self.R, self.C);
    self.UC.Newest() = uc;
    self.UBE.Newest() = BaseLevelOffset - uc;
    other.UCE.Newest() = ConductingCollector;
    Conducts(other, self);
    if (uc > SwitchLevel) SwitchOn(self, other);
}

// The transistor of `self` conducts; its capacitor recovers and the other collector rises,
// until the recovery is complete and both are held at the supply level.
void OnBlock(THalf& self, THalf& other) {
    self.UBE.Newest() = ConductingBase;
    Conducts(self, other);
    if (self.UC.Previous() > ChargedLevel) {
        self.UC.Newest() = F2(self.Ticks);
        other.UCE.Newest() = F3(self.Ticks);
    } else {
        self.UC.Newest() = ChargedLevel;
        other.UCE.Newest() = ChargedLevel;
        self.Ticks = 0;
    }
}

// The half that turns off first after START: two ticks of half current in both collectors,
// then it charges like an off half, counting its ticks from START.
void StartUpBlock(THalf& self, THalf& other) {
    self.UCE.Newest() = F3(self.Ticks);
    other.UCE.Newest() = ConductingCollector;
    if (self.Ticks < StartUpTicks) {
        self.UC.Newest() = F2(self.Ticks);
        self.UBE.Newest() = ConductingBase;
        self.ChargeDir = Recovering;
        self.CollectorFlow = HalfCurrent;
        other.CollectorFlow = HalfCurrent;
    } else {
        const std::int32_t uc = F1(self.Ticks, self.R, self.C);
        self.UC.Newest() = uc;
        self.UBE.Newest() = BaseLevelOffset - uc;
        self.ChargeDir = Charging;
        Conducts(other, self);
    }
    if (self.UC.Newest() > SwitchLevel) SwitchOn(self, other);
}

void AdvanceCounters(TSimState& state) {
    state.FlowPhase = state.FlowPhase + 1;
    if (state.FlowPhase == LastFlowPhase + 1) state.FlowPhase = 1;
    state.TicksT1 = state.TicksT1 + 1;
    state.TicksT2 = state.TicksT2 + 1;
}

// The six blocks in their fixed order; every test sees what the blocks before it wrote.
void RunBlocks(THalf& t1, THalf& t2) {
    if (t1.State == StateOff) OffBlock(t1, t2);
    if (t1.State == StateOn) OnBlock(t1, t2);
    if (t2.State == StateOff) OffBlock(t2, t1);
    if (t2.State == StateOn) OnBlock(t2, t1);
    if (t1.State == StateStartUp) StartUpBlock(t1, t2);
    if (t2.State == StateStartUp) StartUpBlock(t2, t1);
}

} // namespace

void StartTick(TSimState& state, TTraces& traces) {
    AdvanceCounters(state);
    ShiftTraces(traces);
}

void RunStateBlocks(TSimState& state, TTraces& traces, const IParameters& parameters) {
    // T1 charges C1 through R3, T2 charges C2 through R2.
    THalf t1{state.StateT1,     state.TicksT1,   state.CollectorFlowT1, state.BaseFlowT1,
             state.ChargeDirC1, traces.TraceUC1, traces.TraceUBE1,      traces.TraceUCE1,
             parameters.R3(),   parameters.C1()};
    THalf t2{state.StateT2,     state.TicksT2,   state.CollectorFlowT2, state.BaseFlowT2,
             state.ChargeDirC2, traces.TraceUC2, traces.TraceUBE2,      traces.TraceUCE2,
             parameters.R2(),   parameters.C2()};
    RunBlocks(t1, t2);
}

void SimulationTick(TSimState& state, TTraces& traces, const IParameters& parameters) {
    StartTick(state, traces);
    RunStateBlocks(state, traces, parameters);
    DeriveChargeFlows(state, traces);
}

} // namespace sim
