/*
 * Collects pairs of font and text by walking the design tables and running through the states that
 * a caption can take. AddValues steps both spin controls of a half over their ranges to get the
 * values and readouts, looking up controls and labels by name. The other texts are captions,
 * notes, menu entries and picture lettering, each paired with the font of the place that shows it.
 * Nothing is kept between calls, and repeated pairs are not removed.
 */
#include "app/ShownTexts.h"

#include "app/FormDesign.h"
#include "app/Texts.h"
#include "assets/BackdropGeometry.h"
#include "assets/SchematicGeometry.h"

#include <array>
#include <string_view>

namespace app {
namespace {

// A resistor's spin control and a capacitor's, the labels of their values and the readout of
// their half.
struct THalfLabels {
    std::string_view R, C, RValue, CValue, Readout;
};
// The groups must match the labels that the form's UpDown handlers pass to ParameterChanged. All
// five names have one type, so a swapped pair would still compile.
constexpr std::array<THalfLabels, 2> kHalves{{
    {"UpDown2", "UpDown3", "Label22", "Label15", "Label20"},
    {"UpDown4", "UpDown5", "Label11", "Label26", "Label31"},
}};

// An unknown name gets the first label, so the names in kHalves must match the design table, which
// must not be empty.
const TLabelDesign& LabelNamed(std::string_view name) {
    for (const TLabelDesign& d : Panel1Labels()) {
        if (d.Name == name) return d;
    }
    return Panel1Labels().front();
}

const TSpinDesign& SpinNamed(std::string_view name) {
    for (const TSpinDesign& d : SpinControls()) {
        if (d.Name == name) return d;
    }
    return SpinControls().front();
}

// A readout depends on both values, so the loops nest: 3 resistor and 4 capacitor positions give 3
// + 12 + 4 = 19 entries. Each Increment must be positive or the loops would not end. Counting in
// int lets the step past Max go beyond 16 bits without wrapping.
void AddValues(const THalfLabels& half, std::vector<TShownText>& shown) {
    const TSpinDesign& r = SpinNamed(half.R);
    const TSpinDesign& c = SpinNamed(half.C);
    for (int rv = r.Min; rv <= r.Max; rv += r.Increment) {
        shown.push_back({LabelNamed(half.RValue).Font, std::to_string(rv)});
        for (int cv = c.Min; cv <= c.Max; cv += c.Increment)
            shown.push_back(
                {LabelNamed(half.Readout).Font,
                 TauLn2Text(static_cast<std::int16_t>(rv), static_cast<std::int16_t>(cv))});
    }
    for (int cv = c.Min; cv <= c.Max; cv += c.Increment)
        shown.push_back({LabelNamed(half.CValue).Font, std::to_string(cv)});
}

} // namespace

std::vector<TShownText> EveryShownText() {
    std::vector<TShownText> shown;
    for (const TLabelDesign& d : Panel1Labels())
        shown.push_back({d.Font, std::string(d.Caption)});
    for (const TTextId id : {TTextId::Start, TTextId::Stop, TTextId::SlowMotion})
        shown.push_back({ButtonFont(), std::string(Text(id))});
    shown.push_back({PausedNoteFont(), std::string(Text(TTextId::PausedNote))});
    for (const TTextId id :
         {TTextId::MenuPause, TTextId::MenuResume, TTextId::MenuStepForward, TTextId::MenuStepBack,
          TTextId::KeyPause, TTextId::KeyStepForward, TTextId::KeyStepBack, TTextId::MenuMeasure,
          TTextId::MenuMeasureEnd, TTextId::KeyMeasure, TTextId::MenuSavePicture,
          TTextId::MenuSaveData, TTextId::KeySavePicture, TTextId::KeySaveData})
        shown.push_back({MenuFont(), std::string(Text(id))});
    for (const TTextId id :
         {TTextId::MeasureDelta, TTextId::MeasureScale, TTextId::ConductedT1, TTextId::ConductedT2,
          TTextId::NotYet, TTextId::ModelFormula, TTextId::FormulaTail, TTextId::MeasureDigits})
        shown.push_back({MeasureFont(), std::string(Text(id))});
    // The note of saving: its words, and whatever the system says of the place or the reason,
    // in the characters that the note keeps (app/SaveNote.h), with "..." where it is cut.
    for (const bool failed : {false, true}) {
        // Both looks get all three texts, since the kept characters can appear in a place's name
        // as well as in a reason for failure.
        for (const TTextId id :
             {TTextId::SavedNote, TTextId::SaveFailed, TTextId::SaveNoteCharacters})
            shown.push_back({SaveNoteFont(failed), std::string(Text(id))});
    }
    for (const int cursor : {0, 1})
        shown.push_back({CursorValueFont(cursor), std::string(Text(TTextId::MeasureDigits))});
    for (const THalfLabels& half : kHalves)
        AddValues(half, shown);
    for (const assets::TLettering& l : assets::schematic::Lettering())
        shown.push_back({l.Font, std::string(l.Text)});
    for (const assets::backdrop::TPlotAxes& plot : assets::backdrop::Plots()) {
        for (const assets::TLettering* l : {&plot.Time, &plot.Quantity, &plot.Index})
            shown.push_back({l->Font, std::string(l->Text)});
    }
    return shown;
}

} // namespace app
