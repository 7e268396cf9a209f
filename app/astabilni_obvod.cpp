#include "app/astabilni_obvod.h"

#include "app/FormDesign.h"
#include "sim/Levels.h"
#include "view/Traces.h"

#include <cassert>
#include <stdexcept>

namespace app {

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
        BindNamedControls();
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

    void BindNamedControls() {
        form_.Panel2 = Find<ui::TPanel>("Panel2");
        form_.Panel3 = Find<ui::TPanel>("Panel3");
        form_.UpDown2 = Find<ui::TUpDown>("UpDown2");
        form_.UpDown3 = Find<ui::TUpDown>("UpDown3");
        form_.UpDown4 = Find<ui::TUpDown>("UpDown4");
        form_.UpDown5 = Find<ui::TUpDown>("UpDown5");
        form_.PaintBox1 = Find<ui::TPaintBox>("PaintBox1");
        form_.PaintBox2 = Find<ui::TPaintBox>("PaintBox2");
        form_.PaintBox3 = Find<ui::TPaintBox>("PaintBox3");
        form_.PaintBox4 = Find<ui::TPaintBox>("PaintBox4");
        form_.PaintBox5 = Find<ui::TPaintBox>("PaintBox5");
        form_.PaintBox6 = Find<ui::TPaintBox>("PaintBox6");
        const view::TImageLookup lookup = [this](std::string_view n) -> ui::TImage& {
            return form_.Image(n);
        };
        form_.strips_.emplace(lookup);
        form_.indicators_.emplace(lookup);
        form_.plots_.emplace(form_, std::array<view::TPlot, view::TPlotScroll::Plots>{{
                                        {form_.PaintBox1, &form_.Traces.TraceUC1},
                                        {form_.PaintBox2, &form_.Traces.TraceUC2},
                                        {form_.PaintBox3, &form_.Traces.TraceUBE1},
                                        {form_.PaintBox4, &form_.Traces.TraceUBE2},
                                        {form_.PaintBox5, &form_.Traces.TraceUCE1},
                                        {form_.PaintBox6, &form_.Traces.TraceUCE2},
                                    }});
    }

    void Wire() {
        TForm1& f = form_;
        f.OnCreate = [&f](ui::TObject* s) { f.FormCreate(s); };
        f.Timer1->OnTimer = [&f](ui::TObject* s) { f.Timer1Timer(s); };
        f.Panel2->OnClick = [&f](ui::TObject* s) { f.Panel2Click(s); };
        f.Panel3->OnClick = [&f](ui::TObject* s) { f.Panel3Click(s); };
        f.UpDown2->OnClick = [&f](ui::TObject* s, ui::TUDBtnType b) { f.UpDown2Click(s, b); };
        f.UpDown3->OnClick = [&f](ui::TObject* s, ui::TUDBtnType b) { f.UpDown3Click(s, b); };
        f.UpDown4->OnClick = [&f](ui::TObject* s, ui::TUDBtnType b) { f.UpDown4Click(s, b); };
        f.UpDown5->OnClick = [&f](ui::TObject* s, ui::TUDBtnType b) { f.UpDown5Click(s, b); };
        f.PaintBox1->OnPaint = [&f](ui::TObject* s) { f.PaintBox1Paint(s); };
        f.PaintBox2->OnPaint = [&f](ui::TObject* s) { f.PaintBox2Paint(s); };
        f.PaintBox3->OnPaint = [&f](ui::TObject* s) { f.PaintBox3Paint(s); };
        f.PaintBox4->OnPaint = [&f](ui::TObject* s) { f.PaintBox4Paint(s); };
        f.PaintBox5->OnPaint = [&f](ui::TObject* s) { f.PaintBox5Paint(s); };
        f.PaintBox6->OnPaint = [&f](ui::TObject* s) { f.PaintBox6Paint(s); };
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

void TForm1::PaintBox1Paint(ui::TObject*) {
    view::PaintTrace(PaintBox1->Canvas(), Traces.TraceUC1);
}
void TForm1::PaintBox2Paint(ui::TObject*) {
    view::PaintTrace(PaintBox2->Canvas(), Traces.TraceUC2);
}
void TForm1::PaintBox3Paint(ui::TObject*) {
    view::PaintTrace(PaintBox3->Canvas(), Traces.TraceUBE1);
}
void TForm1::PaintBox4Paint(ui::TObject*) {
    view::PaintTrace(PaintBox4->Canvas(), Traces.TraceUBE2);
}
void TForm1::PaintBox5Paint(ui::TObject*) {
    view::PaintTrace(PaintBox5->Canvas(), Traces.TraceUCE1);
}
void TForm1::PaintBox6Paint(ui::TObject*) {
    view::PaintTrace(PaintBox6->Canvas(), Traces.TraceUCE2);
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
