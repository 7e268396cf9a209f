// The main window of Astabilní obvod: TForm1 with its 99 controls and its timer, the six
// traces, the simulation state, the event handlers and the small operations that the tick,
// START, STOP and the parameter changes call.
#pragma once

#include "app/FormDesign.h"
#include "assets/Pictures.h"
#include "sim/Oscillator.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/UpDown.h"
#include "view/FlowStrips.h"
#include "view/Indicators.h"
#include "view/PlotScroll.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The readout R*C*ln 2 in seconds with one decimal and a decimal comma, e.g. "10,4 s".
std::string TauLn2Text(std::int16_t R, std::int16_t C);

class TForm1 : public ui::TForm, public sim::ITickSteps, public sim::IParameters {
public:
    static constexpr int DesignClientWidth = app::DesignClientWidth;
    static constexpr int DesignClientHeight = app::DesignClientHeight;

    TForm1();
    ~TForm1() override;

    // The simulation state and the six traces (TraceUC1 ... TraceUCE2).
    sim::TSimState Sim;
    sim::TTraces Traces;

    // The controls named by the design.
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

    // Every control in creation order (the z-order within each parent), and lookups by name.
    const std::vector<ui::TControl*>& AllControls() const { return creationOrder_; }
    ui::TControl* FindControl(std::string_view name) const;
    ui::TImage& Image(std::string_view name) const;
    ui::TLabel& Label(std::string_view name) const;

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

    // Operations on the traces.
    void ResetTraces();
    void ShiftTraces() override;
    void RepaintTraces() override;
    // How many of the plots' repaints moved their pixels instead of drawing the lines afresh.
    std::int64_t PlotsMoved() const { return plots_ ? plots_->Moves() : 0; }

    void Damage(const ui::TRect& clientRect) override;

    // Operations on the strips and the indicators.
    void ApplyFlowWidths() override;
    void ApplyFlowPhase() override;
    void ApplyDiagonalVisibility() override;
    void ShowFlowStrips(bool visible);
    void UpdateChargeIndicators() override;
    void UpdateTransistorHighlights() override;
    void UpdateMeterNeedles() override;
    void SetMeterNeedles(view::TNeedlePosition position);
    void ResetIndicators();
    void HidePolarityMarks();

    // The circuit values as the model reads them: the spin positions.
    std::int16_t R2() const override { return UpDown2->Position(); }
    std::int16_t C2() const override { return UpDown3->Position(); }
    std::int16_t R3() const override { return UpDown4->Position(); }
    std::int16_t C1() const override { return UpDown5->Position(); }

private:
    friend class TFormBuilder;
    // The start and stop sequences of Panel2Click, and the button's stopped look that a
    // parameter change shares with STOP.
    void StartRun();
    void StopRun();
    void ShowStoppedLook();
    // Draws plot number plot (0 for PaintBox1) of the plot table.
    void PaintPlot(std::size_t plot);
    // The handler shared by the four spin controls (value label and readout of one pair).
    void ParameterChanged(const ui::TUpDown& control, ui::TLabel& valueLabel,
                          ui::TLabel& readoutLabel, std::int16_t r, std::int16_t c);

    assets::TPictureSet pictures_;
    std::vector<std::unique_ptr<ui::TControl>> owned_;
    std::vector<ui::TControl*> creationOrder_;
    std::unique_ptr<ui::TTimer> timer1_;
    std::optional<view::TFlowStrips> strips_;
    std::optional<view::TIndicators> indicators_;
    std::optional<view::TPlotScroll> plots_;
};

} // namespace app
