// The measuring mode: two cursors across the six plots and what they measure, with the
// transistors' conducting times as the model's switchings give them and the model's formula
// for them. The controls are made with the window, hidden, outside the design's controls;
// turning the mode off hides them again, and the frame is the design's.
#include "app/astabilni_obvod.h"

#include "app/TracesCsv.h"

#include "sim/Conduction.h"
#include "sim/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// A point's column in the window: the paint boxes start at PlotsLeft, point i at x = 2i.
int ColumnOf(int point) {
    return PlotsLeft + 2 * point - 1;
}

} // namespace

int TForm1::DeltaTenths() const {
    // A point of the traces is one tick, 200 ms.
    return std::abs(cursors_[1] - cursors_[0]) * sim::TickMilliseconds / 100;
}

void TForm1::SetMeasuring(bool on) {
    if (on == measuring_) return;
    measuring_ = on;
    if (on) {
        measureUsed_ = true;
        // The cursors open on the last two switchings where the plots still show them.
        const auto pointOf = [this](std::int32_t tick) {
            return sim::TracePoints - static_cast<int>(conduction_.Tick - tick);
        };
        const int a = pointOf(conduction_.OnSince[0]), b = pointOf(conduction_.OnSince[1]);
        if (conduction_.OnSince[0] >= 0 && conduction_.OnSince[1] >= 0 && a >= 1 && b >= 1) {
            cursors_ = {std::min(a, b), std::max(a, b)};
        }
    }
    ShowMeasure();
    EndEvent();
}

bool TForm1::MoveCursor(int cursor, int point) {
    if (cursor < 0 || cursor > 1 || point < 1 || point > sim::TracePoints) return false;
    cursors_[static_cast<std::size_t>(cursor)] = point;
    ShowMeasure();
    EndEvent();
    return true;
}

void TForm1::ShowMeasure() {
    const bool on = measuring_;
    for (std::size_t k = 0; k < 2; ++k) {
        ui::TImage& line = *cursorLines_[k];
        line.SetBounds(ColumnOf(cursors_[k]), PlotsTop, line.Width(), line.Height());
        line.SetVisible(on);
    }
    measureDelta_->SetVisible(on);
    measureScale_->SetVisible(on);
    measureTimes_->SetVisible(on);
    for (ui::TLabel* v : cursorValues_)
        v->SetVisible(on);
    if (!on) return;
    measureDelta_->SetCaption(std::string(Text(TTextId::MeasureDelta)) +
                              SecondsText(DeltaTenths()));
    const auto conducted = [this](std::size_t half) {
        const std::int32_t t = conduction_.Last[half];
        return t < 0 ? std::string(Text(TTextId::NotYet))
                     : SecondsText(t * sim::TickMilliseconds / 100);
    };
    const int factor = static_cast<int>(std::lround(100.0 * sim::HalfPeriodFactor()));
    measureTimes_->SetCaption(std::string(Text(TTextId::ConductedT1)) + conducted(0) + "   " +
                              std::string(Text(TTextId::ConductedT2)) + conducted(1) + "   " +
                              std::string(Text(TTextId::ModelFormula)) + HundredthsText(factor) +
                              std::string(Text(TTextId::FormulaTail)));
    // Each plot's value at each cursor, at the top of the plot beside the cursor, on the side
    // that has room.
    for (std::size_t plot = 0; plot < sim::TraceCount; ++plot) {
        const sim::TTraceRow& row = sim::TraceTable[plot];
        for (std::size_t k = 0; k < 2; ++k) {
            ui::TLabel& label = *cursorValues_[2 * plot + k];
            const std::int32_t y = (Traces.*row.Member).Point(cursors_[k]).Y;
            label.SetCaption(HundredthsText(SupplyHundredths(y, row.Baseline)));
            const ui::TRect r = PlotBox(plot)->BoundsRect();
            const int x = ColumnOf(cursors_[k]);
            const int left = x + 3 + label.Width() <= r.Right ? x + 3 : x - 2 - label.Width();
            label.SetBounds(left, r.Top + 1, label.Width(), label.Height());
        }
    }
}

bool TForm1::MeasureKey(const ui::TKeyStroke& stroke) {
    if (stroke.Key == ui::TKey::M && !stroke.Ctrl && !stroke.Shift) {
        SetMeasuring(!measuring_);
        return true;
    }
    if (!measuring_) return false;
    if (stroke.Key == ui::TKey::Escape) {
        SetMeasuring(false);
        return true;
    }
    // Shift with the arrows moves cursor 1, Ctrl cursor 2, a point (one tick, 2 px) a press.
    if ((stroke.Key == ui::TKey::Left || stroke.Key == ui::TKey::Right) &&
        stroke.Shift != stroke.Ctrl) {
        const int k = stroke.Shift ? 0 : 1;
        const int step = stroke.Key == ui::TKey::Right ? 1 : -1;
        MoveCursor(k,
                   std::clamp(cursors_[static_cast<std::size_t>(k)] + step, 1, sim::TracePoints));
        return true;
    }
    return false;
}

// While measuring, a press on the plots puts the nearer cursor on the point under it.
bool TForm1::InterceptPress(int x, int y) {
    if (!measuring_ || x < PlotsLeft || y < PlotsTop || y >= PlotsBottom) return false;
    const int point = (x - PlotsLeft + 1) / 2;
    if (point < 1 || point > sim::TracePoints) return false;
    const int k = std::abs(point - cursors_[0]) <= std::abs(point - cursors_[1]) ? 0 : 1;
    dragged_ = k;
    MoveCursor(k, point);
    return true;
}

// The cursor follows the pointer along the time axis, also above, below or beside the plots
// (to the first or the last point), as a slider's knob does; it stays the one pressed even
// where it passes the other.
void TForm1::InterceptedMove(int x, int /*y*/) {
    if (!measuring_) return;
    const int point = std::clamp((x - PlotsLeft + 1) / 2, 1, sim::TracePoints);
    if (point != cursors_[static_cast<std::size_t>(dragged_)]) MoveCursor(dragged_, point);
}

} // namespace app
