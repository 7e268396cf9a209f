#include "app/astabilni_obvod.h"

#include "app/FormDesign.h"
#include "sim/Levels.h"
#include "view/Traces.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <stdexcept>

namespace app {
namespace {

// The controls that TForm1 reaches by name, each with the handler of its event.
struct TButtonWiring {
    std::string_view Name;
    ui::TPanel* TForm1::*Control;
    void (TForm1::*OnClick)(ui::TObject*);
};
constexpr std::array<TButtonWiring, 2> kButtons{{
    {"Panel2", &TForm1::Panel2, &TForm1::Panel2Click},
    {"Panel3", &TForm1::Panel3, &TForm1::Panel3Click},
}};

struct TSpinWiring {
    std::string_view Name;
    ui::TUpDown* TForm1::*Control;
    void (TForm1::*OnClick)(ui::TObject*, ui::TUDBtnType);
};
constexpr std::array<TSpinWiring, 4> kSpins{{
    {"UpDown2", &TForm1::UpDown2, &TForm1::UpDown2Click},
    {"UpDown3", &TForm1::UpDown3, &TForm1::UpDown3Click},
    {"UpDown4", &TForm1::UpDown4, &TForm1::UpDown4Click},
    {"UpDown5", &TForm1::UpDown5, &TForm1::UpDown5Click},
}};

// The six plots and the trace each one draws: u_C, u_be and u_ce of T1 on the upper three
// plots, of T2 on the lower three.
struct TPlotWiring {
    std::string_view Name;
    ui::TPaintBox* TForm1::*Control;
    void (TForm1::*OnPaint)(ui::TObject*);
    sim::TTrace sim::TTraces::*Trace;
};
constexpr std::array<TPlotWiring, view::TPlotScroll::Plots> kPlots{{
    {"PaintBox1", &TForm1::PaintBox1, &TForm1::PaintBox1Paint, &sim::TTraces::TraceUC1},
    {"PaintBox2", &TForm1::PaintBox2, &TForm1::PaintBox2Paint, &sim::TTraces::TraceUC2},
    {"PaintBox3", &TForm1::PaintBox3, &TForm1::PaintBox3Paint, &sim::TTraces::TraceUBE1},
    {"PaintBox4", &TForm1::PaintBox4, &TForm1::PaintBox4Paint, &sim::TTraces::TraceUBE2},
    {"PaintBox5", &TForm1::PaintBox5, &TForm1::PaintBox5Paint, &sim::TTraces::TraceUCE1},
    {"PaintBox6", &TForm1::PaintBox6, &TForm1::PaintBox6Paint, &sim::TTraces::TraceUCE2},
}};

} // namespace

// Builds the control tree from the design tables, in creation order, and wires the events.
class TFormBuilder {
public:
    explicit TFormBuilder(TForm1& form) : form_(form) {}

    void Build() {
        form_.SetCaption("Astabilní obvod");
        form_.SetColor(ui::clWhite);
        form_.Panel4 = &Add<ui::TPanel>(form_, "Panel4",
                                        ui::TRect{0, 0, DesignClientWidth, DesignClientHeight});
        form_.Panel4->SetBevelOuter(ui::TBevelCut::bvNone);
        form_.Panel4->SetColor(ui::clWhite);
        for (const TPictureDesign& d : Panel4Graphics()) {
            if (d.Picture) {
                AddPicture(d);
            } else {
                Add<ui::TPaintBox>(*form_.Panel4, d.Name, d.Bounds);
            }
        }
        BuildPanel1();
        for (const TSpinDesign& d : SpinControls()) {
            auto& spin = Add<ui::TUpDown>(*form_.Panel4, d.Name, d.Bounds, form_.Timers());
            spin.SetMin(d.Min);
            spin.SetMax(d.Max);
            spin.SetIncrement(d.Increment);
            spin.SetPosition(d.Position);
        }
        form_.timer1_ = std::make_unique<ui::TTimer>(form_.Timers(), "Timer1");
        form_.Timer1 = form_.timer1_.get();
        form_.Timer1->SetInterval(TickInterval);
        Wire();
        std::vector<ui::TWinControl*> focusOrder;
        for (std::string_view name : FocusOrder())
            focusOrder.push_back(Find<ui::TWinControl>(name));
        form_.SetFocusOrder(std::move(focusOrder));
    }

private:
    template <typename T, typename... Extra>
    T& Add(ui::TWinControl& parent, std::string_view name, const ui::TRect& r, Extra&... extra) {
        auto control = std::make_unique<T>(std::string(name), extra...);
        T& ref = *control;
        ref.SetBounds(r.Left, r.Top, r.Width(), r.Height());
        parent.InsertControl(ref);
        form_.creationOrder_.push_back(&ref);
        form_.owned_.push_back(std::move(control));
        return ref;
    }

    void AddPicture(const TPictureDesign& d) {
        auto& image = Add<ui::TImage>(*form_.Panel4, d.Name, d.Bounds);
        image.SetPicture(form_.pictures_.Get(*d.Picture));
        image.SetTransparent(d.Transparent);
        image.SetVisible(d.Visible);
    }

    void BuildPanel1() {
        auto& panel = Add<ui::TPanel>(*form_.Panel4, "Panel1", ui::TRect{0, 0, 113, 265});
        form_.Panel1 = &panel;
        panel.SetColor(ui::clSkyBlue);
        panel.SetBevelOuter(ui::TBevelCut::bvRaised);
        panel.SetBevelWidth(1);
        for (const TLabelDesign& d : Panel1Labels()) {
            auto& label =
                Add<ui::TLabel>(panel, d.Name, ui::TRect::FromBounds(d.Left, d.Top, 0, 0));
            label.SetFont(d.Font);
            label.SetCaption(std::string(d.Caption));
        }
        for (const TButtonDesign& d : Panel1Buttons()) {
            auto& button = Add<ui::TPanel>(panel, d.Name, d.Bounds);
            button.SetCaption(std::string(d.Caption));
            button.SetFont(ButtonFont());
            button.SetColor(ui::clBtnFace);
            button.SetBevelOuter(ui::TBevelCut::bvRaised);
            button.SetBevelWidth(2);
        }
    }

    template <typename T> T* Find(std::string_view name) {
        auto* control = dynamic_cast<T*>(form_.FindControl(name));
        assert(control != nullptr && "a control of the design is missing");
        return control;
    }

    // Binds the named controls of the wiring tables and wires their events to the handlers.
    void Wire() {
        TForm1& f = form_;
        f.OnCreate = [&f](ui::TObject* s) { f.FormCreate(s); };
        f.Timer1->OnTimer = [&f](ui::TObject* s) { f.Timer1Timer(s); };
        for (const TButtonWiring& w : kButtons) {
            ui::TPanel* button = f.*w.Control = Find<ui::TPanel>(w.Name);
            button->OnClick = [&f, click = w.OnClick](ui::TObject* s) { (f.*click)(s); };
        }
        for (const TSpinWiring& w : kSpins) {
            ui::TUpDown* spin = f.*w.Control = Find<ui::TUpDown>(w.Name);
            spin->OnClick = [&f, click = w.OnClick](ui::TObject* s, ui::TUDBtnType b) {
                (f.*click)(s, b);
            };
        }
        std::array<view::TPlot, view::TPlotScroll::Plots> plots{};
        for (std::size_t i = 0; i < kPlots.size(); ++i) {
            ui::TPaintBox* box = f.*kPlots[i].Control = Find<ui::TPaintBox>(kPlots[i].Name);
            box->OnPaint = [&f, paint = kPlots[i].OnPaint](ui::TObject* s) { (f.*paint)(s); };
            plots[i] = {box, &(f.Traces.*kPlots[i].Trace)};
        }
        const view::TImageLookup lookup = [&f](std::string_view n) -> ui::TImage& {
            return f.Image(n);
        };
        f.strips_.emplace(lookup);
        f.indicators_.emplace(lookup);
        f.plots_.emplace(f, plots);
    }

    TForm1& form_;
};

TForm1::TForm1()
    : ui::TForm("Form1", DesignClientWidth, DesignClientHeight),
      pictures_(assets::BuildPictures()) {
    TFormBuilder(*this).Build();
    Created();
}

TForm1::~TForm1() = default;

ui::TControl* TForm1::FindControl(std::string_view name) const {
    for (ui::TControl* c : creationOrder_) {
        if (c->Name() == name) return c;
    }
    return nullptr;
}

ui::TImage& TForm1::Image(std::string_view name) const {
    auto* image = dynamic_cast<ui::TImage*>(FindControl(name));
    if (image == nullptr) throw std::logic_error("no picture control " + std::string(name));
    return *image;
}

ui::TLabel& TForm1::Label(std::string_view name) const {
    auto* label = dynamic_cast<ui::TLabel*>(FindControl(name));
    if (label == nullptr) throw std::logic_error("no label " + std::string(name));
    return *label;
}

void TForm1::FormCreate(ui::TObject*) {
    ResetTraces();
    Sim.TicksT1 = 0;
    Sim.TicksT2 = 0;
    Sim.ChargeDirC2 = sim::Recovering;
    Sim.ChargeDirC1 = sim::Recovering;
}

void TForm1::Timer1Timer(ui::TObject*) {
    sim::SimulationTick(Sim, Traces, *this, *this);
}

void TForm1::ResetTraces() {
    sim::ResetTraces(Traces);
}
void TForm1::ShiftTraces() {
    sim::ShiftTraces(Traces);
}

// The six plots repainted at once, PaintBox1 to PaintBox6. On a tick the lines have only moved
// one point to the left, and their pixels are moved rather than drawn again; the frame is the
// same either way.
void TForm1::RepaintTraces() {
    plots_->Repaint();
}

void TForm1::Damage(const ui::TRect& clientRect) {
    if (plots_) plots_->Damaged(clientRect);
    ui::TForm::Damage(clientRect);
}

// Each plot draws its trace of the plot table.
void TForm1::PaintPlot(std::size_t plot) {
    const TPlotWiring& w = kPlots[plot];
    view::PaintTrace((this->*w.Control)->Canvas(), Traces.*w.Trace);
}

void TForm1::PaintBox1Paint(ui::TObject*) {
    PaintPlot(0);
}
void TForm1::PaintBox2Paint(ui::TObject*) {
    PaintPlot(1);
}
void TForm1::PaintBox3Paint(ui::TObject*) {
    PaintPlot(2);
}
void TForm1::PaintBox4Paint(ui::TObject*) {
    PaintPlot(3);
}
void TForm1::PaintBox5Paint(ui::TObject*) {
    PaintPlot(4);
}
void TForm1::PaintBox6Paint(ui::TObject*) {
    PaintPlot(5);
}

void TForm1::ApplyFlowWidths() {
    strips_->ApplyFlowWidths(Sim);
}
void TForm1::ApplyFlowPhase() {
    strips_->ApplyFlowPhase(Sim);
}
void TForm1::ApplyDiagonalVisibility() {
    strips_->ApplyDiagonalVisibility(Sim);
}
void TForm1::ShowFlowStrips(bool visible) {
    strips_->ShowFlowStrips(visible);
}
void TForm1::UpdateChargeIndicators() {
    indicators_->UpdateChargeIndicators(Sim, Traces);
}
void TForm1::UpdateTransistorHighlights() {
    indicators_->UpdateTransistorHighlights(Sim);
}
void TForm1::UpdateMeterNeedles() {
    indicators_->UpdateMeterNeedles(Traces);
}
void TForm1::SetMeterNeedles(view::TNeedlePosition p) {
    indicators_->SetMeterNeedles(p);
}
void TForm1::ResetIndicators() {
    indicators_->ResetIndicators();
}
void TForm1::HidePolarityMarks() {
    indicators_->HidePolarityMarks();
}

} // namespace app
