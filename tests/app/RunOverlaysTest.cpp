// What START, STOP and a parameter change do to the schematic's overlays: the 31 current-flow
// strips, the needles, the charge bars, the highlights and the polarity marks.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using tools::ClickOn;

constexpr const char* Strips[] = {
    "Image1",  "Image2",  "Image5",  "Image6",  "Image7",  "Image8",  "Image9",  "Image10",
    "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18",
    "Image19", "Image20", "Image21", "Image22", "Image23", "Image24", "Image25", "Image26",
    "Image29", "Image31", "Image32", "Image35", "Image37", "Image39", "Image43",
};
constexpr const char* Needles[] = {"Image64", "Image65", "Image66", "Image67", "Image68",
                                   "Image69", "Image70", "Image71", "Image72", "Image73"};
constexpr const char* PolarityMarks[] = {"Image60", "Image61", "Image62", "Image63"};
constexpr ui::TRect Schematic = ui::TRect::FromBounds(120, 8, 497, 257);

// The needles that are shown, in the order of the list above.
std::vector<std::string> ShownNeedles(const app::TForm1& form) {
    std::vector<std::string> shown;
    for (const char* n : Needles) {
        if (form.Image(n).Visible()) shown.emplace_back(n);
    }
    return shown;
}

std::map<std::string, bool> MarkVisibility(const app::TForm1& form) {
    std::map<std::string, bool> marks;
    for (const char* n : PolarityMarks)
        marks[n] = form.Image(n).Visible();
    return marks;
}

// The overlays of a stopped schematic; the polarity marks are checked by each test.
void ExpectStoppedSchematic(const app::TForm1& form) {
    for (const char* n : Strips)
        EXPECT_FALSE(form.Image(n).Visible()) << n;
    EXPECT_EQ(ShownNeedles(form), (std::vector<std::string>{"Image64", "Image73"}));
    EXPECT_EQ(form.Image("Image58").Height(), 0);
    EXPECT_EQ(form.Image("Image59").Height(), 0);
    EXPECT_FALSE(form.Image("Image27").Visible());
    EXPECT_FALSE(form.Image("Image28").Visible());
}

// Until the first tick the schematic shows every strip in its start geometry and both needles
// in the middle, also when the run before left the strips somewhere else.
TEST(RunOverlays, StartShowsEveryStripAndBothNeedlesInTheMiddle) {
    app::TForm1 fresh;
    ClickOn(fresh, *fresh.Panel2);

    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    form.AdvanceClock(200 * 47);
    ClickOn(form, *form.Panel2);
    ClickOn(form, *form.Panel2);
    for (const char* n : Strips) {
        EXPECT_TRUE(form.Image(n).Visible()) << n;
        EXPECT_EQ(form.Image(n).BoundsRect(), fresh.Image(n).BoundsRect()) << n;
    }
    EXPECT_EQ(ShownNeedles(form), (std::vector<std::string>{"Image66", "Image71"}));
    // The schematic looks as at a first START; only the plots still show the old run.
    EXPECT_EQ(apptest::Pixels(form.Frame(), Schematic), apptest::Pixels(fresh.Frame(), Schematic));
}

TEST(RunOverlays, StopClearsTheSchematic) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    form.AdvanceClock(200 * 30);
    ClickOn(form, *form.Panel2);
    ExpectStoppedSchematic(form);
    for (const char* n : PolarityMarks)
        EXPECT_FALSE(form.Image(n).Visible()) << n;
}

// A parameter change clears the schematic like STOP but keeps the capacitors' plus marks.
TEST(RunOverlays, ParameterChangeKeepsThePolarityMarks) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    form.AdvanceClock(200 * 30);
    const auto marks = MarkVisibility(form);
    ASSERT_TRUE(std::any_of(marks.begin(), marks.end(), [](const auto& m) { return m.second; }))
        << "no plus mark shows yet";

    tools::ClickArrow(form, *form.UpDown2, tools::TArrow::Up);
    ExpectStoppedSchematic(form);
    EXPECT_EQ(MarkVisibility(form), marks);
}

} // namespace
