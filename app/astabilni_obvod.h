// The main window of Astabilní obvod: TForm1 with its 99 controls and its timer, the model's
// state and six traces, the display that shows them, and the event handlers. A tick is the
// model's whole tick in sim/ and then the display's ShowTick in view/; the handlers of START,
// STOP and the spin controls change the model and tell the display what to show.
#pragma once

#include "app/FormDesign.h"
#include "app/Moment.h"
#include "app/RunHistory.h"
#include "app/Saving.h"
#include "app/ShownFacts.h"
#include "app/Texts.h"
#include "assets/Pictures.h"
#include "sim/Conduction.h"
#include "sim/Oscillator.h"
#include "ui/ContextMenu.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/UpDown.h"
#include "view/CircuitDisplay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class TForm1 : public ui::TForm {
public:
    static constexpr int DesignClientWidth = app::DesignClientWidth;
    static constexpr int DesignClientHeight = app::DesignClientHeight;

    TForm1();
    ~TForm1() override;

    // The simulation state and the six traces (TraceUC1 ... TraceUCE2).
    sim::TSimState Sim;
    sim::TTraces Traces;

    // The controls named by the design, bound when the design tables build the form.
    ui::TPanel* Panel4 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TPanel* Panel3 = nullptr;
    ui::TUpDown* UpDown2 = nullptr;
    ui::TUpDown* UpDown3 = nullptr;
    ui::TUpDown* UpDown4 = nullptr;
    ui::TUpDown* UpDown5 = nullptr;
    ui::TTimer* Timer1 = nullptr;
    ui::TPaintBox* PaintBox1 = nullptr;
    ui::TPaintBox* PaintBox2 = nullptr;
    ui::TPaintBox* PaintBox3 = nullptr;
    ui::TPaintBox* PaintBox4 = nullptr;
    ui::TPaintBox* PaintBox5 = nullptr;
    ui::TPaintBox* PaintBox6 = nullptr;
    // The values of R2, C2, R3 and C1 and the readouts of T2's and T1's halves.
    ui::TLabel* Label22 = nullptr;
    ui::TLabel* Label15 = nullptr;
    ui::TLabel* Label11 = nullptr;
    ui::TLabel* Label26 = nullptr;
    ui::TLabel* Label20 = nullptr;
    ui::TLabel* Label31 = nullptr;

    // Every control in creation order (the z-order within each parent), and lookups by name
    // for tests and tools.
    const std::vector<ui::TControl*>& AllControls() const { return creationOrder_; }
    ui::TControl* FindControl(std::string_view name) const;
    ui::TImage& Image(std::string_view name) const;
    ui::TLabel& Label(std::string_view name) const;

    // What the window shows, for the platforms.
    const IShownFacts& Facts() const { return facts_; }

    // Event handlers.
    void FormCreate(ui::TObject* Sender);
    void Timer1Timer(ui::TObject* Sender);
    void Panel2Click(ui::TObject* Sender);
    void Panel3Click(ui::TObject* Sender);
    void UpDown2Click(ui::TObject* Sender, ui::TUDBtnType Button);
    void UpDown3Click(ui::TObject* Sender, ui::TUDBtnType Button);
    void UpDown4Click(ui::TObject* Sender, ui::TUDBtnType Button);
    void UpDown5Click(ui::TObject* Sender, ui::TUDBtnType Button);
    void PaintBox1Paint(ui::TObject* Sender);
    void PaintBox2Paint(ui::TObject* Sender);
    void PaintBox3Paint(ui::TObject* Sender);
    void PaintBox4Paint(ui::TObject* Sender);
    void PaintBox5Paint(ui::TObject* Sender);
    void PaintBox6Paint(ui::TObject* Sender);

    // The moment the frame shows, and a moment of a run shown again as its tick showed it (an
    // event of its own: the frame is composed when it returns, with the rectangle that changed).
    TMoment Moment() const { return {Sim, Traces, display_->Memory(), conduction_}; }
    ui::TRect ShowMoment(const TMoment& moment);

    // Pausing and stepping, by the keys and the context menu: each acts only where it can (a
    // pause only while the circuit runs, a step only while paused, a step back only as far as
    // the history reaches) and says whether it did; each is an event of its own. A pause stops
    // the clock and leaves the picture as it is; resuming goes on with the run tick for tick.
    bool Paused() const { return paused_; }
    // Whether the window has been paused since it was built: the state's text tells the pause
    // only from then on.
    bool PauseUsed() const { return pauseUsed_; }
    // The ticks that can be stepped back from the moment shown (none while stopped).
    int StepsBack() const;
    // The tick of the run that the window shows, counted from its START.
    std::int64_t TickShown() const { return conduction_.Tick; }
    // The transistors' last complete conducting times in ticks (-1: none yet in this run).
    const sim::TConduction& Conduction() const { return conduction_; }
    bool Pause();
    bool Resume();
    bool TogglePause();
    bool StepForward();
    bool StepBack();
    // The measuring mode: two cursors across the six plots (at points 1 to 280 of the traces),
    // the time between them, the scale of the time axes, the traces' values at the cursors in
    // units of the supply voltage, the transistors' last conducting times and the model's
    // formula for them. Each call is an event of its own; the frame is the design's again once
    // the mode is off.
    bool Measuring() const { return measuring_; }
    bool MeasureUsed() const { return measureUsed_; }
    void SetMeasuring(bool on);
    // false for a cursor other than 0 or 1 or a point outside 1 to 280.
    bool MoveCursor(int cursor, int point);
    int Cursor(int cursor) const { return cursors_[static_cast<std::size_t>(cursor)]; }
    // The time between the cursors in tenths of a second.
    int DeltaTenths() const;

    // Keeping a picture of the window (as it shows it now) and the traces' data (app::TracesCsv)
    // where the platform's saver puts them; nullptr, the default, offers neither, in the menu
    // or by Ctrl+S and Ctrl+E. The saver must outlive the form or be set to nullptr first.
    void SetSaver(ISaver* saver) { saver_ = saver; }
    ISaver* Saver() const { return saver_; }
    // Each asks the saver and shows its outcome for a few seconds (none if the user cancelled);
    // true when it was saved. Each is an event of its own.
    bool SavePicture();
    bool SaveData();
    const ui::TLabel& SaveNote() const { return saveNote_; }

    // Opens the context menu at (x, y) of the client area.
    void OpenMenu(int x, int y);
    const ui::TContextMenu& Menu() const { return menu_; }
    const ui::TLabel& PausedNote() const { return pausedNote_; }

    // How many of the plots' repaints moved their pixels instead of drawing the lines afresh.
    std::int64_t PlotsMoved() const { return display_ ? display_->PlotsMoved() : 0; }

    void Damage(const ui::TRect& clientRect) override;

    // The circuit values as the model reads them: the spin positions.
    std::int16_t R2() const { return UpDown2->Position(); }
    std::int16_t C2() const { return UpDown3->Position(); }
    std::int16_t R3() const { return UpDown4->Position(); }
    std::int16_t C1() const { return UpDown5->Position(); }

protected:
    bool FormKeyDown(const ui::TKeyStroke& stroke) override;
    bool InterceptPress(int x, int y) override;
    void InterceptedMove(int x, int y) override;
    void ContextMenuAt(int x, int y) override;

private:
    friend class TFormBuilder;
    class TFacts final : public IShownFacts {
    public:
        explicit TFacts(const TForm1& form) : form_(form) {}
        bool Running() const override;
        bool SlowMotion() const override;
        std::string_view StartCaption() const override;
        std::int16_t Value(TCircuitValue value) const override;
        std::string_view TauReadout(THalfCircuit half) const override;
        int Conducting() const override;
        std::optional<TShownControl> ControlOf(const ui::TControl& control) const override;
        ui::TRect TauReadoutBounds(THalfCircuit half) const override;
        TValueRange Range(TCircuitValue value) const override;
        std::int32_t ConductingTicks() const override;
        std::int32_t LastConductingTicks(THalfCircuit half) const override;
        THalfShown Shown(THalfCircuit half) const override;

    private:
        const TForm1& form_;
    };

    // The start and stop sequences of Panel2Click, and the button's stopped look that a
    // parameter change shares with STOP.
    void StartRun();
    void StopRun();
    void ShowStoppedLook();
    // One tick of the model, shown and kept in the history.
    void Tick();
    void ShowMeasure();
    bool MeasureKey(const ui::TKeyStroke& stroke);
    void EndPause();
    bool SaveKey(const ui::TKeyStroke& stroke);
    void AddSaveEntries(std::vector<ui::TContextMenu::TEntry>& entries);
    bool ShowSaveOutcome(const TSaveOutcome& outcome);
    void HideSaveNote();
    void MakeSaveNote();
    // Draws plot number plot (0 for PaintBox1): the trace of that row of sim::TraceTable.
    void PaintPlot(std::size_t plot);
    ui::TPaintBox* PlotBox(std::size_t plot) const;
    // The handler shared by the four spin controls (value label and readout of one pair).
    void ParameterChanged(const ui::TUpDown& control, ui::TLabel& valueLabel,
                          ui::TLabel& readoutLabel, std::int16_t r, std::int16_t c);

    assets::TPictureSet pictures_;
    std::vector<std::unique_ptr<ui::TControl>> owned_;
    std::vector<ui::TControl*> creationOrder_;
    // The pictures and labels by their design names, as the tables made them.
    std::vector<std::pair<std::string_view, ui::TImage*>> images_;
    std::vector<std::pair<std::string_view, ui::TLabel*>> labels_;
    std::unique_ptr<ui::TTimer> timer1_;
    std::optional<view::TCircuitDisplay> display_;
    TFacts facts_{*this};
    // The lesson's additions: not controls of the design, so not among AllControls().
    TRunHistory history_;
    ui::TLabel pausedNote_{"PausedNote"};
    ui::TContextMenu menu_{"ContextMenu"};
    std::vector<std::unique_ptr<ui::TControl>> lessonControls_;
    std::array<ui::TImage*, 2> cursorLines_{};
    ui::TLabel* measureDelta_ = nullptr;
    ui::TLabel* measureScale_ = nullptr;
    ui::TLabel* measureTimes_ = nullptr;
    // The values at the cursors: plot by plot, cursor 1's and cursor 2's.
    std::array<ui::TLabel*, 2 * sim::TraceCount> cursorValues_{};
    std::array<int, 2> cursors_{140, 280};
    // The cursor that a press on the plots took, which moves with the pointer until release.
    int dragged_ = 0;
    bool measuring_ = false;
    bool measureUsed_ = false;
    bool paused_ = false;
    bool pauseUsed_ = false;
    ISaver* saver_ = nullptr;
    ui::TLabel saveNote_{"SaveNote"};
    std::unique_ptr<ui::TTimer> saveNoteTimer_;
    sim::TConduction conduction_;
};

} // namespace app
