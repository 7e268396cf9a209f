// Saving from the window: the menu's entries and the keys where a saver is set (and nowhere
// else), what the saver is asked for, the note of the outcome, which fits beside the plots in
// the glyphs that its face keeps and goes after five seconds of the form's clock, leaving the
// design's frame; and dragging a measuring cursor.
#include "FormDriving.h"

#include "app/SaveNote.h"
#include "app/TracesCsv.h"
#include "app/astabilni_obvod.h"
#include "ui/FontFaces.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using TState = app::TSaveOutcome::TState;

// Answers with the outcome it is given and keeps what it was asked to save: the frame the
// window showed at the moment of the picture, and the data.
class TFakeSaver final : public app::ISaver {
public:
    explicit TFakeSaver(const app::TForm1& form) : form_(form) {}
    app::TSaveOutcome SavePicture() override {
        pictures.push_back(form_.Frame());
        return outcome;
    }
    app::TSaveOutcome SaveData(std::string_view csv) override {
        data.emplace_back(csv);
        return outcome;
    }
    app::TSaveOutcome outcome{TState::Saved, "/home/jana/Obrázky/obvod.png", {}};
    std::vector<ui::TBitmap> pictures;
    std::vector<std::string> data;

private:
    const app::TForm1& form_;
};

void StartAndRun(app::TForm1& form, int ticks) {
    tools::ClickOn(form, *form.Panel2);
    form.AdvanceClock(static_cast<std::int64_t>(ticks) * app::TickInterval);
}

std::vector<std::string> EntryCaptions(const app::TForm1& form) {
    std::vector<std::string> captions;
    for (const auto& e : form.Menu().Entries())
        captions.push_back(e.Caption + " " + e.Shortcut);
    return captions;
}

TEST(Save, TheMenuAndTheKeysOfferItOnlyWhereASaverIsSet) {
    app::TForm1 form;
    StartAndRun(form, 20);
    form.OpenMenu(300, 440);
    EXPECT_EQ(form.Menu().Entries().size(), 4u);
    form.PressKey({ui::TKey::Escape});
    const ui::TBitmap before = form.Frame();
    form.PressKey({ui::TKey::S, false, true});
    form.PressKey({ui::TKey::E, false, true});
    EXPECT_FALSE(form.SavePicture());
    EXPECT_FALSE(form.SaveData());
    EXPECT_TRUE(form.Frame() == before);

    TFakeSaver saver(form);
    form.SetSaver(&saver);
    form.OpenMenu(300, 440);
    const std::vector<std::string> captions = EntryCaptions(form);
    ASSERT_EQ(captions.size(), 6u);
    EXPECT_EQ(captions[4], "Uložit obrázek Ctrl+S");
    EXPECT_EQ(captions[5], "Uložit data Ctrl+E");
    // Up from the first entry marks the last: the data.
    form.PressKey({ui::TKey::Up});
    form.PressKey({ui::TKey::Return});
    ASSERT_EQ(saver.data.size(), 1u);
    EXPECT_EQ(saver.data[0], app::TracesCsv(form.Traces));
    form.OpenMenu(300, 440);
    form.PressKey({ui::TKey::Up});
    form.PressKey({ui::TKey::Up});
    form.PressKey({ui::TKey::Return});
    EXPECT_EQ(saver.pictures.size(), 1u);
    // The keys; Shift with them is not theirs, nor the letters alone.
    form.PressKey({ui::TKey::S, false, true});
    form.PressKey({ui::TKey::E, false, true});
    form.PressKey({ui::TKey::S, true, true});
    form.PressKey({ui::TKey::E});
    EXPECT_EQ(saver.pictures.size(), 2u);
    EXPECT_EQ(saver.data.size(), 2u);
    form.SetSaver(nullptr);
}

TEST(Save, ThePictureIsTheWindowWithoutTheMenuOrAnEarlierNote) {
    app::TForm1 form, plain;
    StartAndRun(form, 30);
    StartAndRun(plain, 30);
    TFakeSaver saver(form);
    form.SetSaver(&saver);
    form.PressKey({ui::TKey::S, false, true});
    ASSERT_TRUE(form.SaveNote().Visible());
    form.OpenMenu(300, 440);
    form.PressKey({ui::TKey::Up});
    form.PressKey({ui::TKey::Up});
    form.PressKey({ui::TKey::Return});
    ASSERT_EQ(saver.pictures.size(), 2u);
    EXPECT_TRUE(saver.pictures[0] == plain.Frame());
    EXPECT_TRUE(saver.pictures[1] == plain.Frame());
    form.SetSaver(nullptr);
}

TEST(Save, TheNoteSaysHowItWentAndGoesAfterFiveSeconds) {
    struct TCase {
        const char* Name;
        app::TSaveOutcome Outcome;
        const char* Note; // empty: none
        bool Red;
    };
    const TCase cases[] = {
        {"saved",
         {TState::Saved, "/home/jana/Obrázky/astabilni-obvod-2026-12-19-10-15-00.png", {}},
         "Uloženo: Obrázky/astabilni-obvod-2026-12-19-10-15-00.png",
         false},
        {"saved on Windows",
         {TState::Saved, "C:\\Users\\jana\\Documents\\obvod.csv", {}},
         "Uloženo: Documents\\obvod.csv",
         false},
        {"a download", {TState::Saved, "obvod.csv", {}}, "Uloženo: obvod.csv", false},
        {"failed", {TState::Failed, {}, "disk je plný"}, "Nelze uložit: disk je plný", true},
        {"cancelled", {TState::Cancelled, {}, {}}, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Paused, so that only the note changes the frame.
        app::TForm1 form, plain;
        StartAndRun(form, 20);
        StartAndRun(plain, 20);
        form.Pause();
        plain.Pause();
        TFakeSaver saver(form);
        saver.outcome = c.Outcome;
        form.SetSaver(&saver);
        EXPECT_EQ(form.SaveData(), c.Outcome.State == TState::Saved);
        const ui::TLabel& note = form.SaveNote();
        const bool shown = *c.Note != '\0';
        EXPECT_EQ(note.Visible(), shown);
        EXPECT_EQ(form.Frame() == plain.Frame(), !shown);
        if (shown) {
            EXPECT_EQ(note.Caption(), c.Note);
            EXPECT_EQ(note.Font().Color, c.Red ? ui::clRed : ui::clBlack);
            // In the white gap between the schematic and the plots.
            EXPECT_EQ(note.Left(), app::SaveNoteLeft);
            EXPECT_EQ(note.Top(), app::SaveNoteTop);
            EXPECT_LE(note.Top() + note.Height(), app::PlotsTop);
            EXPECT_LE(note.Left() + note.Width(), app::SaveNoteRight);
        }
        form.AdvanceClock(app::SaveNoteMilliseconds - 1);
        plain.AdvanceClock(app::SaveNoteMilliseconds - 1);
        EXPECT_EQ(note.Visible(), shown);
        form.AdvanceClock(1);
        plain.AdvanceClock(1);
        EXPECT_FALSE(note.Visible());
        EXPECT_TRUE(form.Frame() == plain.Frame()) << "the design's frame again";
        form.SetSaver(nullptr);
    }
}

TEST(Save, ASecondSaveShowsItsOwnNoteForFiveSecondsFromThen) {
    app::TForm1 form, plain;
    StartAndRun(form, 20);
    StartAndRun(plain, 20);
    TFakeSaver saver(form);
    form.SetSaver(&saver);
    form.SavePicture();
    form.AdvanceClock(3000);
    plain.AdvanceClock(3000);
    saver.outcome = {TState::Failed, {}, "do složky nelze zapisovat"};
    EXPECT_FALSE(form.SavePicture());
    EXPECT_EQ(form.SaveNote().Caption(), "Nelze uložit: do složky nelze zapisovat");
    form.AdvanceClock(app::SaveNoteMilliseconds - 1);
    plain.AdvanceClock(app::SaveNoteMilliseconds - 1);
    EXPECT_TRUE(form.SaveNote().Visible());
    form.AdvanceClock(1);
    plain.AdvanceClock(1);
    EXPECT_FALSE(form.SaveNote().Visible());
    EXPECT_TRUE(form.Frame() == plain.Frame());
    form.SetSaver(nullptr);
}

// A place or a reason in any characters shows in the face's glyphs, and fits: the folder
// goes first, then the name's end.
TEST(Save, TheNoteShowsAnyPlaceInItsGlyphsAndFitsBesideThePlots) {
    struct TCase {
        app::TSaveOutcome Outcome;
        const char* Note;
    };
    const std::string longName(200, 'x');
    const TCase cases[] = {
        {{TState::Saved, "/home/ученик/Картинки/obvod.png", {}},
         "Uloženo: ????????"
         "/obvod.png"},
        {{TState::Saved, "/home/j/Bilder/Größe 😀.png", {}}, "Uloženo: Bilder/Gr??e ?.png"},
        {{TState::Saved, "/home/j/Obrázky/bad\xff\xc3.png", {}}, "Uloženo: Obrázky/bad??.png"},
        {{TState::Saved, "/a/" + std::string(60, 'y') + "/obvod.png", {}}, "Uloženo: obvod.png"},
        {{TState::Failed, {}, "Input/output error ⚠"}, "Nelze uložit: Input/output error ?"},
    };
    const int width = app::SaveNoteRight - app::SaveNoteLeft;
    for (const TCase& c : cases)
        EXPECT_EQ(app::SaveNoteText(c.Outcome, width), c.Note);
    const std::string cut = app::SaveNoteText({TState::Saved, "/a/" + longName, {}}, width);
    EXPECT_TRUE(cut.starts_with("Uloženo: xxx") && cut.ends_with("x...")) << cut;
    EXPECT_LE(ui::MeasureText(app::SaveNoteFont(false), cut).Width, width);
    // Every character the note may show, in both of its colours' fonts.
    for (bool failed : {false, true}) {
        const ui::TFont font = app::SaveNoteFont(failed);
        for (const std::string& text : {cut, app::SaveNoteText(cases[1].Outcome, width),
                                        std::string(app::Text(app::TTextId::SaveNoteCharacters))}) {
            for (char32_t ch : ui::ShownCodepoints(font, text))
                EXPECT_TRUE(ui::HasGlyph(font, ch))
                    << ui::FaceName(font) << " lacks U+" << std::hex << static_cast<int>(ch);
        }
    }
}

TEST(Save, ADragCarriesTheCursorItTookUntilTheRelease) {
    const auto column = [](int point) { return app::PlotsLeft + 2 * point - 1; };
    app::TForm1 form;
    form.SetMeasuring(true);
    form.MoveCursor(0, 100);
    form.MoveCursor(1, 200);
    form.PressAt(column(180), 400);
    EXPECT_EQ(form.Cursor(1), 180);
    // Past the other cursor, it stays the one taken; beyond the plots, at their ends.
    form.MoveTo(column(50), 300);
    EXPECT_EQ(form.Cursor(1), 50);
    EXPECT_EQ(form.Cursor(0), 100);
    form.MoveTo(app::DesignClientWidth - 1, 10);
    EXPECT_EQ(form.Cursor(1), 280);
    form.MoveTo(0, 630);
    EXPECT_EQ(form.Cursor(1), 1);
    form.ReleaseAt(0, 630);
    form.MoveTo(column(150), 400);
    EXPECT_EQ(form.Cursor(1), 1) << "no drag after the release";
    // A press on a control is no drag, nor one that ended without its release, nor one while
    // the mode is off.
    const ui::TRect slow = form.Panel3->ClientBounds();
    form.PressAt(slow.Left + 5, slow.Top + 5);
    form.MoveTo(column(20), 400);
    form.ReleaseAt(column(20), 400);
    EXPECT_EQ(form.Cursor(0), 100);
    EXPECT_EQ(form.Cursor(1), 1);
    form.PressAt(column(150), 400);
    form.CancelPress();
    form.MoveTo(column(160), 400);
    EXPECT_EQ(form.Cursor(0), 150);
    form.SetMeasuring(false);
    form.PressAt(column(10), 400);
    form.MoveTo(column(20), 400);
    form.ReleaseAt(column(20), 400);
    EXPECT_EQ(form.Cursor(0), 150);
    EXPECT_EQ(form.Cursor(1), 1);
}

} // namespace
