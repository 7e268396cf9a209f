// The context menu: where it opens, the entries a press or a key chooses, the ones it skips,
// and what closes it. A press outside only closes it: the button beneath is not clicked.
#include "ui/ContextMenu.h"
#include "ui/Form.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;

constexpr TKeyStroke Up{TKey::Up}, Down{TKey::Down}, Return{TKey::Return}, Escape{TKey::Escape},
    Tab{TKey::Tab};

// A button under the spot where the menu opens, and a menu of three entries, the middle one
// not to be chosen; what is chosen or clicked is logged.
class TMenuForm : public TForm {
public:
    TMenuForm() : TForm("Menu", 300, 200), Button("Button"), Menu("Menu") {
        SetColor(clWhite);
        Button.SetBounds(0, 0, 300, 200);
        Button.OnClick = [this](TObject*) { Log.push_back("button"); };
        InsertControl(Button);
        Menu.SetFont({TFontName::MSSansSerif, 13, false, false, TCharset::EastEurope});
        Menu.SetVisible(false);
        InsertControl(Menu);
        SetContextMenu(&Menu);
        Created();
    }
    void Key(TKeyStroke k) {
        PressKey(k);
        ReleaseKey(k);
    }
    void Click(int x, int y) {
        PressAt(x, y);
        ReleaseAt(x, y);
    }
    // The middle of entry i of the open menu.
    TPoint EntryPoint(int i) const {
        const TRect r = Menu.ClientBounds();
        return {r.Left + r.Width() / 2, r.Top + TContextMenu::Frame +
                                            TContextMenu::EntryHeight * i +
                                            TContextMenu::EntryHeight / 2};
    }
    TPanel Button;
    TContextMenu Menu;
    std::vector<std::string> Log;

protected:
    void ContextMenuAt(int x, int y) override {
        std::vector<TContextMenu::TEntry> entries;
        for (const char* name : {"první", "druhá", "třetí"}) {
            entries.push_back(
                {name, "", std::string(name) != "druhá", [this, name] { Log.push_back(name); }});
        }
        Menu.Open(std::move(entries), x, y, ClientWidth(), ClientHeight());
    }
};

TEST(ContextMenu, OpensWhereClickedAndInsideTheWindow) {
    TMenuForm form;
    form.ContextClickAt(10, 20);
    ASSERT_TRUE(form.Menu.IsOpen());
    EXPECT_EQ(form.Menu.Left(), 10);
    EXPECT_EQ(form.Menu.Top(), 20);
    EXPECT_EQ(form.Menu.Marked(), 0);
    form.ContextClickAt(299, 199); // near the corner: it opens up and to the left
    EXPECT_EQ(form.Menu.Left() + form.Menu.Width(), 300);
    EXPECT_EQ(form.Menu.Top() + form.Menu.Height(), 200);
    EXPECT_TRUE(form.Log.empty());
}

// Keys and presses after the menu opened at (10, 20), and what they chose.
struct TMenuCase {
    const char* Name;
    std::vector<TKeyStroke> Keys;
    int ClickEntry; // -1: none; -2: a click outside the menu
    std::vector<std::string> Chosen;
    bool StaysOpen;
};

TEST(ContextMenu, KeysAndPressesChooseOrClose) {
    const TMenuCase cases[] = {
        {"Return chooses the first", {Return}, -1, {"první"}, false},
        {"Down skips the greyed entry", {Down, Return}, -1, {"třetí"}, false},
        {"Up goes round to the last", {Up, Return}, -1, {"třetí"}, false},
        {"Down twice goes round to the first", {Down, Down, Return}, -1, {"první"}, false},
        {"Escape closes without a choice", {Escape}, -1, {}, false},
        {"Tab does nothing while it is open", {Tab}, -1, {}, true},
        {"a click on an entry chooses it", {}, 2, {"třetí"}, false},
        {"a click on the greyed entry does nothing", {}, 1, {}, true},
        {"a click outside only closes it", {}, -2, {}, false},
    };
    for (const TMenuCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMenuForm form;
        form.ContextClickAt(10, 20);
        for (const TKeyStroke& k : c.Keys)
            form.Key(k);
        if (c.ClickEntry >= 0) {
            const TPoint p = form.EntryPoint(c.ClickEntry);
            form.Click(p.X, p.Y);
        } else if (c.ClickEntry == -2) {
            form.Click(250, 150);
        }
        EXPECT_EQ(form.Log, c.Chosen);
        EXPECT_EQ(form.Menu.IsOpen(), c.StaysOpen);
    }
}

TEST(ContextMenu, ClosedItLeavesThePictureAsBefore) {
    TMenuForm form;
    const TBitmap before = form.Frame();
    form.ContextClickAt(40, 30);
    EXPECT_FALSE(form.Frame() == before);
    form.Key(Escape);
    EXPECT_TRUE(form.Frame() == before);
    form.ContextClickAt(40, 30);
    form.CancelPress(); // the window lost the focus
    EXPECT_FALSE(form.Menu.IsOpen());
    EXPECT_TRUE(form.Frame() == before);
}

} // namespace
