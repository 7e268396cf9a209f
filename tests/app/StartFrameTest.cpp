// What the window shows right after start-up, before any click.
#include "app/astabilni_obvod.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using app::TForm1;

// One form serves all the tests here. It is built on the first call and handed out as const, so
// the tests read the start state and share it without depending on their order.
const TForm1& Form() {
    static const TForm1 form;
    return form;
}

// Each trace is two pixels thick, covering its axis row and the row above. The pixels just past
// both ends and just above and below the line are probed too, so a longer or thicker line fails as
// well.
TEST(StartFrame, SixFlatTracesLieOnTheirAxisRowsFromX22To580) {
    const ui::TBitmap& frame = Form().Frame();
    // These rows are the top of each trace's paint box plus its baseline, for example 274 + 40 =
    // 314.
    for (int row : {314, 341, 420, 506, 533, 612}) {
        for (int x = 22; x <= 580; ++x) {
            // ASSERT stops at the first wrong pixel; a displaced trace would otherwise report up
            // to 1118 failures for one row.
            ASSERT_EQ(frame.Pixel(x, row), ui::clBlue) << "x " << x << ", row " << row;
            ASSERT_EQ(frame.Pixel(x, row - 1), ui::clBlue) << "x " << x << ", row " << row - 1;
        }
        EXPECT_NE(frame.Pixel(21, row), ui::clBlue) << "row " << row;
        EXPECT_NE(frame.Pixel(581, row), ui::clBlue) << "row " << row;
        EXPECT_NE(frame.Pixel(300, row + 1), ui::clBlue) << "the line is 2 px: row " << row + 1;
        EXPECT_NE(frame.Pixel(300, row - 2), ui::clBlue) << "the line is 2 px: row " << row - 2;
    }
}

TEST(StartFrame, OnlyTheDesignsStartPicturesAreVisible) {
    const std::set<std::string> visible = {"Image4",  "Image30", "Image3",  "Image47",
                                           "Image51", "Image52", "Image57", "Image76",
                                           "Image58", "Image59", "Image64", "Image73"};
    int pictures = 0;
    for (const ui::TControl* c : Form().AllControls()) {
        if (dynamic_cast<const ui::TImage*>(c) == nullptr) continue;
        ++pictures;
        // The comparison works both ways: a listed picture must be visible and an unlisted one
        // must be hidden.
        EXPECT_EQ(c->Visible(), visible.count(c->Name()) == 1) << c->Name();
    }
    EXPECT_EQ(pictures, 57);
    // These two are visible from the start but have no height yet.
    EXPECT_EQ(Form().Image("Image58").Height(), 0);
    EXPECT_EQ(Form().Image("Image59").Height(), 0);
}

TEST(StartFrame, ControlsAreCreatedInTheDesignsOrder) {
    const auto& all = Form().AllControls();
    // The size must hold before the fixed indexes below are used; the highest is 95 + 3 = 98.
    ASSERT_EQ(all.size(), 99u);
    EXPECT_EQ(all.front()->Name(), "Panel4");
    EXPECT_EQ(all[1]->Name(), "Image47");
    EXPECT_EQ(all[63]->Name(), "Image76");
    EXPECT_EQ(all[64]->Name(), "Panel1");
    EXPECT_EQ(all[65]->Name(), "Label21");
    EXPECT_EQ(all[93]->Name(), "Panel2");
    EXPECT_EQ(all[94]->Name(), "Panel3");
    const char* spins[] = {"UpDown2", "UpDown5", "UpDown4", "UpDown3"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(all[95 + static_cast<std::size_t>(i)]->Name(), spins[i]);
    EXPECT_FALSE(Form().Timer1->Enabled());
    EXPECT_EQ(Form().Timer1->Interval(), 200);
}

TEST(StartFrame, PanelShowsSkyBlueWithItsButtonsAndTexts) {
    const ui::TBitmap& frame = Form().Frame();
    EXPECT_EQ(frame.Pixel(100, 250), ui::clSkyBlue);
    EXPECT_EQ(frame.Pixel(0, 0), ui::clBtnHighlight); // raised bevel, 1 px
    // The shadow side of the same bevel, opposite the highlight.
    EXPECT_EQ(frame.Pixel(112, 264), ui::clBtnShadow);
    EXPECT_EQ(frame.Pixel(30, 20), ui::clBtnFace); // inside START, left of its caption
    EXPECT_EQ(Form().Panel2->Caption(), "START");
    EXPECT_EQ(Form().Panel3->Caption(), "Zpomalení");
    struct TCaption {
        const char* label;
        const char* caption;
    };
    // The readouts agree with the values: 300 * 50 * ln 2 / 1000 = 10.397 gives "10,4 s", and 200
    // with 50 gives 6.93, shown as "6,9 s".
    for (auto [label, caption] :
         {TCaption{"Label22", "300"}, TCaption{"Label15", "50"}, TCaption{"Label11", "200"},
          TCaption{"Label26", "50"}, TCaption{"Label20", "10,4 s"}, TCaption{"Label31", "6,9 s"}}) {
        EXPECT_EQ(Form().Label(label).Caption(), caption) << label;
    }
}

// Every label shows ink (non-sky-blue pixels) within its rectangle.
TEST(StartFrame, EveryLabelShowsItsText) {
    const ui::TBitmap& frame = Form().Frame();
    for (const ui::TControl* c : Form().AllControls()) {
        const auto* label = dynamic_cast<const ui::TLabel*>(c);
        // A caption of a single space has no ink to find.
        if (label == nullptr || label->Caption() == " ") continue;
        const ui::TRect r = label->ClientBounds();
        int ink = 0;
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x)
                ink += frame.Pixel(x, y) != ui::clSkyBlue;
        }
        // A handful of stray pixels is not enough to count as text.
        EXPECT_GT(ink, 5) << label->Name();
    }
}

TEST(StartFrame, SymbolLabelsShowGreekLetters) {
    struct TCase {
        const char* label;
        std::u32string shown;
    };
    for (const auto& [name, shown] :
         {TCase{"Label24", U"Ω"}, TCase{"Label13", U"Ω"}, TCase{"Label27", U"μ"},
          TCase{"Label16", U"μ"}, TCase{"Label19", U"τ"}, TCase{"Label30", U"τ"}}) {
        const ui::TLabel& label = Form().Label(name);
        // The check goes through the font because the character drawn depends on it as well as on
        // the caption. The whole string must match, so exactly one letter is shown.
        EXPECT_EQ(ui::ShownCodepoints(label.Font(), label.Caption()), shown) << name;
    }
}

TEST(StartFrame, LabelsKeepTheirDesignPlaceAndCellHeight) {
    struct TCase {
        const char* label;
        int left, top, height;
    };
    // Neighbours on one line share their top but not their height: Label22 is 19 high, while
    // Label24 with its Greek letter is 20.
    const TCase cases[] = {{"Label21", 3, 48, 19},  {"Label22", 38, 48, 19},
                           {"Label24", 74, 48, 20}, {"Label20", 59, 176, 19},
                           {"Label19", 3, 176, 20}, {"Label3", 14, 56, 13},
                           {"Label7", 12, 208, 13}};
    for (const TCase& c : cases) {
        const ui::TLabel& label = Form().Label(c.label);
        EXPECT_EQ(label.Left(), c.left) << c.label;
        EXPECT_EQ(label.Top(), c.top) << c.label;
        EXPECT_EQ(label.Height(), c.height) << c.label;
    }
}

} // namespace
