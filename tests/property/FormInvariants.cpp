/*
 * Checks the simulator's window against rules that hold in every state it can reach, and answers
 * with an empty string or a text naming the first rule broken. BrokenInvariant goes through the
 * model, the traces, the buttons, the parameters and the indicators; FrameDifference compares the
 * kept picture with one composed afresh, and WindowDifference compares two windows. What the form
 * alone cannot tell, such as whether a run was ever started, comes in a TRunHistory, which the
 * caller must keep in step with what it does to the form. No state is kept between calls.
 */
#include "FormInvariants.h"

#include "ui/Compositor.h"
#include "view/FlowStripTable.h"

#include <array>
#include <initializer_list>
#include <sstream>
#include <string_view>

namespace proptest {
namespace {

using app::TForm1;

// Prints the state for failure messages. A field added to the model belongs here too, or two
// states that differ only in it would read alike in WindowDifference's message.
std::string Describe(const sim::TSimState& s) {
    std::ostringstream o;
    o << "StateT1 " << s.StateT1 << ", StateT2 " << s.StateT2 << ", TicksT1 " << s.TicksT1
      << ", TicksT2 " << s.TicksT2 << ", FlowPhase " << s.FlowPhase << ", flows "
      << s.CollectorFlowT1 << " " << s.CollectorFlowT2 << " " << s.BaseFlowT1 << " " << s.BaseFlowT2
      << " " << s.ChargeFlowC1 << " " << s.ChargeFlowC2 << ", directions " << s.ChargeDirC1 << " "
      << s.ChargeDirC2;
    return o.str();
}

bool OneOf(std::int32_t v, std::initializer_list<std::int32_t> allowed) {
    for (std::int32_t a : allowed) {
        if (v == a) return true;
    }
    return false;
}

// Before the first START the state must equal the created one exactly; afterwards each variable
// only has to stay in its range. The ranges hold while stopped too, since EverStarted does not ask
// whether a run is going on.
std::string CheckModel(const sim::TSimState& s, const TRunHistory& h) {
    if (!h.EverStarted) {
        // The values go by position, so this line depends on the order of the fields. States and
        // phase of 0 would fail the ranges below, which is why this case returns early.
        const sim::TSimState created{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1};
        if (s != created) return "before the first START the model moved: " + Describe(s);
        return {};
    }
    // Exactly one transistor is on (2) in each allowed pair, while the other is off (1) or
    // starting up (3). Equal states such as (1,1) or (2,2) fail.
    const bool pairOk = (s.StateT1 == sim::StateOn && s.StateT2 == sim::StateStartUp) ||
                        (s.StateT1 == sim::StateStartUp && s.StateT2 == sim::StateOn) ||
                        (s.StateT1 == sim::StateOff && s.StateT2 == sim::StateOn) ||
                        (s.StateT1 == sim::StateOn && s.StateT2 == sim::StateOff);
    if (!pairOk) return "state pair outside (2,3) (3,2) (1,2) (2,1): " + Describe(s);
    // Both ends are allowed: 214 passes and 215 fails.
    if (s.TicksT1 < 0 || s.TicksT1 > 214 || s.TicksT2 < 0 || s.TicksT2 > 214) {
        return "counter outside 0..214: " + Describe(s);
    }
    if (s.FlowPhase < 1 || s.FlowPhase > 8 || !OneOf(s.CollectorFlowT1, {0, 2, 4}) ||
        !OneOf(s.CollectorFlowT2, {0, 2, 4}) || !OneOf(s.BaseFlowT1, {0, 2}) ||
        !OneOf(s.BaseFlowT2, {0, 2}) || !OneOf(s.ChargeFlowC1, {0, 2}) ||
        !OneOf(s.ChargeFlowC2, {0, 2}) || !OneOf(s.ChargeDirC1, {-1, 1}) ||
        !OneOf(s.ChargeDirC2, {-1, 1})) {
        return "a variable outside its values: " + Describe(s);
    }
    return {};
}

// u_C between its recovered 10 and one row past the switching level; u_be from one row above
// its plot to its lowest charging value; u_ce between a transistor fully off and the baseline.
std::string CheckTrace(const sim::TTrace& t, const char* name, int lo, int hi) {
    // Points count from 1, and X is fixed by the index: point 5 must stand at 10, whatever its Y.
    // The message prints X as well, because a wrong one ends in the same branch.
    for (int i = 1; i <= sim::TracePoints; ++i) {
        const sim::TTracePoint& p = t.Point(i);
        if (p.X != 2 * i || p.Y < lo || p.Y > hi) {
            return std::string(name) + " point " + std::to_string(i) + " is (" +
                   std::to_string(p.X) + ", " + std::to_string(p.Y) + "), outside Y " +
                   std::to_string(lo) + ".." + std::to_string(hi);
        }
    }
    return {};
}

std::string CheckTraces(const sim::TTraces& t) {
    // All six traces are checked before the loop starts; the order of the list only decides which
    // fault is reported.
    for (const std::string& e :
         {CheckTrace(t.TraceUC1, "TraceUC1", 10, 46), CheckTrace(t.TraceUC2, "TraceUC2", 10, 46),
          CheckTrace(t.TraceUBE1, "TraceUBE1", -1, 35),
          CheckTrace(t.TraceUBE2, "TraceUBE2", -1, 35),
          CheckTrace(t.TraceUCE1, "TraceUCE1", 10, 40),
          CheckTrace(t.TraceUCE2, "TraceUCE2", 10, 40)}) {
        if (!e.empty()) return e;
    }
    return {};
}

std::string CheckButtons(const TForm1& f) {
    // A paused run counts as running although its timer may be off, so the button has to keep its
    // STOP look through a pause.
    const bool running = f.Timer1->Enabled() || f.Paused();
    const ui::TPanel& start = *f.Panel2;
    // Caption, colour and bevel must change together: a mixture, such as STOP on a raised panel,
    // matches neither look.
    const bool startLook = start.Caption() == "START" && start.Color() == ui::clBtnFace &&
                           start.BevelOuter() == ui::TBevelCut::bvRaised;
    const bool stopLook = start.Caption() == "STOP" && start.Color() == ui::clSilver &&
                          start.BevelOuter() == ui::TBevelCut::bvLowered;
    if (running ? !stopLook : !startLook) {
        return std::string("Panel2 reads \"") + start.Caption() + "\" while Timer1 is " +
               (running ? "enabled" : "disabled");
    }
    const ui::TPanel& slow = *f.Panel3;
    // The look and the timer's interval are tied: raised goes with 200, lowered with 600, three
    // times as slow. A lowered button with 200 fails both tests.
    const bool normal = slow.Color() == ui::clBtnFace &&
                        slow.BevelOuter() == ui::TBevelCut::bvRaised && f.Timer1->Interval() == 200;
    const bool slowed = slow.Color() == ui::clSilver &&
                        slow.BevelOuter() == ui::TBevelCut::bvLowered &&
                        f.Timer1->Interval() == 600;
    if (!normal && !slowed) {
        return "Panel3's look and Timer1.Interval " + std::to_string(f.Timer1->Interval()) +
               " disagree";
    }
    // Compared with the Czech text, so the forms checked here have to stay in Czech.
    if (slow.Caption() != "Zpomalení") return "Panel3's caption changed";
    return {};
}

std::string CheckParameters(const TForm1& f) {
    struct TRow {
        const ui::TUpDown* Spin;
        const char* ValueLabel;
    };
    for (const TRow& r : {TRow{f.UpDown2, "Label22"}, TRow{f.UpDown3, "Label15"},
                          TRow{f.UpDown4, "Label11"}, TRow{f.UpDown5, "Label26"}}) {
        const int p = r.Spin->Position();
        // The position must lie on a step counted from the minimum. With a minimum and a step of
        // 100, 300 leaves 200 % 100 = 0 and passes, while 350 leaves 50 and fails. The range is
        // tested first, so the remainder is never taken of a negative number.
        if (p < r.Spin->Min() || p > r.Spin->Max() || (p - r.Spin->Min()) % r.Spin->Increment()) {
            return r.Spin->Name() + " stands at " + std::to_string(p);
        }
        if (f.Label(r.ValueLabel).Caption() != std::to_string(p)) {
            return std::string(r.ValueLabel) + " shows \"" + f.Label(r.ValueLabel).Caption() +
                   "\" for " + r.Spin->Name() + " at " + std::to_string(p);
        }
    }
    // Worked out again from the present values, so a label not refreshed after a change is found.
    // The pairs are crossed: R2 goes with C2, but R3 with C1.
    if (f.Label("Label20").Caption() != app::TauLn2Text(f.R2(), f.C2())) {
        return "Label20 shows \"" + f.Label("Label20").Caption() + "\"";
    }
    if (f.Label("Label31").Caption() != app::TauLn2Text(f.R3(), f.C1())) {
        return "Label31 shows \"" + f.Label("Label31").Caption() + "\"";
    }
    return {};
}

int VisibleCount(const TForm1& f, std::initializer_list<std::string_view> names) {
    int n = 0;
    for (std::string_view name : names)
        n += f.Image(name).Visible() ? 1 : 0;
    return n;
}

std::string CheckNeedles(const TForm1& f) {
    if (VisibleCount(f, {"Image64", "Image65", "Image66", "Image67", "Image68"}) != 1) {
        return "the left meter shows other than one needle";
    }
    if (VisibleCount(f, {"Image69", "Image70", "Image71", "Image72", "Image73"}) != 1) {
        return "the right meter shows other than one needle";
    }
    // Together with the two counts above, this leaves Image64, Image66 or Image68 on the left and
    // Image69, Image71 or Image73 on the right.
    if (VisibleCount(f, {"Image65", "Image67", "Image70", "Image72"}) != 0) {
        return "an intermediate needle is shown";
    }
    return {};
}

// One plus mark per capacitor once the run has ticked, on the plate that the newest u_C sample
// makes positive; none after STOP until the next run's first tick; never two.
std::string CheckPlusMarks(const TForm1& f, const TRunHistory& h) {
    const int c2 = VisibleCount(f, {"Image60", "Image61"});
    const int c1 = VisibleCount(f, {"Image62", "Image63"});
    if (c2 > 1 || c1 > 1) return "two plus marks on one capacitor";
    if (h.MarksCleared && c1 + c2 != 0) return "a plus mark shows after STOP before any tick";
    // The two rules above hold for a stopped window as well; those below need a run that has
    // ticked. A window stopped without its marks cleared may therefore show none or one on each
    // capacitor.
    if (!(f.Timer1->Enabled() || f.Paused()) || h.TicksSinceStart == 0) return {};
    if (c2 != 1 || c1 != 1) return "a running capacitor shows no plus mark";
    // The border belongs to the other plate: a newest sample of 41 puts the mark there, 42 puts it
    // on the base side.
    const bool c2BaseSide = f.Traces.TraceUC2.Newest() > 41;
    const bool c1BaseSide = f.Traces.TraceUC1.Newest() > 41;
    // Exactly one mark of each pair is visible by now, so looking at one image of the pair settles
    // both.
    if (f.Image("Image61").Visible() != c2BaseSide || f.Image("Image62").Visible() != c1BaseSide) {
        return "a plus mark stands on the wrong plate";
    }
    return {};
}

// The rules down to the highlighted transistors hold at any time; the rest describe a schematic at
// rest and are reached only when no run is going on or paused.
std::string CheckIndicators(const TForm1& f, const TRunHistory& h) {
    if (std::string e = CheckNeedles(f); !e.empty()) return e;
    if (std::string e = CheckPlusMarks(f, h); !e.empty()) return e;
    for (const char* bar : {"Image58", "Image59"}) {
        const ui::TImage& b = f.Image(bar);
        if (b.Height() < 0 || b.Height() > 25) return std::string(bar) + " is out of its gap";
        // A bar grows upwards from a fixed lower edge at 141: height 25 needs Top 116, height 10
        // needs Top 131. An empty bar is exempt, as its Top means nothing.
        if (b.Height() > 0 && b.Top() + b.Height() != 141) {
            return std::string(bar) + "'s lower edge left the plates' end";
        }
    }
    if (f.Image("Image27").Visible() && f.Image("Image28").Visible()) {
        return "both transistors highlighted";
    }
    if (f.Timer1->Enabled() || f.Paused()) return {};
    // Stopped (STOP, a parameter change, or never started): the schematic at rest.
    if (f.Image("Image58").Height() != 0 || f.Image("Image59").Height() != 0) {
        return "a charge bar shows while stopped";
    }
    if (f.Image("Image27").Visible() || f.Image("Image28").Visible()) {
        return "a transistor is highlighted while stopped";
    }
    // CheckNeedles has already found one needle on each meter, so these two being visible means
    // that no other is.
    if (!f.Image("Image64").Visible() || !f.Image("Image73").Visible()) {
        return "a needle is off its rest while stopped";
    }
    // Goes through the view's own table, so a strip added there is covered without a change here.
    for (const view::TStripRow& row : view::StripTable()) {
        if (f.Image(row.Name).Visible()) return std::string(row.Name) + " shows while stopped";
    }
    return {};
}

} // namespace

// All five checks run before the first result is looked at, so each must cope with a form that
// another one finds broken. The order of the list decides which fault is reported.
std::string BrokenInvariant(const TForm1& form, const TRunHistory& history) {
    for (const std::string& e :
         {CheckModel(form.Sim, history), CheckTraces(form.Traces), CheckButtons(form),
          CheckParameters(form), CheckIndicators(form, history)}) {
        if (!e.empty()) return e;
    }
    return {};
}

std::string FrameDifference(TForm1& form, const TRunHistory& history) {
    const ui::TBitmap& frame = form.Frame();
    // Filled with a colour of its own, so that a spot the composition leaves unpainted shows up as
    // a difference instead of passing by chance.
    ui::TBitmap fresh(frame.Width(), frame.Height(), ui::Rgb(1, 2, 3));
    // Composes the whole window at once, whatever parts were repainted before, so a change that
    // never reached the kept frame comes to light.
    ui::ComposeRect(fresh, form, fresh.Rect());
    if (history.PlotsStale) { // the plots keep the previous run's frame until the first tick
        // Copying the frame's pixels into the fresh picture makes the plots equal and so takes
        // them out of the comparison; everything around them is still compared.
        for (const ui::TPaintBox* box : {form.PaintBox1, form.PaintBox2, form.PaintBox3,
                                         form.PaintBox4, form.PaintBox5, form.PaintBox6}) {
            const ui::TRect r = box->ClientBounds();
            for (int y = r.Top; y < r.Bottom; ++y) {
                for (int x = r.Left; x < r.Right; ++x)
                    fresh.SetPixel(x, y, frame.Pixel(x, y));
            }
        }
    }
    if (fresh == frame) return {};
    // The pictures are known to differ here; the search only finds the first such pixel, row by
    // row from the top, for the message.
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (fresh.Pixel(x, y) != frame.Pixel(x, y)) {
                return "the frame differs from a fresh composition at (" + std::to_string(x) +
                       ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

// Compares two windows by their state and controls, not by their pixels. Without withMarks the
// four plus marks are left out, for callers whose two windows may rightly differ in them.
std::string WindowDifference(const TForm1& a, const TForm1& b, bool withMarks) {
    if (a.Sim != b.Sim) return "model " + Describe(a.Sim) + " against " + Describe(b.Sim);
    if (a.Traces != b.Traces) return "the traces differ";
    if (a.Timer1->Enabled() != b.Timer1->Enabled() ||
        a.Timer1->Interval() != b.Timer1->Interval()) {
        return "Timer1 differs";
    }
    const auto& ca = a.AllControls();
    const auto& cb = b.AllControls();
    // Controls are paired by their place in the list, so both forms must hold them in the same
    // order; the name in a message is the first form's.
    for (std::size_t i = 0; i < ca.size() && i < cb.size(); ++i) {
        const std::string& name = ca[i]->Name();
        const bool mark =
            name == "Image60" || name == "Image61" || name == "Image62" || name == "Image63";
        if (mark && !withMarks) continue;
        // An empty control shows nothing wherever it stands (a charge bar keeps its Top at 0).
        const ui::TRect ra = ca[i]->BoundsRect(), rb = cb[i]->BoundsRect();
        const bool samePlace = ra == rb || (ra.Empty() && rb.Empty());
        if (!samePlace || ca[i]->Visible() != cb[i]->Visible()) {
            return name + " differs in place or visibility";
        }
        // The cast gives null for a control that is no label, and captions are compared only where
        // both are labels.
        const auto* la = dynamic_cast<const ui::TLabel*>(ca[i]);
        const auto* lb = dynamic_cast<const ui::TLabel*>(cb[i]);
        if (la != nullptr && lb != nullptr && la->Caption() != lb->Caption()) {
            return name + " differs in caption";
        }
    }
    return {};
}

} // namespace proptest
