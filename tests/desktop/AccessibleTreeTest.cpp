// The objects that the desktop window shows a screen reader, read from a window without a
// screen or a bus: their roles and names, the states that the keyboard and the buttons change,
// and the reading after every event, which allocates nothing.
#include "platform/sdl/AccessibleTree.h"

#include "app/astabilni_obvod.h"
#include "platform/common/FrameScale.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::TAccessibleTree;
using platform::TRole;

// The states are a bit set split into 32-bit words: state 33, for example, would be bit 1 of word
// 1.
bool HasState(const TAccessibleTree& tree, std::size_t node, unsigned state) {
    return (tree.States(node)[state / 32] & (1u << (state % 32))) != 0;
}

void Key(app::TForm1& form, ui::TKey key) {
    form.PressKey({key, false});
    form.ReleaseKey({key, false});
}

TEST(AccessibleTree, NamesTheApplicationItsWindowControlsAndReadouts) {
    app::TForm1 form;
    const TAccessibleTree tree(form, form.Facts(), nullptr);
    std::vector<std::pair<TRole, std::string>> nodes;
    for (std::size_t node = 0; node < tree.NodeCount(); ++node)
        nodes.emplace_back(tree.Role(node), tree.Name(node));
    // The order matters as well as the content: node 0 is the application, node 1 the window, then
    // come the controls, the readouts and last the notification, which is empty in a new form.
    EXPECT_EQ(nodes, (std::vector<std::pair<TRole, std::string>>{
                         {TRole::Application, "Astabilní obvod"},
                         {TRole::Frame, "Astabilní obvod"},
                         {TRole::PushButton, "START"},
                         {TRole::SpinButton, "Odpor R2"},
                         {TRole::SpinButton, "Kondenzátor C2"},
                         {TRole::SpinButton, "Odpor R3"},
                         {TRole::SpinButton, "Kondenzátor C1"},
                         {TRole::ToggleButton, "Zpomalení"},
                         {TRole::Label, "R2 krát C2 krát logaritmus dvou je 10,4 sekundy"},
                         {TRole::Label, "R3 krát C1 krát logaritmus dvou je 6,9 sekundy"},
                         {TRole::Notification, ""},
                     }));
    EXPECT_EQ(tree.Children(0), std::vector<std::size_t>{tree.WindowNode()});
    // All nodes but the application and the window itself are the window's direct children, here 9
    // of 11.
    EXPECT_EQ(tree.Children(tree.WindowNode()).size(), tree.NodeCount() - 2);
    for (std::size_t node = 2; node < tree.NodeCount(); ++node)
        EXPECT_EQ(tree.Parent(node), tree.WindowNode()) << node;
}

// The states report what was last read: the focus after Tab, Zpomalení pressed by its action.
TEST(AccessibleTree, StatesFollowTheFocusAndSlowMotionOnceRead) {
    app::TForm1 form;
    TAccessibleTree tree(form, form.Facts(), nullptr);
    const std::size_t start = tree.ControlNode(0), r2 = tree.ControlNode(1),
                      slow = tree.ControlNode(5);
    EXPECT_TRUE(HasState(tree, r2, platform::Focusable));
    EXPECT_FALSE(HasState(tree, r2, platform::Focused));
    // Two Tabs in a new form bring the focus to R2, the second control.
    Key(form, ui::TKey::Tab);
    Key(form, ui::TKey::Tab);
    // The form has already moved its focus, but the tree answers from Told, which changes only
    // when it is read again.
    EXPECT_FALSE(HasState(tree, r2, platform::Focused)) << "not yet read";
    tree.Read(tree.Told);
    EXPECT_TRUE(HasState(tree, r2, platform::Focused));
    EXPECT_FALSE(HasState(tree, start, platform::Focused));
    // The press acts on the form, so it too needs a new reading before the state shows it.
    EXPECT_TRUE(tree.Press(slow));
    tree.Read(tree.Told);
    EXPECT_TRUE(HasState(tree, slow, platform::Pressed));
    EXPECT_FALSE(tree.Press(r2)) << "a spin button has no press";
    EXPECT_FALSE(tree.Press(tree.ReadoutNode(0))) << "nor has a readout";
}

// A screen reader's or a magnifier's rectangle of a control is where the window shows it: at a
// fractional scale, centred on a full screen, a press in its middle lands on the control.
TEST(AccessibleTree, ExtentsAreWhereTheWindowShowsTheControls) {
    app::TForm1 form;
    // Without a mapping the tree gives the rectangles in design pixels, which serve as the
    // reference for the scaled ones.
    const TAccessibleTree plain(form, form.Facts(), nullptr);
    platform::TFrameScale scale =
        platform::TFrameScale::Fitting(form.ClientWidth(), form.ClientHeight(), 1920, 1080);
    // The test needs a fractional scale; if the form's size ever gave a whole factor here, it
    // would stop instead of passing without testing the rounding.
    ASSERT_EQ(scale.WholeFactor(), 0) << "a scale of " << scale.Value();
    // The mapping captures the scale by reference, so the scale must outlive this tree.
    const TAccessibleTree shown(form, form.Facts(), nullptr,
                                [&scale](const ui::TRect& r) { return scale.ToWindow(r); });
    for (int i = 0; i < 6; ++i) {
        const std::size_t node = shown.ControlNode(i);
        const ui::TRect design = plain.Extents(node, 1);
        const ui::TRect window = shown.Extents(node, 1);
        EXPECT_EQ(window, scale.ToWindow(design)) << shown.Name(node);
        EXPECT_GT(window.Left, scale.Origin.X) << shown.Name(node);
        // The middle of the window's rectangle is taken back to design pixels and must fall inside
        // the control, so rounding in either direction can't move a press off it.
        const ui::TPoint middle =
            scale.ToDesign(window.Left + window.Width() / 2, window.Top + window.Height() / 2);
        EXPECT_TRUE(design.Contains(middle.X, middle.Y)) << shown.Name(node);
    }
}

TEST(AccessibleTree, ReadingWhileTheCircuitRunsAllocatesNothing) {
    app::TForm1 form;
    TAccessibleTree tree(form, form.Facts(), nullptr);
    // This is a copy of Told, and the readings below go into the copy.
    platform::TShownState shown = tree.Told;
    ASSERT_TRUE(tree.Press(tree.ControlNode(0))); // START
    // The circuit runs for 4000 clock units and is read once before counting starts, so
    // allocations made only at the start are left out.
    form.AdvanceClock(200 * 20);
    tree.Read(shown);
    const long beforeProbe = testsupport::AllocationCount();
    // One deliberate allocation must raise the count by exactly one. Without this, a counter that
    // isn't linked in would also give the zero expected below. The volatile pointer keeps the
    // compiler from dropping the allocation.
    void* const volatile probe = ::operator new(8);
    ::operator delete(probe);
    ASSERT_EQ(testsupport::AllocationCount(), beforeProbe + 1) << "the counter counts";
    int switchings = 0;
    const long before = testsupport::AllocationCount();
    // The loop covers 500 steps of 200 units and holds no test assertions, so whatever is counted
    // comes from the clock or the reading.
    for (int tick = 0; tick < 500; ++tick) {
        const int was = shown.Conducting;
        form.AdvanceClock(200);
        tree.Read(shown);
        if (shown.Conducting != was) ++switchings;
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    // At least three switchings must be seen, otherwise the zero might only describe a circuit
    // that stood still.
    EXPECT_GT(switchings, 2) << "the reading saw the circuit switch";
    EXPECT_EQ(shown.StartCaption, "STOP");
}

} // namespace
