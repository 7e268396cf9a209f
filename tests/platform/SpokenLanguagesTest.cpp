// What a screen reader says in each language: the units' forms after a number, the names,
// descriptions and notices of both screen readers' objects, and the follower's status in the
// window's language.
#include "app/SpokenTexts.h"
#include "app/astabilni_obvod.h"
#include "platform/common/AccessibleText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using app::TLanguage;
using app::TSpokenUnit;

// Czech and Slovak count 1, 2 to 4, and 0 or 5 and more (12 and 22 too) in three forms, and
// put a decimal number with the genitive singular; English has the singular for 1 alone.
TEST(SpokenLanguages, UnitsAfterNumbers) {
    // Number is text because the form depends on how the number is written: in English "1" takes
    // "second" but "1.0" takes "seconds", which a numeric value could not tell apart.
    struct TCase {
        TLanguage Language;
        TSpokenUnit Unit;
        std::string_view Number;
        std::string_view Expected;
    };
    // The rows sit at the borders of the rules. 14 and 22 end in a digit from 2 to 4 yet take the
    // form for many, so a rule that looked at the last digit alone would fail here. "-1,4" shows
    // that a sign does not disturb the decimal rule. For seconds the form after 2 to 4 and the one
    // after a decimal number are the same word, "sekundy".
    constexpr TCase cases[] = {
        {TLanguage::Czech, TSpokenUnit::Kilohm, "1", "kiloohm"},
        {TLanguage::Czech, TSpokenUnit::Kilohm, "2", "kiloohmy"},
        {TLanguage::Czech, TSpokenUnit::Kilohm, "4", "kiloohmy"},
        {TLanguage::Czech, TSpokenUnit::Kilohm, "0", "kiloohmů"},
        {TLanguage::Czech, TSpokenUnit::Kilohm, "12", "kiloohmů"},
        {TLanguage::Czech, TSpokenUnit::Microfarad, "22", "mikrofaradů"},
        {TLanguage::Czech, TSpokenUnit::Microfarad, "50", "mikrofaradů"},
        {TLanguage::Czech, TSpokenUnit::Second, "5", "sekund"},
        {TLanguage::Czech, TSpokenUnit::Second, "3", "sekundy"},
        {TLanguage::Czech, TSpokenUnit::Second, "10,4", "sekundy"},
        {TLanguage::Czech, TSpokenUnit::Second, "-1,4", "sekundy"},
        {TLanguage::Slovak, TSpokenUnit::Kilohm, "1", "kiloohm"},
        {TLanguage::Slovak, TSpokenUnit::Kilohm, "3", "kiloohmy"},
        {TLanguage::Slovak, TSpokenUnit::Kilohm, "300", "kiloohmov"},
        {TLanguage::Slovak, TSpokenUnit::Microfarad, "14", "mikrofaradov"},
        {TLanguage::Slovak, TSpokenUnit::Microfarad, "2", "mikrofarady"},
        {TLanguage::Slovak, TSpokenUnit::Second, "1", "sekunda"},
        {TLanguage::Slovak, TSpokenUnit::Second, "5", "sekúnd"},
        {TLanguage::Slovak, TSpokenUnit::Second, "6,9", "sekundy"},
        {TLanguage::English, TSpokenUnit::Kilohm, "1", "kilohm"},
        {TLanguage::English, TSpokenUnit::Kilohm, "2", "kilohms"},
        {TLanguage::English, TSpokenUnit::Microfarad, "0", "microfarads"},
        {TLanguage::English, TSpokenUnit::Second, "1", "second"},
        {TLanguage::English, TSpokenUnit::Second, "10.4", "seconds"},
        {TLanguage::English, TSpokenUnit::Second, "1.0", "seconds"},
    };
    for (const TCase& c : cases) {
        // The language code and the number go into the message because all the rows share this one
        // check.
        EXPECT_EQ(app::UnitAfter(c.Number, c.Unit, c.Language), c.Expected)
            << app::LanguageCode(c.Language) << " " << c.Number;
    }
}

// The Linux objects' texts, in every language.
TEST(SpokenLanguages, LinuxTexts) {
    // Lowest value, highest value and step, which the descriptions below repeat as "100 to 500
    // kilohms in steps of 100".
    const app::TValueRange r2{100, 500, 100};
    struct TCase {
        TLanguage Language;
        std::string_view Name, Description, Value, Readout, Run, Stop, First, Switched;
    };
    const TCase cases[] = {
        {TLanguage::Czech, "Odpor R2", "Polovina s tranzistorem T2, 100 až 500 kiloohmů po 100",
         "300 kiloohmů", "R2 krát C2 krát logaritmus dvou je 10,4 sekundy", "Obvod běží.",
         "Obvod je zastavený.", "Vede T2, T1 je zavřený.", "Přepnul: vede T1, T2 je zavřený."},
        {TLanguage::Slovak, "Odpor R2", "Polovica s tranzistorom T2, 100 až 500 kiloohmov po 100",
         "300 kiloohmov", "R2 krát C2 krát logaritmus dvoch je 10,4 sekundy", "Obvod beží.",
         "Obvod je zastavený.", "Vedie T2, T1 je zatvorený.",
         "Prepnutie: vedie T1, T2 je zatvorený."},
        {TLanguage::English, "Resistor R2",
         "The half with transistor T2, 100 to 500 kilohms in steps of 100", "300 kilohms",
         "R2 times C2 times the natural log of two is 10.4 seconds", "The circuit is running.",
         "The circuit is stopped.", "T2 conducts, T1 is off.", "Switched: T1 conducts, T2 is off."},
    };
    for (const TCase& c : cases) {
        // Adds the language to any failure in this round of the loop, so the checks below need no
        // message of their own.
        SCOPED_TRACE(std::string(app::LanguageCode(c.Language)));
        // The readout goes in as the window would show it, with a decimal comma in Czech and
        // Slovak and a point in English. The expected sentence keeps that mark and only spells out
        // the unit.
        const bool english = c.Language == TLanguage::English;
        EXPECT_EQ(app::ControlName(app::TShownControl::R2, c.Language), c.Name);
        EXPECT_EQ(app::ControlDescription(app::TShownControl::R2, r2, c.Language), c.Description);
        EXPECT_EQ(app::ValueText(app::TCircuitValue::R2, 300, c.Language), c.Value);
        EXPECT_EQ(
            app::ReadoutName(app::THalfCircuit::T2, english ? "10.4 s" : "10,4 s", c.Language),
            c.Readout);
        EXPECT_EQ(app::RunNotice(true, c.Language), c.Run);
        EXPECT_EQ(app::RunNotice(false, c.Language), c.Stop);
        // The first argument is the transistor that conducts, the second whether this is a
        // switching. So (2, false) gives the plain state of T2 conducting, and (1, true) puts the
        // word for a switching before the state of T1 conducting.
        EXPECT_EQ(app::SwitchNotice(2, false, c.Language), c.First);
        EXPECT_EQ(app::SwitchNotice(1, true, c.Language), c.Switched);
        // The Windows status says the same sentences of a switching and of a run.
        const app::TStatusSentences& status = app::StatusSentences(c.Language);
        // The array counts from 0 and the transistors from 1, so T1's sentence is at index 0 and
        // T2's at index 1. T2's has no literal in the table: it is only checked to agree with
        // SwitchNotice.
        EXPECT_EQ(status.Switched[0], c.Switched);
        EXPECT_EQ(status.Switched[1], app::SwitchNotice(2, true, c.Language));
        EXPECT_EQ(status.Running, c.Run);
    }
}

// The same click serves both ways: the first call in a test starts the circuit and the next one
// stops it.
void Start(app::TForm1& form) { // a click on START/STOP
    form.PressAt(56, 20);
    form.ReleaseAt(56, 20);
}

// The Windows objects follow the window's language, also when it changes while they live.
TEST(SpokenLanguages, WindowsTextsFollowTheWindow) {
    app::TForm1 form;
    // Taken once and kept by reference through the whole test, so the later checks also show that
    // the facts follow each change of language and each click without being fetched again.
    const app::IShownFacts& facts = form.Facts();
    form.SetLanguage(TLanguage::Slovak);
    platform::TAccessibleFollower follower(form, facts);
    EXPECT_EQ(follower.Status(), "Obvod stojí; spustí ho tlačidlo ŠTART.");
    EXPECT_EQ(platform::ControlName(app::TShownControl::StartStop, facts), "ŠTART");
    EXPECT_EQ(platform::ControlName(app::TShownControl::SlowMotion, facts), "Spomalenie");
    EXPECT_EQ(platform::ControlName(app::TShownControl::C2, facts), "Kondenzátor C2");
    EXPECT_EQ(platform::ControlDescription(app::TShownControl::C1, facts),
              "Väzbový kondenzátor pri báze tranzistora T1; šípky hore a dole ho menia.");
    EXPECT_EQ(platform::SpokenValue(app::TCircuitValue::C1, 50, facts.Language()),
              "50 mikrofaradov");
    // The start is made through the form alone; the follower learns of it in the Follow call, and
    // the status is read after that.
    Start(form);
    EXPECT_TRUE(follower.Follow().Announce);
    EXPECT_EQ(follower.Status(), "Obvod beží, vedie tranzistor T1.");

    // The readouts now read "10.4 s": a new language, not a new value, and nothing is said.
    form.SetLanguage(TLanguage::English);
    // The start was already reported by the Follow call above, so whatever this call reports comes
    // from the change of language alone.
    const platform::TAccessibleFollower::TChanges changes = follower.Follow();
    EXPECT_TRUE(changes.Language);
    EXPECT_TRUE(changes.Readouts[0]);
    EXPECT_FALSE(changes.Announce);
    // The circuit still runs, so the button is named after what a click would do now, and its
    // description says the same.
    EXPECT_EQ(platform::ControlName(app::TShownControl::StartStop, facts), "STOP");
    EXPECT_EQ(platform::ControlDescription(app::TShownControl::StartStop, facts),
              "Stops the circuit.");
    EXPECT_EQ(platform::ControlName(app::TShownControl::R3, facts), "Resistor R3");
    // The unit is spelled out from the shown "10.4 s", and the form is plural because the number
    // is a decimal one.
    EXPECT_EQ(platform::SpokenReadout(facts.TauReadout(app::THalfCircuit::T2), facts.Language()),
              "10.4 seconds");
    // Readouts are numbered from 0 here, so 1 is the one for T2.
    EXPECT_EQ(platform::ReadoutName(1, facts.Language()), "T2 conduction time from the formula");
    Start(form);
    EXPECT_TRUE(follower.Follow().Announce);
    // After a run the status says that the circuit has stopped; the sentence at the top of the
    // test, before any start, is a different one that names the button to press.
    EXPECT_EQ(follower.Status(), "The circuit has stopped.");
}

} // namespace
