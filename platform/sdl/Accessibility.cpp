#include "platform/sdl/Accessibility.h"

#include "app/ShownFacts.h"
#include "app/SpokenTexts.h"
#include "platform/sdl/AtspiBus.h"

#include <SDL.h>
#include <dbus/dbus.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using app::ButtonAction;
using app::CircuitValueOf;
using app::ControlDescription;
using app::ControlName;
using app::Join;
using app::ReadoutName;
using app::RunNotice;
using app::SwitchNotice;
using app::TActionTexts;
using app::ValueText;

constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
constexpr std::string_view kPathPrefix = "/org/a11y/atspi/accessible/";
constexpr const char* kNullPath = "/org/a11y/atspi/null";
constexpr const char* kCachePath = "/org/a11y/atspi/cache";
constexpr const char* kRegistry = "org.a11y.atspi.Registry";

constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kValue = "org.a11y.atspi.Value";
constexpr const char* kCache = "org.a11y.atspi.Cache";
constexpr const char* kEventObject = "org.a11y.atspi.Event.Object";
constexpr const char* kEventWindow = "org.a11y.atspi.Event.Window";
constexpr const char* kEventFocus = "org.a11y.atspi.Event.Focus";

// AT-SPI's numbers of the roles and states used here.
enum class TRole : dbus_uint32_t {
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
constexpr dbus_uint32_t kLayerWidget = 3, kLayerWindow = 7;

// The objects: the application (the root), its window, the controls of the focus order, the
// readouts of T2's and T1's halves, and the notification, numbered in that order.
enum class TKind { Application, Window, Control, Readout, Notification };
struct TNode {
    TKind Kind;
    int Index = 0; // into the focus order, or the readout: 0 for T2's half, 1 for T1's
};

void AppendString(DBusMessageIter* iter, const std::string& text) {
    const char* p = text.c_str();
    dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &p);
}

void AppendReference(DBusMessageIter* iter, const std::string& name, const char* path) {
    DBusMessageIter reference;
    dbus_message_iter_open_container(iter, DBUS_TYPE_STRUCT, nullptr, &reference);
    const char* n = name.c_str();
    dbus_message_iter_append_basic(&reference, DBUS_TYPE_STRING, &n);
    dbus_message_iter_append_basic(&reference, DBUS_TYPE_OBJECT_PATH, &path);
    dbus_message_iter_close_container(iter, &reference);
}

// A variant of one basic value.
template <typename T> void AppendVariant(DBusMessageIter* iter, int type, const T& value) {
    const char signature[2] = {static_cast<char>(type), '\0'};
    DBusMessageIter variant;
    dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, &value);
    dbus_message_iter_close_container(iter, &variant);
}

void AppendVariantString(DBusMessageIter* iter, const std::string& text) {
    AppendVariant(iter, DBUS_TYPE_STRING, text.c_str());
}

// The role's name as AT-SPI names it, or in the Czech of AT-SPI's own translation.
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
    return "";
}

} // namespace

struct TAccessibility::TImpl {
    TImpl(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window);
    ~TImpl();

    // Everything shown, as last told.
    struct TTold {
        int Focus = -1;
        bool Active = false;
        bool Running = false;
        bool Slow = false;
        std::string StartCaption;
        std::array<std::int16_t, 4> Values{};
        std::array<std::string, 2> Readouts;
        int Conducting = 0;
    };

    void Embed();
    void Follow();
    void Read(TTold& told) const;
    static DBusHandlerResult Filter(DBusConnection*, DBusMessage* message, void* self);
    DBusMessage* Answer(DBusMessage* call);
    DBusMessage* AnswerProperties(DBusMessage* call, std::size_t node);
    bool AppendProperty(DBusMessageIter* iter, std::size_t node, std::string_view interface,
                        std::string_view property);
    void AppendAll(DBusMessageIter* dict, std::size_t node, std::string_view interface);
    DBusMessage* AnswerAccessible(DBusMessage* call, std::size_t node, std::string_view member);
    DBusMessage* AnswerComponent(DBusMessage* call, std::size_t node, std::string_view member);
    DBusMessage* AnswerAction(DBusMessage* call, std::size_t node, std::string_view member);

    std::optional<std::size_t> NodeOf(const char* path) const;
    const char* PathOf(std::size_t node) const { return paths_[node].c_str(); }
    std::size_t WindowNode() const { return 1; }
    std::size_t ControlNode(int index) const { return 2 + static_cast<std::size_t>(index); }
    std::size_t ReadoutNode(int half) const { return 2 + kinds_.size() + half; }
    std::size_t NotificationNode() const { return 4 + kinds_.size(); }
    std::size_t NodeCount() const { return 5 + kinds_.size(); }
    TNode Node(std::size_t node) const;
    std::optional<app::TShownControl> ControlKind(std::size_t node) const;
    std::size_t Parent(std::size_t node) const { return node == 0 ? 0 : node == 1 ? 0 : 1; }
    std::vector<std::size_t> Children(std::size_t node) const;
    TRole Role(std::size_t node) const;
    std::string Name(std::size_t node) const;
    std::string Description(std::size_t node) const;
    std::array<dbus_uint32_t, 2> States(std::size_t node) const;
    std::vector<const char*> Interfaces(std::size_t node) const;
    // The node's rectangle on the screen (coordType 0), in the window (1) or in its parent (2).
    ui::TRect Extents(std::size_t node, dbus_uint32_t coordType) const;
    ui::TRect DesignRect(std::size_t node) const;
    bool Press(std::size_t node);

    void Emit(std::size_t node, const char* interface, const char* member, const char* detail,
              int detail1, const std::function<void(DBusMessageIter*)>& value);
    void EmitState(std::size_t node, const char* state, bool on);
    void EmitName(std::size_t node);
    void Announce(const std::string& text);

    ui::TForm& form_;
    const app::IShownFacts& facts_;
    SDL_Window* window_;
    std::uint32_t wakeEvent_ = 0;
    std::unique_ptr<TAtspiBus> bus_;
    std::vector<std::optional<app::TShownControl>> kinds_;
    std::vector<std::string> paths_;
    std::string registry_ = kRegistry;
    dbus_uint32_t embedSerial_ = 0;
    // Whether the registry has answered the last Embed.
    bool embedded_ = false;
    dbus_int32_t id_ = 0;
    TTold told_;
    TTold read_;
    // After START, whether a transistor has conducted yet.
    bool conductedSinceStart_ = false;
    std::string notice_;
};

TAccessibility::TImpl::TImpl(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window)
    : form_(form), facts_(facts), window_(window) {
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ == static_cast<std::uint32_t>(-1)) return;
    bus_ = TAtspiBus::ConnectIfRunning(wakeEvent_);
    if (!bus_) return;
    for (const ui::TWinControl* control : form_.FocusOrder())
        kinds_.push_back(facts_.ControlOf(control));
    paths_.emplace_back(kRootPath);
    for (std::size_t node = 1; node < NodeCount(); ++node)
        paths_.push_back(std::string(kPathPrefix) + std::to_string(node));
    for (TTold* told : {&told_, &read_}) {
        told->StartCaption.reserve(16);
        for (std::string& readout : told->Readouts)
            readout.reserve(16);
    }
    Read(told_);
    dbus_connection_add_filter(bus_->Connection(), Filter, this, nullptr);
    // A registry that starts again (after it failed) says so, and is told of the application
    // anew. Without an error to fill in, the rule is sent without waiting for the answer.
    dbus_bus_add_match(bus_->Connection(),
                       "type='signal',interface='org.a11y.atspi.Socket',member='Available'",
                       nullptr);
    Embed();
    bus_->Flush();
}

// The registry learns of the application through its socket; its answer, the desktop that is
// the application's parent, comes as a reply later, and nothing waits for it.
void TAccessibility::TImpl::Embed() {
    DBusMessage* embed =
        dbus_message_new_method_call(kRegistry, kRootPath, "org.a11y.atspi.Socket", "Embed");
    if (embed == nullptr) return;
    DBusMessageIter iter;
    dbus_message_iter_init_append(embed, &iter);
    AppendReference(&iter, bus_->UniqueName(), kRootPath);
    dbus_connection_send(bus_->Connection(), embed, &embedSerial_);
    dbus_message_unref(embed);
}

TAccessibility::TImpl::~TImpl() {
    if (bus_) dbus_connection_remove_filter(bus_->Connection(), Filter, this);
}

// Allocates nothing: the strings keep their capacity, and most calls find nothing changed.
void TAccessibility::TImpl::Read(TTold& told) const {
    told.Focus = -1;
    const auto& order = form_.FocusOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == form_.Focused()) told.Focus = static_cast<int>(i);
    }
    told.Active = window_ != nullptr && SDL_GetKeyboardFocus() == window_;
    told.Running = facts_.Running();
    told.Slow = facts_.SlowMotion();
    told.StartCaption = facts_.StartCaption();
    for (std::size_t i = 0; i < told.Values.size(); ++i)
        told.Values[i] = facts_.Value(static_cast<app::TCircuitValue>(i));
    told.Readouts[0] = facts_.TauReadout(app::THalfCircuit::T2);
    told.Readouts[1] = facts_.TauReadout(app::THalfCircuit::T1);
    told.Conducting = facts_.Conducting();
}

TNode TAccessibility::TImpl::Node(std::size_t node) const {
    if (node == 0) return {TKind::Application};
    if (node == 1) return {TKind::Window};
    if (node < ReadoutNode(0)) return {TKind::Control, static_cast<int>(node - 2)};
    if (node < NotificationNode()) return {TKind::Readout, static_cast<int>(node - ReadoutNode(0))};
    return {TKind::Notification};
}

std::optional<app::TShownControl> TAccessibility::TImpl::ControlKind(std::size_t node) const {
    const TNode n = Node(node);
    if (n.Kind != TKind::Control) return std::nullopt;
    return kinds_[static_cast<std::size_t>(n.Index)];
}

std::optional<std::size_t> TAccessibility::TImpl::NodeOf(const char* path) const {
    if (path == nullptr) return std::nullopt;
    for (std::size_t node = 0; node < paths_.size(); ++node) {
        if (paths_[node] == path) return node;
    }
    return std::nullopt;
}

std::vector<std::size_t> TAccessibility::TImpl::Children(std::size_t node) const {
    if (node == 0) return {WindowNode()};
    if (node != WindowNode()) return {};
    std::vector<std::size_t> children;
    for (std::size_t child = 2; child < NodeCount(); ++child)
        children.push_back(child);
    return children;
}

TRole TAccessibility::TImpl::Role(std::size_t node) const {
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
    if (!kind || *kind == app::TShownControl::Start) return TRole::PushButton;
    if (*kind == app::TShownControl::SlowMotion) return TRole::ToggleButton;
    return TRole::SpinButton;
}

std::string TAccessibility::TImpl::Name(std::size_t node) const {
    const TNode n = Node(node);
    switch (n.Kind) {
    case TKind::Application:
    case TKind::Window:
        return form_.Caption();
    case TKind::Readout: {
        const app::THalfCircuit half = n.Index == 0 ? app::THalfCircuit::T2 : app::THalfCircuit::T1;
        return ReadoutName(half, facts_.TauReadout(half));
    }
    case TKind::Notification:
        return notice_;
    case TKind::Control:
        break;
    }
    const std::optional<app::TShownControl> kind = ControlKind(node);
    if (!kind) return "";
    if (*kind == app::TShownControl::Start) return std::string(facts_.StartCaption());
    return ControlName(*kind);
}

std::string TAccessibility::TImpl::Description(std::size_t node) const {
    const std::optional<app::TShownControl> kind = ControlKind(node);
    if (!kind) return "";
    const std::optional<app::TCircuitValue> value = CircuitValueOf(*kind);
    return ControlDescription(*kind, value ? facts_.Range(*value) : app::TValueRange{});
}

std::array<dbus_uint32_t, 2> TAccessibility::TImpl::States(std::size_t node) const {
    std::array<dbus_uint32_t, 2> words{};
    const auto set = [&words](unsigned state) { words[state / 32] |= 1u << (state % 32); };
    const TNode n = Node(node);
    if (n.Kind == TKind::Application) return words;
    if (n.Kind == TKind::Notification) {
        if (!notice_.empty()) {
            set(Showing);
            set(Visible);
        }
        return words;
    }
    for (const unsigned state : {Enabled, Sensitive, Showing, Visible})
        set(state);
    if (n.Kind == TKind::Window) {
        set(Resizable);
        if (told_.Active) set(Active);
    } else if (n.Kind == TKind::Readout) {
        set(ReadOnly);
    } else {
        set(Focusable);
        if (told_.Focus == n.Index) set(Focused);
        if (ControlKind(node) == app::TShownControl::SlowMotion && told_.Slow) set(Pressed);
    }
    return words;
}

std::vector<const char*> TAccessibility::TImpl::Interfaces(std::size_t node) const {
    switch (Node(node).Kind) {
    case TKind::Application:
        return {kAccessible, kApplication};
    case TKind::Window:
    case TKind::Readout:
        return {kAccessible, kComponent};
    case TKind::Notification:
        return {kAccessible};
    case TKind::Control:
        break;
    }
    if (Role(node) == TRole::SpinButton) return {kAccessible, kComponent, kValue};
    return {kAccessible, kComponent, kAction};
}

ui::TRect TAccessibility::TImpl::DesignRect(std::size_t node) const {
    const TNode n = Node(node);
    if (n.Kind == TKind::Control)
        return form_.FocusOrder()[static_cast<std::size_t>(n.Index)]->ClientBounds();
    if (n.Kind == TKind::Readout)
        return facts_.ReadoutBounds(n.Index == 0 ? app::THalfCircuit::T2 : app::THalfCircuit::T1);
    return ui::TRect::FromBounds(0, 0, form_.ClientWidth(), form_.ClientHeight());
}

// The window shows the design at a whole factor from its corner, or centred on a full screen.
ui::TRect TAccessibility::TImpl::Extents(std::size_t node, dbus_uint32_t coordType) const {
    int x = 0, y = 0, w = form_.ClientWidth(), h = form_.ClientHeight();
    if (window_ != nullptr) {
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
    }
    if (node <= WindowNode()) {
        return coordType == 0 ? ui::TRect::FromBounds(x, y, w, h)
                              : ui::TRect::FromBounds(0, 0, w, h);
    }
    const int factor = std::max(1, std::min(w / form_.ClientWidth(), h / form_.ClientHeight()));
    const int left = (w - form_.ClientWidth() * factor) / 2;
    const int top = (h - form_.ClientHeight() * factor) / 2;
    const ui::TRect d = DesignRect(node);
    const int originX = coordType == 0 ? x : 0, originY = coordType == 0 ? y : 0;
    return ui::TRect::FromBounds(originX + left + d.Left * factor, originY + top + d.Top * factor,
                                 d.Width() * factor, d.Height() * factor);
}

// A button pressed as the mouse presses it, in its middle.
bool TAccessibility::TImpl::Press(std::size_t node) {
    if (Node(node).Kind != TKind::Control || Role(node) == TRole::SpinButton) return false;
    const ui::TRect r = DesignRect(node);
    const int x = r.Left + r.Width() / 2, y = r.Top + r.Height() / 2;
    form_.PressAt(x, y);
    form_.ReleaseAt(x, y);
    return true;
}

DBusHandlerResult TAccessibility::TImpl::Filter(DBusConnection*, DBusMessage* message, void* self) {
    auto& impl = *static_cast<TImpl*>(self);
    const int type = dbus_message_get_type(message);
    if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN && impl.embedSerial_ != 0 &&
        dbus_message_get_reply_serial(message) == impl.embedSerial_) {
        // The desktop, the application's parent.
        DBusMessageIter iter, reference;
        if (dbus_message_iter_init(message, &iter) &&
            dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRUCT) {
            dbus_message_iter_recurse(&iter, &reference);
            const char* name = nullptr;
            if (dbus_message_iter_get_arg_type(&reference) == DBUS_TYPE_STRING) {
                dbus_message_iter_get_basic(&reference, &name);
                if (name != nullptr && *name != '\0') impl.registry_ = name;
            }
        }
        impl.embedded_ = true;
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    // The registry that the application was embedded in says it is available as it starts, with
    // the application's request still queued; only another one, started after it, needs telling.
    if (dbus_message_is_signal(message, "org.a11y.atspi.Socket", "Available")) {
        const char* sender = dbus_message_get_sender(message);
        if (impl.embedded_ && sender != nullptr && impl.registry_ != sender) {
            impl.embedded_ = false;
            impl.Embed();
        }
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    if (type != DBUS_MESSAGE_TYPE_METHOD_CALL) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessage* reply = impl.Answer(message);
    if (reply == nullptr) return DBUS_HANDLER_RESULT_NEED_MEMORY;
    if (!dbus_message_get_no_reply(message))
        dbus_connection_send(impl.bus_->Connection(), reply, nullptr);
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
}

DBusMessage* TAccessibility::TImpl::Answer(DBusMessage* call) {
    const char* path = dbus_message_get_path(call);
    const std::string_view interface =
        dbus_message_get_interface(call) ? dbus_message_get_interface(call) : "";
    const std::string_view member =
        dbus_message_get_member(call) ? dbus_message_get_member(call) : "";
    if (path != nullptr && std::strcmp(path, kCachePath) == 0 && member == "GetItems" &&
        (interface.empty() || interface == kCache)) {
        // No bulk answer: the objects are asked one by one, so nothing is kept stale anywhere.
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter iter, items;
        dbus_message_iter_init_append(reply, &iter);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)", &items);
        dbus_message_iter_close_container(&iter, &items);
        return reply;
    }
    const std::optional<std::size_t> node = NodeOf(path);
    if (!node) return dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_OBJECT, "No such object");
    DBusMessage* reply = nullptr;
    if (interface == kProperties)
        reply = AnswerProperties(call, *node);
    else if (interface == kAccessible)
        reply = AnswerAccessible(call, *node, member);
    else if (interface == kComponent)
        reply = AnswerComponent(call, *node, member);
    else if (interface == kAction)
        reply = AnswerAction(call, *node, member);
    else if (interface == kApplication && *node == 0) {
        reply = dbus_message_new_method_return(call);
        DBusMessageIter iter;
        dbus_message_iter_init_append(reply, &iter);
        // No connection of its own to offer: the bus carries everything.
        if (member == "GetApplicationBusAddress")
            AppendString(&iter, "");
        else if (member == "GetLocale")
            AppendString(&iter, "cs_CZ");
    }
    if (reply == nullptr)
        reply = dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_METHOD, "Unknown method");
    return reply;
}

DBusMessage* TAccessibility::TImpl::AnswerProperties(DBusMessage* call, std::size_t node) {
    const std::string_view member = dbus_message_get_member(call);
    const char* interface = nullptr;
    const char* property = nullptr;
    DBusMessageIter args;
    if (!dbus_message_iter_init(call, &args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "Expected an interface");
    dbus_message_iter_get_basic(&args, &interface);
    if (member == "GetAll") {
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter iter, dict;
        dbus_message_iter_init_append(reply, &iter);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &dict);
        AppendAll(&dict, node, interface);
        dbus_message_iter_close_container(&iter, &dict);
        return reply;
    }
    if (!dbus_message_iter_next(&args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "Expected a property");
    dbus_message_iter_get_basic(&args, &property);
    if (member == "Set") {
        // The registry numbers the application when it embeds it.
        DBusMessageIter variant;
        if (node == 0 && std::string_view(interface) == kApplication &&
            std::string_view(property) == "Id" && dbus_message_iter_next(&args) &&
            dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_VARIANT) {
            dbus_message_iter_recurse(&args, &variant);
            if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_INT32) {
                dbus_message_iter_get_basic(&variant, &id_);
                return dbus_message_new_method_return(call);
            }
        }
        return dbus_message_new_error(call, DBUS_ERROR_PROPERTY_READ_ONLY, "Read-only property");
    }
    if (member != "Get") return nullptr;
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    if (!AppendProperty(&iter, node, interface, property)) {
        dbus_message_unref(reply);
        return dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_PROPERTY, "Unknown property");
    }
    return reply;
}

// The properties of each interface, by name; false for one the node does not have.
bool TAccessibility::TImpl::AppendProperty(DBusMessageIter* iter, std::size_t node,
                                           std::string_view interface, std::string_view property) {
    const auto has = [this, node](const char* name) {
        const std::vector<const char*> all = Interfaces(node);
        return std::find_if(all.begin(), all.end(), [name](const char* i) {
                   return std::strcmp(i, name) == 0;
               }) != all.end();
    };
    if (interface == kAccessible) {
        if (property == "Name") {
            AppendVariantString(iter, Name(node));
        } else if (property == "Description") {
            AppendVariantString(iter, Description(node));
        } else if (property == "Parent") {
            DBusMessageIter variant;
            dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, "(so)", &variant);
            if (node == 0)
                AppendReference(&variant, registry_, kRootPath);
            else
                AppendReference(&variant, bus_->UniqueName(), PathOf(Parent(node)));
            dbus_message_iter_close_container(iter, &variant);
        } else if (property == "ChildCount") {
            AppendVariant(iter, DBUS_TYPE_INT32, static_cast<dbus_int32_t>(Children(node).size()));
        } else if (property == "Locale") {
            AppendVariantString(iter, "cs_CZ");
        } else if (property == "AccessibleId") {
            AppendVariantString(iter, "");
        } else {
            return false;
        }
        return true;
    }
    if (interface == kApplication && node == 0) {
        if (property == "ToolkitName")
            AppendVariantString(iter, "astabilni-ui");
        else if (property == "Version")
            AppendVariantString(iter, "1.0");
        else if (property == "AtspiVersion")
            AppendVariantString(iter, "2.1");
        else if (property == "Id")
            AppendVariant(iter, DBUS_TYPE_INT32, id_);
        else
            return false;
        return true;
    }
    if (interface == kValue && has(kValue)) {
        const app::TCircuitValue value = *CircuitValueOf(*ControlKind(node));
        const app::TValueRange range = facts_.Range(value);
        double number = 0;
        if (property == "MinimumValue")
            number = range.Min;
        else if (property == "MaximumValue")
            number = range.Max;
        else if (property == "MinimumIncrement")
            number = range.Increment;
        else if (property == "CurrentValue")
            number = facts_.Value(value);
        else if (property == "Text") {
            AppendVariantString(iter, ValueText(value, facts_.Value(value)));
            return true;
        } else
            return false;
        AppendVariant(iter, DBUS_TYPE_DOUBLE, number);
        return true;
    }
    if (interface == kAction && has(kAction) && property == "NActions") {
        AppendVariant(iter, DBUS_TYPE_INT32, dbus_int32_t{1});
        return true;
    }
    return false;
}

void TAccessibility::TImpl::AppendAll(DBusMessageIter* dict, std::size_t node,
                                      std::string_view interface) {
    static constexpr std::array<std::pair<std::string_view, std::array<const char*, 6>>, 4>
        properties{{
            {kAccessible,
             {"Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId"}},
            {kApplication, {"ToolkitName", "Version", "AtspiVersion", "Id", nullptr, nullptr}},
            {kValue,
             {"MinimumValue", "MaximumValue", "MinimumIncrement", "CurrentValue", "Text", nullptr}},
            {kAction, {"NActions", nullptr, nullptr, nullptr, nullptr, nullptr}},
        }};
    for (const auto& [name, list] : properties) {
        if (name != interface) continue;
        for (const char* property : list) {
            if (property == nullptr) break;
            DBusMessageIter entry;
            dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &property);
            if (!AppendProperty(&entry, node, interface, property)) AppendVariantString(&entry, "");
            dbus_message_iter_close_container(dict, &entry);
        }
    }
}

DBusMessage* TAccessibility::TImpl::AnswerAccessible(DBusMessage* call, std::size_t node,
                                                     std::string_view member) {
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    if (member == "GetChildren") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "(so)", &array);
        for (const std::size_t child : Children(node))
            AppendReference(&array, bus_->UniqueName(), PathOf(child));
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "GetChildAtIndex") {
        dbus_int32_t index = -1;
        dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID);
        const std::vector<std::size_t> children = Children(node);
        if (index >= 0 && static_cast<std::size_t>(index) < children.size())
            AppendReference(&iter, bus_->UniqueName(),
                            PathOf(children[static_cast<std::size_t>(index)]));
        else
            AppendReference(&iter, "", kNullPath);
    } else if (member == "GetIndexInParent") {
        dbus_int32_t index = -1;
        if (node != 0) {
            const std::vector<std::size_t> siblings = Children(Parent(node));
            const auto it = std::find(siblings.begin(), siblings.end(), node);
            index = static_cast<dbus_int32_t>(it - siblings.begin());
        }
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &index);
    } else if (member == "GetRelationSet") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "(ua(so))", &array);
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "GetRole") {
        const auto role = static_cast<dbus_uint32_t>(Role(node));
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &role);
    } else if (member == "GetRoleName") {
        AppendString(&iter, RoleName(Role(node), false));
    } else if (member == "GetLocalizedRoleName") {
        AppendString(&iter, RoleName(Role(node), true));
    } else if (member == "GetState") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "u", &array);
        for (const dbus_uint32_t word : States(node))
            dbus_message_iter_append_basic(&array, DBUS_TYPE_UINT32, &word);
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "GetAttributes") {
        DBusMessageIter dict, entry;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{ss}", &dict);
        const auto attribute = [&dict, &entry](const std::string& key, const std::string& value) {
            dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            AppendString(&entry, key);
            AppendString(&entry, value);
            dbus_message_iter_close_container(&dict, &entry);
        };
        // A screen reader speaks the value in words rather than as a bare number.
        if (Role(node) == TRole::SpinButton) {
            const app::TCircuitValue value = *CircuitValueOf(*ControlKind(node));
            attribute("valuetext", ValueText(value, facts_.Value(value)));
        }
        if (Role(node) == TRole::Notification) attribute("live", "polite");
        dbus_message_iter_close_container(&iter, &dict);
    } else if (member == "GetApplication") {
        AppendReference(&iter, bus_->UniqueName(), kRootPath);
    } else if (member == "GetInterfaces") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &array);
        for (const char* interface : Interfaces(node))
            dbus_message_iter_append_basic(&array, DBUS_TYPE_STRING, &interface);
        dbus_message_iter_close_container(&iter, &array);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* TAccessibility::TImpl::AnswerComponent(DBusMessage* call, std::size_t node,
                                                    std::string_view member) {
    if (Node(node).Kind == TKind::Application || Node(node).Kind == TKind::Notification)
        return nullptr;
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    dbus_int32_t x = 0, y = 0;
    dbus_uint32_t coordType = 0;
    const auto point = [&] {
        dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y,
                              DBUS_TYPE_UINT32, &coordType, DBUS_TYPE_INVALID);
    };
    const auto contains = [this, &x, &y, &coordType](std::size_t n) {
        const ui::TRect r = Extents(n, coordType);
        return x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom;
    };
    if (member == "GetExtents") {
        dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &coordType, DBUS_TYPE_INVALID);
        const ui::TRect r = Extents(node, coordType);
        DBusMessageIter box;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_STRUCT, nullptr, &box);
        for (const dbus_int32_t v : {r.Left, r.Top, r.Width(), r.Height()})
            dbus_message_iter_append_basic(&box, DBUS_TYPE_INT32, &v);
        dbus_message_iter_close_container(&iter, &box);
    } else if (member == "GetPosition" || member == "GetSize") {
        dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &coordType, DBUS_TYPE_INVALID);
        const ui::TRect r = Extents(node, coordType);
        const dbus_int32_t a = member == "GetSize" ? r.Width() : r.Left;
        const dbus_int32_t b = member == "GetSize" ? r.Height() : r.Top;
        dbus_message_append_args(reply, DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b,
                                 DBUS_TYPE_INVALID);
    } else if (member == "Contains") {
        point();
        const dbus_bool_t inside = contains(node);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_BOOLEAN, &inside);
    } else if (member == "GetAccessibleAtPoint") {
        point();
        std::optional<std::size_t> found;
        for (const std::size_t child : Children(node)) {
            if (Node(child).Kind != TKind::Notification && contains(child)) found = child;
        }
        if (found)
            AppendReference(&iter, bus_->UniqueName(), PathOf(*found));
        else
            AppendReference(&iter, "", kNullPath);
    } else if (member == "GetLayer") {
        const dbus_uint32_t layer = node == WindowNode() ? kLayerWindow : kLayerWidget;
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &layer);
    } else if (member == "GetMDIZOrder") {
        const dbus_int16_t order = 0;
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT16, &order);
    } else if (member == "GrabFocus") {
        const TNode n = Node(node);
        dbus_bool_t done = FALSE;
        if (n.Kind == TKind::Control) {
            form_.SetFocus(form_.FocusOrder()[static_cast<std::size_t>(n.Index)], true);
            done = TRUE;
        }
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_BOOLEAN, &done);
    } else if (member == "GetAlpha") {
        const double alpha = 1.0;
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_DOUBLE, &alpha);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* TAccessibility::TImpl::AnswerAction(DBusMessage* call, std::size_t node,
                                                 std::string_view member) {
    const std::vector<const char*> interfaces = Interfaces(node);
    if (std::find(interfaces.begin(), interfaces.end(), kAction) == interfaces.end())
        return nullptr;
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    const TActionTexts texts = ButtonAction();
    if (member == "GetName") {
        AppendString(&iter, texts.Name);
    } else if (member == "GetLocalizedName") {
        AppendString(&iter, texts.LocalizedName);
    } else if (member == "GetDescription") {
        AppendString(&iter, texts.Description);
    } else if (member == "GetKeyBinding") {
        AppendString(&iter, texts.KeyBinding);
    } else if (member == "GetActions") {
        DBusMessageIter array, action;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "(sss)", &array);
        dbus_message_iter_open_container(&array, DBUS_TYPE_STRUCT, nullptr, &action);
        AppendString(&action, texts.LocalizedName);
        AppendString(&action, texts.Description);
        AppendString(&action, texts.KeyBinding);
        dbus_message_iter_close_container(&array, &action);
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "DoAction") {
        dbus_int32_t index = -1;
        dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID);
        const dbus_bool_t done = index == 0 && Press(node);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_BOOLEAN, &done);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

// An event as AT-SPI sends it: the detail, two numbers, a value and no properties.
void TAccessibility::TImpl::Emit(std::size_t node, const char* interface, const char* member,
                                 const char* detail, int detail1,
                                 const std::function<void(DBusMessageIter*)>& value) {
    DBusMessage* signal = dbus_message_new_signal(PathOf(node), interface, member);
    if (signal == nullptr) return;
    DBusMessageIter iter, dict;
    dbus_message_iter_init_append(signal, &iter);
    const dbus_int32_t d1 = detail1, d2 = 0;
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &detail);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &d1);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &d2);
    if (value)
        value(&iter);
    else
        AppendVariant(&iter, DBUS_TYPE_INT32, dbus_int32_t{0});
    dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &dict);
    dbus_message_iter_close_container(&iter, &dict);
    dbus_connection_send(bus_->Connection(), signal, nullptr);
    dbus_message_unref(signal);
}

void TAccessibility::TImpl::EmitState(std::size_t node, const char* state, bool on) {
    Emit(node, kEventObject, "StateChanged", state, on ? 1 : 0, nullptr);
}

void TAccessibility::TImpl::EmitName(std::size_t node) {
    const std::string name = Name(node);
    Emit(node, kEventObject, "PropertyChange", "accessible-name", 0,
         [&name](DBusMessageIter* iter) { AppendVariantString(iter, name); });
}

// The notification takes the text as its name and shows itself, which a screen reader speaks
// (Orca speaks a notification that appears, wherever the focus is).
void TAccessibility::TImpl::Announce(const std::string& text) {
    notice_ = text;
    EmitName(NotificationNode());
    EmitState(NotificationNode(), "showing", true);
}

void TAccessibility::TImpl::Follow() {
    Read(read_);
    TTold& was = told_;
    const TTold& now = read_;
    if (now.Focus == was.Focus && now.Active == was.Active && now.Running == was.Running &&
        now.Slow == was.Slow && now.StartCaption == was.StartCaption && now.Values == was.Values &&
        now.Readouts == was.Readouts && now.Conducting == was.Conducting)
        return;
    const TTold before = was;
    was = now; // the states the events report are those of now
    if (now.Active != before.Active) {
        EmitState(WindowNode(), "active", now.Active);
        const std::string name = form_.Caption();
        Emit(WindowNode(), kEventWindow, now.Active ? "Activate" : "Deactivate", "", 0,
             [&name](DBusMessageIter* iter) { AppendVariantString(iter, name); });
    }
    if (now.Focus != before.Focus || (now.Active && !before.Active)) {
        if (before.Focus >= 0 && before.Focus != now.Focus)
            EmitState(ControlNode(before.Focus), "focused", false);
        if (now.Focus >= 0) {
            EmitState(ControlNode(now.Focus), "focused", true);
            Emit(ControlNode(now.Focus), kEventFocus, "Focus", "", 0, nullptr);
        }
    }
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (!kinds_[i]) continue;
        const app::TShownControl kind = *kinds_[i];
        const std::size_t node = ControlNode(static_cast<int>(i));
        if (kind == app::TShownControl::Start && now.StartCaption != before.StartCaption)
            EmitName(node);
        if (kind == app::TShownControl::SlowMotion && now.Slow != before.Slow)
            EmitState(node, "pressed", now.Slow);
        if (const std::optional<app::TCircuitValue> value = CircuitValueOf(kind)) {
            const auto v = static_cast<std::size_t>(*value);
            if (now.Values[v] == before.Values[v]) continue;
            const double number = now.Values[v];
            Emit(
                node, kEventObject, "PropertyChange", "accessible-value", 0,
                [number](DBusMessageIter* iter) { AppendVariant(iter, DBUS_TYPE_DOUBLE, number); });
        }
    }
    for (int half = 0; half < 2; ++half) {
        if (now.Readouts[static_cast<std::size_t>(half)] !=
            before.Readouts[static_cast<std::size_t>(half)])
            EmitName(ReadoutNode(half));
    }
    std::string notice;
    if (now.Running != before.Running) {
        conductedSinceStart_ = false;
        notice = RunNotice(now.Running);
    }
    if (now.Running && now.Conducting != 0 && now.Conducting != before.Conducting) {
        Join(notice, SwitchNotice(now.Conducting, conductedSinceStart_));
        conductedSinceStart_ = true;
    }
    for (int half = 0; half < 2; ++half) {
        const auto h = static_cast<std::size_t>(half);
        if (now.Readouts[h] != before.Readouts[h])
            Join(notice, ReadoutName(half == 0 ? app::THalfCircuit::T2 : app::THalfCircuit::T1,
                                     now.Readouts[h]) +
                             ".");
    }
    if (!notice.empty()) Announce(notice);
    bus_->Flush();
}

TAccessibility::TAccessibility(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window)
    : impl_(std::make_unique<TImpl>(form, facts, window)) {}

TAccessibility::~TAccessibility() = default;

bool TAccessibility::Registered() const {
    return impl_->bus_ != nullptr;
}

bool TAccessibility::TakeEvent(const SDL_Event& event) {
    if (impl_->wakeEvent_ == 0 || event.type != impl_->wakeEvent_) return false;
    // The bus gone (the screen reader's session ended): the window goes on without it.
    if (impl_->bus_ && !impl_->bus_->ReadAndDispatch()) impl_->bus_.reset();
    return true;
}

void TAccessibility::EventsDone() {
    if (impl_->bus_) impl_->Follow();
}

} // namespace platform
