// The objects that the desktop window shows a screen reader, apart from how they travel: the
// application (the root), its window, the controls of the focus order, the readouts of T2's and
// T1's halves and a notification, numbered in that order, with their roles, names, states and
// places on the screen as AT-SPI counts them. What they report is what the window showed when
// it was last read (Told), so that every event tells the state it announces.
#pragma once

#include "app/ShownFacts.h"
#include "ui/Form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

// AT-SPI's numbers of the roles and states used here.
enum class TRole : std::uint32_t {
    Application = 75,
    Frame = 23,
    PushButton = 43,
    ToggleButton = 62,
    SpinButton = 52,
    Label = 29,
    Notification = 101,
};
enum TState : unsigned {
    Active = 1,
    Enabled = 8,
    Focusable = 11,
    Focused = 12,
    Pressed = 20,
    Resizable = 21,
    Sensitive = 24,
    Showing = 25,
    Visible = 30,
    ReadOnly = 43,
};
// The role's name as AT-SPI names it, or in the Czech of AT-SPI's own translation.
std::string RoleName(TRole role, bool czech);

enum class TKind { Application, Window, Control, Readout, Notification };
struct TNode {
    TKind Kind;
    int Index = 0; // into the focus order, or the readout: 0 for T2's half, 1 for T1's
};
// The interfaces that a node answers.
enum class TInterface { Accessible, Application, Component, Action, Value };

// Everything shown that a screen reader hears of when it changes.
struct TShownState {
    int Focus = -1; // into the focus order
    bool Active = false;
    bool Running = false;
    bool Slow = false;
    std::string StartCaption;
    std::array<std::int16_t, 4> Values{};
    std::array<std::string, 2> Readouts; // T2's half, T1's
    int Conducting = 0;
    // A new language renames everything and announces nothing.
    app::TLanguage Language = app::TLanguage::Czech;
};

class TAccessibleTree {
public:
    // Where a design rectangle is shown in the window's client area, at the window's scale and
    // with the picture's margin on a full screen.
    using TToWindow = std::function<ui::TRect(const ui::TRect&)>;
    // Without toWindow the design is shown 1:1 from the window's corner.
    TAccessibleTree(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window,
                    TToWindow toWindow = {});

    ui::TForm& Form() const { return form_; }
    const app::IShownFacts& Facts() const { return facts_; }
    // Reads what the window shows now.
    void Read(TShownState& shown) const;
    // What the nodes report.
    TShownState Told;
    // The notification's text; empty before the first.
    std::string Notice;

    std::size_t WindowNode() const { return 1; }
    std::size_t ControlNode(int index) const { return 2 + static_cast<std::size_t>(index); }
    std::size_t ReadoutNode(int half) const { return 2 + kinds_.size() + half; }
    std::size_t NotificationNode() const { return 4 + kinds_.size(); }
    std::size_t NodeCount() const { return 5 + kinds_.size(); }
    // The kinds of the focus order's controls, in that order.
    const std::vector<std::optional<app::TShownControl>>& Kinds() const { return kinds_; }

    TNode Node(std::size_t node) const;
    std::optional<app::TShownControl> ControlKind(std::size_t node) const;
    std::size_t Parent(std::size_t node) const { return node <= 1 ? 0 : 1; }
    std::vector<std::size_t> Children(std::size_t node) const;
    TRole Role(std::size_t node) const;
    std::string Name(std::size_t node) const;
    std::string Description(std::size_t node) const;
    std::array<std::uint32_t, 2> States(std::size_t node) const;
    std::vector<TInterface> Interfaces(std::size_t node) const;
    bool Has(std::size_t node, TInterface interface) const;
    // The node's rectangle on the screen (coordType 0), in the window (1) or in its parent (2).
    ui::TRect Extents(std::size_t node, std::uint32_t coordType) const;
    // A button pressed as the mouse presses it, in its middle; false for anything else.
    bool Press(std::size_t node);
    // The focus put on a control, as by the keyboard; false for anything else.
    bool GrabFocus(std::size_t node);

private:
    ui::TRect DesignRect(std::size_t node) const;
    ui::TForm& form_;
    const app::IShownFacts& facts_;
    SDL_Window* window_;
    TToWindow toWindow_;
    std::vector<std::optional<app::TShownControl>> kinds_;
};

} // namespace platform
