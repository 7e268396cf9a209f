/*
 * Builds the window from the design tables and then runs it. TFormBuilder creates the controls,
 * stores those that TForm1 names in its members, connects their events and finally makes the
 * display, which needs the plots and pictures to exist. After that each timer event goes through
 * Tick, which advances the simulation, shows the result and records the moment, while ShowMoment
 * puts a recorded moment back. Sim, Traces and conduction_ are the state these paths share, and
 * they must change together. TFacts answers questions about the window by reading that state and
 * the controls themselves.
 */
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

// The controls that TForm1 names, each with the handler of its event. The builder binds each
// member as it makes the control of that design name.
template <typename Control, typename Handler> struct TWiring {
    std::string_view Name;
    // A pointer to the member rather than to a control, so a constant table can say where the
    // builder stores the control and where later code finds it.
    Control* TForm1::*Member;
    Handler OnEvent;
};

using TButtonWiring = TWiring<ui::TPanel, void (TForm1::*)(ui::TObject*)>;
// Names are matched as text with those of the design, so renaming a control there needs the same
// change here. Panel2 is START/STOP and Panel3 is slow motion, as ControlOf reports them.
constexpr std::array<TButtonWiring, 2> kButtons{{
    {"Panel2", &TForm1::Panel2, &TForm1::Panel2Click},
    {"Panel3", &TForm1::Panel3, &TForm1::Panel3Click},
}};

using TSpinWiring = TWiring<ui::TUpDown, void (TForm1::*)(ui::TObject*, ui::TUDBtnType)>;
// In this order the four set R2, C2, R3 and C1, the same pairing that TFacts::Range and ControlOf
// use.
constexpr std::array<TSpinWiring, 4> kSpins{{
    {"UpDown2", &TForm1::UpDown2, &TForm1::UpDown2Click},
    {"UpDown3", &TForm1::UpDown3, &TForm1::UpDown3Click},
    {"UpDown4", &TForm1::UpDown4, &TForm1::UpDown4Click},
    {"UpDown5", &TForm1::UpDown5, &TForm1::UpDown5Click},
}};

// The six plots, each drawing the trace of its row of sim::TraceTable: u_C, u_be and u_ce of
// T1 on the upper three plots, of T2 on the lower three.
using TPlotWiring = TWiring<ui::TPaintBox, void (TForm1::*)(ui::TObject*)>;
// A row's position is its plot number: MakeDisplay, PlotBox and PaintPlot all index this table,
// and PaintPlot uses the same number for sim::TraceTable. Moving a row would draw another trace in
// that box.
constexpr std::array<TPlotWiring, sim::TraceCount> kPlots{{
    {"PaintBox1", &TForm1::PaintBox1, &TForm1::PaintBox1Paint},
    {"PaintBox2", &TForm1::PaintBox2, &TForm1::PaintBox2Paint},
    {"PaintBox3", &TForm1::PaintBox3, &TForm1::PaintBox3Paint},
    {"PaintBox4", &TForm1::PaintBox4, &TForm1::PaintBox4Paint},
    {"PaintBox5", &TForm1::PaintBox5, &TForm1::PaintBox5Paint},
    {"PaintBox6", &TForm1::PaintBox6, &TForm1::PaintBox6Paint},
}};

using TLabelWiring = TWiring<ui::TLabel, std::nullptr_t>;
// Labels have no event, hence the null handlers. Label20 shows the readout of T2's half and
// Label31 that of T1's.
constexpr std::array<TLabelWiring, 6> kLabels{{
    {"Label22", &TForm1::Label22, nullptr},
    {"Label15", &TForm1::Label15, nullptr},
    {"Label11", &TForm1::Label11, nullptr},
    {"Label26", &TForm1::Label26, nullptr},
    {"Label20", &TForm1::Label20, nullptr},
    {"Label31", &TForm1::Label31, nullptr},
}};

// The wiring row of a design name, if the form names that control.
template <typename Row, std::size_t N>
const Row* RowNamed(const std::array<Row, N>& rows, std::string_view name) {
    for (const Row& row : rows) {
        if (row.Name == name) return &row;
    }
    // Null is an ordinary answer for a label, button or spin control that the form does not name;
    // only AddPlot insists on a row.
    return nullptr;
}

} // namespace

// Builds the control tree from the design tables, in creation order, binds the controls that
// the form names as it makes them and wires their events.
class TFormBuilder {
public:
    explicit TFormBuilder(TForm1& form) : form_(form) {}

    // The order matters: Panel4 comes first as the parent of what follows, the spin controls and
    // buttons before the focus order that looks them up, and the plots and pictures before the
    // display.
    void Build() {
        form_.SetCaption(std::string(Text(TTextId::WindowCaption)));
        form_.SetColor(ui::clWhite);
        form_.Panel4 = &Add<ui::TPanel>(form_, "Panel4",
                                        ui::TRect{0, 0, DesignClientWidth, DesignClientHeight});
        form_.Panel4->SetBevelOuter(ui::TBevelCut::bvNone);
        form_.Panel4->SetColor(ui::clWhite);
        // Pictures and plots share one list, which keeps their creation order mixed as the design
        // has it; an entry without a picture is a plot.
        for (const TPictureDesign& d : Panel4Graphics()) {
            if (d.Picture) {
                AddPicture(d);
            } else {
                AddPlot(d);
            }
        }
        BuildPanel1();
        for (const TSpinDesign& d : SpinControls())
            AddSpin(d);
        // timer1_ owns the timer, and Timer1 is a plain pointer to it for the rest of the form.
        form_.timer1_ = std::make_unique<ui::TTimer>(form_.Timers(), "Timer1");
        form_.Timer1 = form_.timer1_.get();
        form_.Timer1->SetInterval(TickInterval);
        // The plots are not in these checks because MakeDisplay tests each of them itself.
        AssertBound(kButtons);
        AssertBound(kSpins);
        AssertBound(kLabels);
        // The handlers outlive this builder, which is a temporary in TForm1's constructor, so they
        // capture the form and not the builder.
        TForm1& f = form_;
        f.OnCreate = [&f](ui::TObject* s) { f.FormCreate(s); };
        f.Timer1->OnTimer = [&f](ui::TObject* s) { f.Timer1Timer(s); };
        std::vector<ui::TWinControl*> focusOrder;
        // Turns names into controls through focusable_, which AddSpin and BuildPanel1 have filled
        // by now. Each name must be that of a spin control or a button of Panel1; the assert is
        // the only check.
        for (std::string_view name : FocusOrder()) {
            auto it = focusable_.begin();
            while (it != focusable_.end() && it->first != name)
                ++it;
            assert(it != focusable_.end() && "the focus order names a control of the design");
            focusOrder.push_back(it->second);
        }
        form_.SetFocusOrder(std::move(focusOrder));
        MakeDisplay();
        MakeLessonControls();
    }

private:
    template <typename Row, std::size_t N> void AssertBound(const std::array<Row, N>& rows) {
        for (const Row& row : rows) {
            assert(form_.*row.Member != nullptr && "a control that the form names is missing");
            (void)row;
        }
    }

    // Creates a control of the design and enters it in three places: the parent's children,
    // creationOrder_, which FindControl searches, and owned_, which keeps it alive. Extra passes
    // on further constructor arguments by reference, such as the timers that a TUpDown takes.
    template <typename T, typename... Extra>
    T& Add(ui::TWinControl& parent, std::string_view name, const ui::TRect& r, Extra&... extra) {
        auto control = std::make_unique<T>(std::string(name), extra...);
        // Taken before the pointer is moved into owned_; the move does not move the control, so
        // the reference stays valid.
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
        // Entered by its design name too, so that Image() can find it, as the display does through
        // its lookup.
        form_.images_.emplace_back(d.Name, &image);
    }

    void AddPlot(const TPictureDesign& d) {
        auto& box = Add<ui::TPaintBox>(*form_.Panel4, d.Name, d.Bounds);
        const TPlotWiring* row = RowNamed(kPlots, d.Name);
        assert(row != nullptr && "every paint box of the design draws a trace");
        // row->Member names the slot and form_.* opens it, so one line binds whichever of the six
        // plots this is.
        form_.*row->Member = &box;
        TForm1& f = form_;
        box.OnPaint = [&f, paint = row->OnEvent](ui::TObject* s) { (f.*paint)(s); };
    }

    void AddSpin(const TSpinDesign& d) {
        auto& spin = Add<ui::TUpDown>(*form_.Panel4, d.Name, d.Bounds, form_.Timers());
        spin.SetMin(d.Min);
        spin.SetMax(d.Max);
        spin.SetIncrement(d.Increment);
        spin.SetPosition(d.Position);
        // Entered whether or not the form names the control, since the focus order goes by design
        // names alone.
        focusable_.emplace_back(d.Name, &spin);
        if (const TSpinWiring* row = RowNamed(kSpins, d.Name)) {
            form_.*row->Member = &spin;
            TForm1& f = form_;
            // Connected only after the range and position are set, so setting the starting values
            // cannot run the form's click handler.
            spin.OnClick = [&f, click = row->OnEvent](ui::TObject* s, ui::TUDBtnType b) {
                (f.*click)(s, b);
            };
        }
    }

    void BuildPanel1() {
        auto& panel = Add<ui::TPanel>(*form_.Panel4, "Panel1", ui::TRect{0, 0, 113, 265});
        form_.Panel1 = &panel;
        panel.SetColor(ui::clSkyBlue);
        panel.SetBevelOuter(ui::TBevelCut::bvRaised);
        panel.SetBevelWidth(1);
        for (const TLabelDesign& d : Panel1Labels()) {
            // The design gives a label only its place, so it starts with no width or height.
            auto& label =
                Add<ui::TLabel>(panel, d.Name, ui::TRect::FromBounds(d.Left, d.Top, 0, 0));
            label.SetFont(d.Font);
            label.SetCaption(std::string(d.Caption));
            form_.labels_.emplace_back(d.Name, &label);
            // A label without a row here has no member of its own but can still be reached by name
            // through Label().
            if (const TLabelWiring* row = RowNamed(kLabels, d.Name)) form_.*row->Member = &label;
        }
        for (const TButtonDesign& d : Panel1Buttons()) {
            auto& button = Add<ui::TPanel>(panel, d.Name, d.Bounds);
            button.SetCaption(std::string(d.Caption));
            button.SetFont(ButtonFont());
            // More than looks: TFacts::SlowMotion takes any other colour of Panel3 as slow motion
            // being on, so the button has to start with this one.
            button.SetColor(ui::clBtnFace);
            button.SetBevelOuter(ui::TBevelCut::bvRaised);
            button.SetBevelWidth(2);
            focusable_.emplace_back(d.Name, &button);
            if (const TButtonWiring* row = RowNamed(kButtons, d.Name)) {
                form_.*row->Member = &button;
                TForm1& f = form_;
                button.OnClick = [&f, click = row->OnEvent](ui::TObject* s) { (f.*click)(s); };
            }
        }
    }

    void MakeDisplay() {
        TForm1& f = form_;
        std::array<ui::TPaintBox*, sim::TraceCount> boxes{};
        // Collects the boxes by plot number, so boxes[0] is PaintBox1 and boxes[5] is PaintBox6.
        for (std::size_t i = 0; i < kPlots.size(); ++i) {
            boxes[i] = f.*kPlots[i].Member;
            assert(boxes[i] != nullptr && "a plot of the design is missing");
        }
        // Lets the display ask for pictures by name without knowing TForm1; an unknown name throws
        // from Image().
        const view::TImageLookup lookup = [&f](std::string_view n) -> ui::TImage& {
            return f.Image(n);
        };
        // Until this line display_ is empty, which is why Damage tests it.
        f.display_.emplace(f, lookup, boxes, f.Traces);
    }

    // The note over the plots while paused, in the gap between T1's plots and T2's, and the
    // context menu above everything.
    void MakeLessonControls() {
        // The note is a member of the form and does not go through Add, so it is in neither owned_
        // nor creationOrder_ and FindControl does not return it.
        ui::TLabel& note = form_.pausedNote_;
        note.SetFont(PausedNoteFont());
        note.SetCaption(std::string(Text(TTextId::PausedNote)));
        // Only the place is set: the width and height are the label's own, read after its font and
        // caption are given.
        note.SetBounds(PausedNoteLeft, PausedNoteTop, note.Width(), note.Height());
        note.SetVisible(false);
        form_.Panel4->InsertControl(note);
        MakeMeasuringControls();
        form_.MakeSaveNote();
        form_.menu_.SetFont(MenuFont());
        form_.menu_.SetVisible(false);
        // The menu's parent is the form itself and not Panel4, and it is inserted after Panel4 and
        // everything in it.
        form_.InsertControl(form_.menu_);
        form_.SetContextMenu(&form_.menu_);
    }

    // The counterpart of Add for controls that are not part of the design: it hides the control
    // before inserting it, and lessonControls_ owns it. As creationOrder_ leaves it out,
    // FindControl finds only design controls.
    template <typename T> T& Lesson(ui::TWinControl& parent, std::string name) {
        auto control = std::make_unique<T>(std::move(name));
        T& ref = *control;
        ref.SetVisible(false);
        parent.InsertControl(ref);
        form_.lessonControls_.push_back(std::move(control));
        return ref;
    }

    // The cursors (one pixel wide across the six plots), the readouts in the gap between T1's
    // plots and T2's, and the values at the cursors, all hidden until the mode is on.
    void MakeMeasuringControls() {
        ui::TWinControl& panel = *form_.Panel4;
        for (std::size_t k = 0; k < 2; ++k) {
            ui::TImage& line = Lesson<ui::TImage>(panel, "Cursor" + std::to_string(k + 1));
            // A one-colour bitmap as tall as the plots, so a cursor can be moved by changing its
            // bounds, with no drawing in the plots themselves.
            line.SetPicture(
                ui::MakePicture(ui::TBitmap(1, PlotsBottom - PlotsTop, CursorColors[k])));
            line.SetBounds(PlotsLeft, PlotsTop, 1, PlotsBottom - PlotsTop);
            form_.cursorLines_[k] = &line;
        }
        // The returned pointer stays good when lessonControls_ grows, because the vector holds
        // pointers and the labels themselves do not move.
        const auto readout = [this, &panel](const char* name, int left, int top) {
            ui::TLabel& label = Lesson<ui::TLabel>(panel, name);
            label.SetFont(MeasureFont());
            label.SetBounds(left, top, 0, 0);
            return &label;
        };
        form_.measureDelta_ = readout("MeasureDelta", PlotsLeft, MeasureLine1Top);
        form_.measureScale_ = readout("MeasureScale", MeasureScaleLeft, MeasureLine1Top);
        // The only readout with its text set here; the other two are left without a caption until
        // there is something to show.
        form_.measureScale_->SetCaption(std::string(Text(TTextId::MeasureScale)));
        form_.measureTimes_ = readout("MeasureTimes", PlotsLeft, MeasureLine2Top);
        for (std::size_t i = 0; i < form_.cursorValues_.size(); ++i) {
            ui::TLabel& value = Lesson<ui::TLabel>(panel, "CursorValue" + std::to_string(i));
            // The fonts alternate with the index: values 0, 2 and 4 take font 0, and values 1, 3
            // and 5 font 1.
            value.SetFont(CursorValueFont(static_cast<int>(i % 2)));
            value.SetTransparent(true);
            form_.cursorValues_[i] = &value;
        }
    }

    TForm1& form_;
    // The controls that Tab can visit, by design name.
    std::vector<std::pair<std::string_view, ui::TWinControl*>> focusable_;
};

TForm1::TForm1()
    : ui::TForm("Form1", DesignClientWidth, DesignClientHeight),
      pictures_(assets::BuildPictures()) {
    // pictures_ is initialised above because AddPicture takes its images from it. Created() has to
    // follow Build(), which sets OnCreate.
    TFormBuilder(*this).Build();
    Created();
}

TForm1::~TForm1() = default;

// Searches the controls made by Add, in creation order, and gives null for an unknown name,
// whereas Image() and Label() throw.
ui::TControl* TForm1::FindControl(std::string_view name) const {
    for (ui::TControl* c : creationOrder_) {
        if (c->Name() == name) return c;
    }
    return nullptr;
}

ui::TImage& TForm1::Image(std::string_view name) const {
    for (const auto& [n, image] : images_) {
        if (n == name) return *image;
    }
    // Callers get a reference, so there is no null to return; asking for a name that the design
    // lacks is a programming error.
    throw std::logic_error("no picture control " + std::string(name));
}

ui::TLabel& TForm1::Label(std::string_view name) const {
    for (const auto& [n, label] : labels_) {
        if (n == name) return *label;
    }
    throw std::logic_error("no label " + std::string(name));
}

// Clears the traces and sets the tick counts and charge directions of both halves; the other
// fields of Sim are left as they are.
void TForm1::FormCreate(ui::TObject*) {
    sim::ResetTraces(Traces);
    Sim.TicksT1 = 0;
    Sim.TicksT2 = 0;
    Sim.ChargeDirC2 = sim::Recovering;
    Sim.ChargeDirC1 = sim::Recovering;
}

// The model's whole tick with the values of the spin controls, then the display shows it. The
// plots' lines have only moved one point to the left, so their pixels are moved rather than
// drawn again; the frame is the same either way.
void TForm1::Timer1Timer(ui::TObject*) {
    Tick();
}

void TForm1::Tick() {
    // A copy, because SimulationTick changes Sim in place and ObserveTick needs the state from
    // both before and after the tick.
    const sim::TSimState before = Sim;
    // The values are read from the spin controls at every tick, so a change by the user takes
    // effect with the next one.
    sim::SimulationTick(Sim, Traces, sim::TFixedParameters(R2(), C2(), R3(), C1()));
    sim::ObserveTick(conduction_, before, Sim);
    display_->ShowTick(Sim, Traces);
    if (measuring_) ShowMeasure();
    // Comes last, so that the recorded moment holds the model and the display as they are after
    // this tick.
    history_.Record(Moment());
}

// Puts back a recorded moment without running the model or recording anything. conduction_ is
// restored before ShowMeasure, so the measurements belong to the moment shown and not to the
// latest tick. The result is the rectangle that EndEvent returns.
ui::TRect TForm1::ShowMoment(const TMoment& moment) {
    Sim = moment.Sim;
    Traces = moment.Traces;
    conduction_ = moment.Conduction;
    display_->ShowMoment(Sim, Traces, moment.Display);
    if (measuring_) ShowMeasure();
    return EndEvent();
}

void TForm1::Damage(const ui::TRect& clientRect) {
    // Controls can report damage while the form is still being built, before there is a display to
    // tell. The base class is told in either case.
    if (display_) display_->Damaged(clientRect);
    ui::TForm::Damage(clientRect);
}

// The number must be from 0 to 5, as it is not checked.
ui::TPaintBox* TForm1::PlotBox(std::size_t plot) const {
    return this->*kPlots[plot].Member;
}

void TForm1::PaintPlot(std::size_t plot) {
    view::PaintTrace((this->*kPlots[plot].Member)->Canvas(), Traces.*sim::TraceTable[plot].Member);
}

// Each plot has its own handler because the wiring table needs one member function per row. The
// number passed on is one less than that in the name, so PaintBox6 paints plot 5.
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

bool TForm1::TFacts::Running() const {
    // Pausing counts as running, so a circuit held by a pause is not reported as stopped even when
    // the timer is off.
    return form_.Timer1->Enabled() || form_.paused_;
}
bool TForm1::TFacts::SlowMotion() const {
    // The button's colour is itself the record of the mode; code that recolours Panel3 also
    // changes this answer.
    return form_.Panel3->Color() != ui::clBtnFace;
}
std::string_view TForm1::TFacts::StartCaption() const {
    return form_.Panel2->Caption();
}
std::int16_t TForm1::TFacts::Value(TCircuitValue value) const {
    switch (value) {
    case TCircuitValue::R2:
        return form_.R2();
    case TCircuitValue::C2:
        return form_.C2();
    case TCircuitValue::R3:
        return form_.R3();
    case TCircuitValue::C1:
        return form_.C1();
    }
    return 0;
}
std::string_view TForm1::TFacts::TauReadout(THalfCircuit half) const {
    return (half == THalfCircuit::T2 ? form_.Label20 : form_.Label31)->Caption();
}
int TForm1::TFacts::Conducting() const {
    // The half whose transistor conducts is the one in the on state; none while stopped.
    if (!Running()) return 0;
    // Asked only while running, since Sim can still hold an on state after a stop. T1 is tested
    // first, and 0 is the answer when neither half is on.
    if (form_.Sim.StateT1 == sim::StateOn) return 1;
    if (form_.Sim.StateT2 == sim::StateOn) return 2;
    return 0;
}
std::optional<TShownControl> TForm1::TFacts::ControlOf(const ui::TControl& control) const {
    // Compares addresses, not names, so a control of another window with the same name does not
    // match. The other controls of this form give no value.
    const std::pair<const ui::TControl*, TShownControl> controls[] = {
        {form_.Panel2, TShownControl::StartStop}, {form_.UpDown2, TShownControl::R2},
        {form_.UpDown3, TShownControl::C2},       {form_.UpDown4, TShownControl::R3},
        {form_.UpDown5, TShownControl::C1},       {form_.Panel3, TShownControl::SlowMotion},
    };
    for (const auto& [c, shown] : controls)
        if (c == &control) return shown;
    return std::nullopt;
}
// In client pixels: the labels stand in Panel1, whose place in the window is its own.
ui::TRect TForm1::TFacts::TauReadoutBounds(THalfCircuit half) const {
    return (half == THalfCircuit::T2 ? form_.Label20 : form_.Label31)->ClientBounds();
}
TValueRange TForm1::TFacts::Range(TCircuitValue value) const {
    // The last branch serves C1. Limits and step are read from the control itself, so they follow
    // the design table that AddSpin applied.
    const ui::TUpDown* control = value == TCircuitValue::R2   ? form_.UpDown2
                                 : value == TCircuitValue::C2 ? form_.UpDown3
                                 : value == TCircuitValue::R3 ? form_.UpDown4
                                                              : form_.UpDown5;
    return {control->Min(), control->Max(), control->Increment()};
}

} // namespace app
