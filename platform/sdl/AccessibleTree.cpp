/*
 * Turns plain node numbers into the answers a screen reader asks for. Nearly every query first
 * decodes its number through Node and then branches on the kind, so the numbering there and the
 * helpers in the header have to agree. States reads the snapshot in Told and the text in Notice,
 * while names, descriptions and rectangles are fetched from the form and the facts at the moment
 * of the call. Press and GrabFocus act on the form and leave Told alone, so States shows their
 * effect only after another Read(Told).
 */
#include "platform/sdl/AccessibleTree.h"

#include "app/SpokenTexts.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::string RoleName(TRole role, bool czech) {
    switch (role) {
    case TRole::Application:
        return czech ? "aplikace" : "application";
    case TRole::Frame:
        return czech ? "rám" : "frame";
    case TRole::PushButton:
        return czech ? "tlačítko" : "push button";
    case TRole::ToggleButton:
        return czech ? "přepínač" : "toggle button";
    case TRole::SpinButton:
        return czech ? "otáčecí tlačítko" : "spin button";
    case TRole::Label:
        return czech ? "popisek" : "label";
    case TRole::Notification:
        return czech ? "oznámení" : "notification";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "";
}

TAccessibleTree::TAccessibleTree(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window,
                                 TToWindow toWindow)
    : form_(form), facts_(facts), window_(window), toWindow_(std::move(toWindow)) {
    // The kinds are taken once, and their count fixes the numbers of all later nodes. The form's
    // focus order must therefore keep its length and sequence while the tree lives, because a
    // control's index is also used directly in FocusOrder().
    for (const ui::TWinControl* control : form_.FocusOrder())
        kinds_.push_back(facts_.ControlOf(*control));
    // Fills Told at once, so that States has a real state to report before any later reading.
    Read(Told);
}

// Allocates nothing: the captions and readouts are short enough for the strings' own buffers
// (START, STOP, "10,4 s"), and most calls find nothing changed.
void TAccessibleTree::Read(TShownState& told) const {
    // Cleared first because told may hold an earlier reading; -1 remains when no control of the
    // order has the focus, and it matches no node's index.
    told.Focus = -1;
    const auto& order = form_.FocusOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == form_.Focused()) told.Focus = static_cast<int>(i);
    }
    // SDL_GetKeyboardFocus returns null when none of the program's windows has the focus, so
    // without the null test a missing window would count as active.
    told.Active = window_ != nullptr && SDL_GetKeyboardFocus() == window_;
    told.Running = facts_.Running();
    told.Slow = facts_.SlowMotion();
    told.StartCaption = facts_.StartCaption();
    // The slot number doubles as the TCircuitValue, so the enumerators 0 to 3 must keep matching
    // the slots.
    for (std::size_t i = 0; i < told.Values.size(); ++i)
        told.Values[i] = facts_.Value(static_cast<app::TCircuitValue>(i));
    // T2 before T1, the order in which Name and DesignRect decode a readout's index.
    told.Readouts[0] = facts_.TauReadout(app::THalfCircuit::T2);
    told.Readouts[1] = facts_.TauReadout(app::THalfCircuit::T1);
    told.Conducting = facts_.Conducting();
    told.Language = facts_.Language();
}

// The bounds are tested in ascending order. With six controls, nodes 2 to 7 are controls, 8 and 9
// the readouts and 10 the notification: node 5 gives control 3, node 9 readout 1. A number past
// the end also comes out as the notification, so callers must compare with NodeCount() first.
TNode TAccessibleTree::Node(std::size_t node) const {
    if (node == 0) return {TKind::Application};
    if (node == 1) return {TKind::Window};
    if (node < ReadoutNode(0)) return {TKind::Control, static_cast<int>(node - 2)};
    if (node < NotificationNode()) return {TKind::Readout, static_cast<int>(node - ReadoutNode(0))};
    return {TKind::Notification};
}

// Empty in two cases: the node is no control, or it is a control whose kind the facts did not
// know.
std::optional<app::TShownControl> TAccessibleTree::ControlKind(std::size_t node) const {
    const TNode n = Node(node);
    if (n.Kind != TKind::Control) return std::nullopt;
    return kinds_[static_cast<std::size_t>(n.Index)];
}

std::vector<std::size_t> TAccessibleTree::Children(std::size_t node) const {
    if (node == 0) return {WindowNode()};
    if (node != WindowNode()) return {};
    std::vector<std::size_t> children;
    // The tree is flat: everything from node 2 on hangs directly under the window, in agreement
    // with Parent.
    for (std::size_t child = 2; child < NodeCount(); ++child)
        children.push_back(child);
    return children;
}

TRole TAccessibleTree::Role(std::size_t node) const {
    switch (Node(node).Kind) {
    case TKind::Application:
        return TRole::Application;
    case TKind::Window:
        return TRole::Frame;
    case TKind::Readout:
        return TRole::Label;
    case TKind::Notification:
        return TRole::Notification;
    case TKind::Control:
        break;
    }
    const std::optional<app::TShownControl> kind = ControlKind(node);
    // A control of unknown kind passes for a push button, so it also offers Action and can be
    // pressed.
    if (!kind || *kind == app::TShownControl::StartStop) return TRole::PushButton;
    if (*kind == app::TShownControl::SlowMotion) return TRole::ToggleButton;
    return TRole::SpinButton;
}

std::string TAccessibleTree::Name(std::size_t node) const {
    const TNode n = Node(node);
    switch (n.Kind) {
    case TKind::Application:
    case TKind::Window:
        return form_.Caption();
    case TKind::Readout: {
        const app::THalfCircuit half = n.Index == 0 ? app::THalfCircuit::T2 : app::THalfCircuit::T1;
        return app::ReadoutName(half, facts_.TauReadout(half), facts_.Language());
    }
    case TKind::Notification:
        return Notice;
    case TKind::Control:
        break;
    }
    const std::optional<app::TShownControl> kind = ControlKind(node);
    if (!kind) return "";
    if (*kind == app::TShownControl::StartStop) return std::string(facts_.StartCaption());
    return app::ControlName(*kind, facts_.Language());
}

std::string TAccessibleTree::Description(std::size_t node) const {
    const std::optional<app::TShownControl> kind = ControlKind(node);
    if (!kind) return "";
    const std::optional<app::TCircuitValue> value = app::CircuitValueOf(*kind);
    // A kind without a circuit value hands over a default-constructed range.
    return app::ControlDescription(*kind, value ? facts_.Range(*value) : app::TValueRange{},
                                   facts_.Language());
}

std::array<std::uint32_t, 2> TAccessibleTree::States(std::size_t node) const {
    std::array<std::uint32_t, 2> words{};
    // Each state is one bit across two 32-bit words: Enabled (8) is bit 8 of the first, ReadOnly
    // (43) bit 11 of the second. A state of 64 or more would write past the array.
    const auto set = [&words](unsigned state) { words[state / 32] |= 1u << (state % 32); };
    const TNode n = Node(node);
    if (n.Kind == TKind::Application) return words;
    if (n.Kind == TKind::Notification) {
        // Until there is a text, the notification exists in the tree but has no states.
        if (!Notice.empty()) {
            set(Showing);
            set(Visible);
        }
        return words;
    }
    for (const unsigned state : {Enabled, Sensitive, Showing, Visible})
        set(state);
    if (n.Kind == TKind::Window) {
        set(Resizable);
        if (Told.Active) set(Active);
    } else if (n.Kind == TKind::Readout) {
        set(ReadOnly);
    } else {
        set(Focusable);
        if (Told.Focus == n.Index) set(Focused);
        if (ControlKind(node) == app::TShownControl::SlowMotion && Told.Slow) set(Pressed);
    }
    return words;
}

std::vector<TInterface> TAccessibleTree::Interfaces(std::size_t node) const {
    using enum TInterface;
    switch (Node(node).Kind) {
    case TKind::Application:
        return {Accessible, Application};
    case TKind::Window:
    case TKind::Readout:
        return {Accessible, Component};
    case TKind::Notification:
        return {Accessible};
    case TKind::Control:
        break;
    }
    // Matches Press, which refuses spin buttons: they offer Value in place of Action.
    if (Role(node) == TRole::SpinButton) return {Accessible, Component, Value};
    return {Accessible, Component, Action};
}

bool TAccessibleTree::Has(std::size_t node, TInterface interface) const {
    const std::vector<TInterface> all = Interfaces(node);
    return std::find(all.begin(), all.end(), interface) != all.end();
}

ui::TRect TAccessibleTree::DesignRect(std::size_t node) const {
    const TNode n = Node(node);
    if (n.Kind == TKind::Control)
        return form_.FocusOrder()[static_cast<std::size_t>(n.Index)]->ClientBounds();
    if (n.Kind == TKind::Readout)
        return facts_.TauReadoutBounds(n.Index == 0 ? app::THalfCircuit::T2
                                                    : app::THalfCircuit::T1);
    // The application, the window and the notification have no place of their own in the design
    // and get the whole form.
    return ui::TRect::FromBounds(0, 0, form_.ClientWidth(), form_.ClientHeight());
}

// The window shows the design at a whole factor from its corner, or centred on a full screen.
ui::TRect TAccessibleTree::Extents(std::size_t node, std::uint32_t coordType) const {
    int x = 0, y = 0, w = form_.ClientWidth(), h = form_.ClientHeight();
    if (window_ != nullptr) {
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
    }
    // Uses the SDL window's size, so any margin around the design is included.
    if (node <= WindowNode()) {
        return coordType == 0 ? ui::TRect::FromBounds(x, y, w, h)
                              : ui::TRect::FromBounds(0, 0, w, h);
    }
    // The window pixels that show the control, whole or fractional scale alike.
    const ui::TRect d = DesignRect(node);
    const ui::TRect shown = toWindow_ ? toWindow_(d) : d;
    // A control's parent is the window, so coordTypes 1 and 2 give the same result. Shown at (20,
    // 40) in a window at (300, 100), a control is at (320, 140) for coordType 0.
    return coordType == 0 ? shown.Offset(x, y) : shown;
}

bool TAccessibleTree::Press(std::size_t node) {
    if (Node(node).Kind != TKind::Control || Role(node) == TRole::SpinButton) return false;
    const ui::TRect r = DesignRect(node);
    // The middle in design coordinates, without toWindow_; the halves round down, so Left 10 and
    // width 25 give x = 22.
    const int x = r.Left + r.Width() / 2, y = r.Top + r.Height() / 2;
    form_.PressAt(x, y);
    form_.ReleaseAt(x, y);
    return true;
}

bool TAccessibleTree::GrabFocus(std::size_t node) {
    const TNode n = Node(node);
    if (n.Kind != TKind::Control) return false;
    form_.SetFocus(form_.FocusOrder()[static_cast<std::size_t>(n.Index)], true);
    return true;
}

} // namespace platform
