// Every text the window can ever show, in each of its languages (the lettering of its pictures, the
// captions of its labels and buttons in every state, every value and readout of the parameters) has
// each of its glyphs in the embedded face that draws it. The build cuts the fonts down to the
// characters the program shows, so a caption or a readout that gains a character the cut fonts lack
// would show an empty box.
#include "FormDriving.h"

#include "app/ShownTexts.h"
#include "app/astabilni_obvod.h"
#include "assets/BackdropGeometry.h"
#include "assets/SchematicGeometry.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using tools::ClickArrow;
using tools::ClickOn;
using tools::TArrow;

struct TShownText {
    ui::TFont Font;
    std::string Text;
    bool operator<(const TShownText& o) const {
        const auto key = [](const TShownText& t) {
            return std::tuple(static_cast<int>(t.Font.Name), t.Font.Height, t.Font.Bold,
                              t.Font.Italic, static_cast<int>(t.Font.Charset), t.Text);
        };
        return key(*this) < key(o);
    }
};

// The captions of every label and panel as the window shows them now.
void CollectCaptions(const app::TForm1& form, std::set<TShownText>& shown) {
    for (const ui::TControl* c : form.AllControls()) {
        if (const auto* label = dynamic_cast<const ui::TLabel*>(c))
            shown.insert({label->Font(), label->Caption()});
        else if (const auto* panel = dynamic_cast<const ui::TPanel*>(c))
            shown.insert({panel->Font(), panel->Caption()});
    }
}

// Steps a spin control down to the end of its range, as a user would.
void ToBottom(app::TForm1& form, const ui::TUpDown& spin) {
    for (int clicks = 0; clicks < 100; ++clicks) {
        const auto before = spin.Position();
        ClickArrow(form, spin, TArrow::Down);
        if (spin.Position() == before) return;
    }
    FAIL() << spin.Name() << " never reaches the bottom of its range";
}

// One step up; false at the top of the range.
bool StepUp(app::TForm1& form, const ui::TUpDown& spin) {
    const auto before = spin.Position();
    ClickArrow(form, spin, TArrow::Up);
    return spin.Position() != before;
}

// Every position of the resistor's spin control against every position of the capacitor's:
// each value label and each readout of the pair.
void SweepPair(app::TForm1& form, const ui::TUpDown& r, const ui::TUpDown& c,
               std::set<TShownText>& shown) {
    ToBottom(form, r);
    do {
        ToBottom(form, c);
        do {
            CollectCaptions(form, shown);
        } while (StepUp(form, c));
    } while (StepUp(form, r));
}

void CollectLettering(std::set<TShownText>& shown) {
    for (const assets::TLettering& l : assets::schematic::Lettering())
        shown.insert({l.Font, std::string(l.Text)});
    for (const assets::backdrop::TPlotAxes& plot : assets::backdrop::Plots()) {
        for (const assets::TLettering* l : {&plot.Time, &plot.Quantity, &plot.Index})
            shown.insert({l->Font, std::string(l->Text)});
    }
}

// In each language: Czech as the window starts, then Slovak and English.
std::set<TShownText> EveryShownText() {
    std::set<TShownText> shown;
    CollectLettering(shown);
    for (const app::TLanguage language : app::Languages) {
        app::TForm1 form;
        if (language != app::TLanguage::Czech) form.SetLanguage(language);
        CollectCaptions(form, shown);
        // Running and in slow motion: the buttons' captions.
        ClickOn(form, *form.Panel2);
        ClickOn(form, *form.Panel3);
        CollectCaptions(form, shown);
        SweepPair(form, *form.UpDown2, *form.UpDown3, shown);
        SweepPair(form, *form.UpDown4, *form.UpDown5, shown);
    }
    return shown;
}

TEST(ShownTextGlyphs, EveryTextTheWindowCanShowHasItsGlyphs) {
    const std::set<TShownText> shown = EveryShownText();
    // The sweep reached the far corners of both pairs, the running button and the pictures.
    std::set<std::string> texts;
    for (const TShownText& t : shown)
        texts.insert(t.Text);
    for (const char* expected : {"STOP", "Zpomalení", "1,4 s", "34,7 s", "100", "500", "20", "out",
                                 "be1", "ŠTART", "Spomalenie", "Slow motion", "34.7 s"})
        EXPECT_TRUE(texts.count(expected)) << "never shown: " << expected;

    for (const TShownText& t : shown) {
        for (char32_t c : ui::ShownCodepoints(t.Font, t.Text))
            EXPECT_TRUE(ui::HasGlyph(t.Font, c))
                << ui::FaceName(t.Font) << " lacks U+" << std::hex << static_cast<int>(c) << " '"
                << ui::Utf8(c) << "' of \"" << t.Text << "\"";
    }
}

TEST(ShownTextGlyphs, TheBuildsListHasEveryTextTheWindowShows) {
    // The fonts are cut to the characters of app::EveryShownText(), made from the tables; the
    // window driven through every state must show nothing that the list lacks.
    std::set<TShownText> listed;
    for (const app::TShownText& t : app::EveryShownText())
        listed.insert({t.Font, t.Text});
    for (const TShownText& t : EveryShownText()) {
        if (t.Text.empty()) continue; // the panels without a caption show no character
        EXPECT_TRUE(listed.count(t))
            << "not in the build's list: \"" << t.Text << "\" in " << ui::FaceName(t.Font);
    }
}

} // namespace
