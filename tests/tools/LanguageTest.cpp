// The window in Slovak and English: the start frame and a running frame of each against a
// checked-in picture (looked at once, then compared exactly), a change of language that leaves
// the run alone and, back in Czech, the Czech frame exactly, the same frame whether the language
// came first or last, the headless driver's lang and "Language", the menu's choice and its
// keeper, the CSV a spreadsheet set to English reads, the command line's --lang and the
// remembered choice.
#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/TracesCsv.h"
#include "app/astabilni_obvod.h"
#include "tools/HeadlessCommand.h"
#include "tools/HeadlessDriver.h"
#include "tools/StateJson.h"
#include "ui/PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the commands on a new form's driver; false if any fails.
bool Drive(app::TForm1& form, const std::string& commands) {
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    std::istringstream in(commands);
    const int status = driver.Run(in, err);
    EXPECT_EQ(status, 0) << err.str();
    return status == 0;
}

constexpr const char* kRun = "click 56 20\nadvance 12000\n";

TEST(Languages, StartAndRunningFramesMatchTheCheckedInPictures) {
    struct TCase {
        const char* Code;
        const char* Picture;
        const char* Commands;
    };
    const TCase cases[] = {
        {"sk", "sk-start.png", ""},
        {"sk", "sk-running.png", kRun},
        {"en", "en-start.png", ""},
        {"en", "en-running.png", kRun},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Picture);
        app::TForm1 form;
        ASSERT_TRUE(Drive(form, std::string("lang ") + c.Code + "\n" + c.Commands));
        const ui::TBitmap expected =
            ui::ReadPng(std::string(ASTABILNI_GOLDEN_DIR) + "/" + c.Picture);
        ASSERT_FALSE(expected.Width() == 0) << "cannot read " << c.Picture;
        EXPECT_TRUE(form.Frame() == expected);
    }
}

TEST(Languages, AChangeLeavesTheRunAloneAndCzechComesBackExactly) {
    // The same session with and without a detour through both other languages on the way,
    // paused and measuring. (The menu is left out: once a language has been set it offers the
    // languages.)
    const std::string before = std::string(kRun) + "pause\nmeasure on\n";
    const std::string after = "resume\nadvance 3000\npause\n";
    app::TForm1 czech, detour;
    ASSERT_TRUE(Drive(czech, before + "step\n" + after));
    ASSERT_TRUE(Drive(detour, before + "lang en\nstep\nlang sk\n" + after + "lang cs\n"));
    EXPECT_TRUE(czech.Moment() == detour.Moment());
    EXPECT_TRUE(czech.Frame() == detour.Frame());
}

TEST(Languages, TheFrameIsTheSameWhetherTheLanguageCameFirstOrLast) {
    for (const char* code : {"sk", "en"}) {
        SCOPED_TRACE(code);
        const std::string session = std::string(kRun) + "pause\nmeasure on\nrclick 300 300\n";
        const std::string lang = std::string("lang ") + code + "\n";
        app::TForm1 first, last;
        ASSERT_TRUE(Drive(first, lang + session));
        ASSERT_TRUE(Drive(last, session + lang));
        EXPECT_TRUE(first.Frame() == last.Frame());
        EXPECT_EQ(first.Label("Label20").Caption(), last.Label("Label20").Caption());
        EXPECT_EQ(first.Caption(), last.Caption());
    }
}

TEST(Languages, TheHeadlessDriverTakesLangAndTellsTheLanguageOnceUsed) {
    for (const char* bad : {"lang", "lang de", "lang CS", "lang cs sk", "lang čeština"}) {
        const auto parsed = tools::ParseCommand(bad, 100, 100);
        ASSERT_TRUE(std::holds_alternative<tools::TParseError>(parsed)) << bad;
        EXPECT_EQ(std::get<tools::TParseError>(parsed).Command, "lang") << bad;
    }
    for (const char* good : {"lang cs", "lang sk", "lang en"}) {
        const auto parsed = tools::ParseCommand(good, 100, 100);
        ASSERT_TRUE(std::holds_alternative<tools::TCommand>(parsed)) << good;
        EXPECT_EQ(tools::CommandLine(std::get<tools::TCommand>(parsed)), good);
    }
    app::TForm1 form;
    EXPECT_EQ(tools::StateJson(form).find("Language"), std::string::npos);
    ASSERT_TRUE(Drive(form, "lang en\n"));
    const std::string state = tools::StateJson(form);
    EXPECT_NE(state.find("\"Language\": \"en\""), std::string::npos);
    EXPECT_NE(state.find("\"Caption\": \"10.4 s\""), std::string::npos) << state;
    ASSERT_TRUE(Drive(form, "lang cs\n"));
    EXPECT_NE(tools::StateJson(form).find("\"Language\": \"cs\""), std::string::npos);
}

TEST(Languages, TheMenuChoosesALanguageAndTellsTheKeeper) {
    app::TForm1 form;
    std::vector<app::TLanguage> kept;
    form.SetLanguageKeeper([&kept](app::TLanguage l) { kept.push_back(l); });
    form.OpenMenu(300, 300);
    // Each language by its own name, the one shown not to be chosen again.
    const auto& entries = form.Menu().Entries();
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[4].Caption, "Čeština");
    EXPECT_EQ(entries[5].Caption, "Slovenčina");
    EXPECT_EQ(entries[6].Caption, "English");
    EXPECT_FALSE(entries[4].Enabled);
    EXPECT_TRUE(entries[6].Enabled);
    // Up from the first entry wraps round to the last: English.
    form.PressKey({ui::TKey::Up, false, false});
    form.PressKey({ui::TKey::Return, false, false});
    EXPECT_EQ(form.Language(), app::TLanguage::English);
    EXPECT_EQ(kept, std::vector<app::TLanguage>{app::TLanguage::English});
    EXPECT_EQ(form.Panel3->Caption(), "Slow motion");
    EXPECT_EQ(form.Caption(), "Astable multivibrator");
}

TEST(Languages, EnglishDataHaveCommasBetweenFieldsAndDecimalPoints) {
    app::TForm1 form;
    ASSERT_TRUE(Drive(form, kRun));
    const std::string czech = app::TracesCsv(form.Traces);
    const std::string english = app::TracesCsv(form.Traces, app::TLanguage::English);
    const std::string header = "\xEF\xBB\xBFtime [s],uC1 (row),uC1 (U_cc),";
    EXPECT_EQ(english.substr(0, header.size()), header);
    // The same table: each semicolon became a comma, each decimal comma a point, the header's
    // words English.
    std::string converted;
    for (const char ch : czech.substr(czech.find("\r\n")))
        converted += ch == ';' ? ',' : ch == ',' ? '.' : ch;
    EXPECT_EQ(english.substr(english.find("\r\n")), converted);
    // Thirteen fields on every row: one comma means one field boundary and no more.
    const std::string firstRow = english.substr(english.find("\r\n") + 2, 200);
    EXPECT_EQ(std::count(firstRow.begin(), firstRow.begin() + firstRow.find("\r\n"), ','), 12);
}

TEST(Languages, TheCommandLineTakesLang) {
    const auto read = [](std::initializer_list<std::string_view> args) {
        const std::vector<std::string_view> list(args);
        return app::ReadCommandLine(list);
    };
    EXPECT_EQ(read({}).Language, std::nullopt);
    EXPECT_EQ(read({"--lang", "sk"}).Language, app::TLanguage::Slovak);
    EXPECT_EQ(read({"--lang=en"}).Language, app::TLanguage::English);
    EXPECT_EQ(read({"--lang", "en", "--lang", "cs"}).Language, app::TLanguage::Czech);
    struct TCase {
        std::initializer_list<std::string_view> Arguments;
        const char* Text;
    };
    const TCase refused[] = {
        {{"--lang"},
         "astabilni-obvod: missing language after '--lang' (see astabilni-obvod "
         "--help)\n"},
        {{"--lang", "de"},
         "astabilni-obvod: --lang takes cs, sk or en, not 'de' (see "
         "astabilni-obvod --help)\n"},
        {{"--lang="},
         "astabilni-obvod: --lang takes cs, sk or en, not '' (see "
         "astabilni-obvod --help)\n"},
        {{"--lang", "SK"},
         "astabilni-obvod: --lang takes cs, sk or en, not 'SK' (see "
         "astabilni-obvod --help)\n"},
    };
    for (const TCase& c : refused) {
        const app::TCommandLineAnswer answer = read(c.Arguments);
        EXPECT_FALSE(answer.RunWindow);
        EXPECT_EQ(answer.Status, 2);
        EXPECT_EQ(answer.Text, c.Text);
    }
    // --lang is told in the help.
    EXPECT_NE(read({"--help"}).Text.find("--lang cs|sk|en"), std::string::npos);
}

TEST(Languages, TheChoiceIsRememberedInTheUsersSettingsFolder) {
    EXPECT_EQ(app::LinuxLanguageFile("/x/conf", "/home/u"), "/x/conf/astabilni-obvod/jazyk");
    EXPECT_EQ(app::LinuxLanguageFile(nullptr, "/home/u"), "/home/u/.config/astabilni-obvod/jazyk");
    // A relative XDG_CONFIG_HOME does not count.
    EXPECT_EQ(app::LinuxLanguageFile("conf", "/home/u"), "/home/u/.config/astabilni-obvod/jazyk");
    EXPECT_EQ(app::LinuxLanguageFile(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(app::LinuxLanguageFile("", ""), std::nullopt);

    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "astabilni-language-choice";
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = app::LanguageFileIn(folder);
    EXPECT_EQ(app::ReadLanguageFile(file), std::nullopt); // nothing chosen yet
    EXPECT_EQ(app::WriteLanguageFile(file, app::TLanguage::Slovak), "");
    EXPECT_EQ(app::ReadLanguageFile(file), app::TLanguage::Slovak);
    EXPECT_EQ(app::WriteLanguageFile(file, app::TLanguage::English), "");
    EXPECT_EQ(app::ReadLanguageFile(file), app::TLanguage::English);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    // A file with anything else in it is no choice: the window starts in Czech.
    for (const char* text : {"de\n", "", "en en\n", "EN\n", "sk\r\n"}) {
        std::ofstream(file, std::ios::binary) << text;
        const auto read = app::ReadLanguageFile(file);
        if (std::string(text) == "sk\r\n") {
            EXPECT_EQ(read, app::TLanguage::Slovak);
        } else {
            EXPECT_EQ(read, std::nullopt) << text;
        }
    }
    // The command line comes first, then the remembered choice, then Czech.
    using app::TLanguage;
    EXPECT_EQ(app::StartLanguage(std::nullopt, std::nullopt), TLanguage::Czech);
    EXPECT_EQ(app::StartLanguage(std::nullopt, TLanguage::Slovak), TLanguage::Slovak);
    EXPECT_EQ(app::StartLanguage(TLanguage::English, TLanguage::Slovak), TLanguage::English);
    // A folder where a file stands cannot be made: the reason is told.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "astabilni-obvod") << "a file";
    EXPECT_NE(app::WriteLanguageFile(file, TLanguage::Czech), "");
    std::filesystem::remove_all(folder);
}

} // namespace
