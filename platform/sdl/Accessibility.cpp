/*
 * Makes the controls of an SDL window readable and operable through AT-SPI, the accessibility
 * protocol carried over D-Bus. Incoming traffic arrives as a registered SDL event: TakeEvent lets
 * the connection read and dispatch, Filter receives each message, and Answer passes a call to the
 * handler of its interface, which takes its facts from the accessible tree. Outgoing traffic
 * starts in EventsDone, where Follow compares what is shown now with what was last told and sends
 * signals for the differences. Both directions share the tree, the table of object paths and the
 * bus connection. Without a connection the object stays inert, so bus_ has to be tested before
 * either direction is used.
 */
#include "platform/sdl/Accessibility.h"

#include "app/ShownFacts.h"
#include "app/SpokenTexts.h"
#include "platform/sdl/AccessibleTree.h"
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
#include <utility>
#include <vector>

namespace platform {
namespace {

using app::ButtonAction;
using app::CircuitValueOf;
using app::Join;
using app::ReadoutName;
using app::RunNotice;
using app::SwitchNotice;
using app::TActionTexts;
using app::ValueText;

// Node 0 answers at this path; node n, from 1 on, answers at the prefix below followed by its
// number, so node 5 is /org/a11y/atspi/accessible/5.
constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
constexpr std::string_view kPathPrefix = "/org/a11y/atspi/accessible/";
// Sent together with an empty bus name where a reply must hold a reference but there is no object
// to give.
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

constexpr dbus_uint32_t kLayerWidget = 3, kLayerWindow = 7;

void AppendString(DBusMessageIter* iter, const std::string& text) {
    // libdbus takes the address of the value, which for a string means the address of a char
    // pointer. It copies the characters into the message, so the text need not outlive the call.
    const char* p = text.c_str();
    dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &p);
}

// Writes an object the way AT-SPI refers to one, the struct (so): the bus name of the owner, then
// the path inside that owner.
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
    // A basic type has a one-letter signature, so its type code with a terminator is the whole
    // signature. Containers such as (so) need a longer one and are opened by hand where they
    // occur.
    const char signature[2] = {static_cast<char>(type), '\0'};
    DBusMessageIter variant;
    dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, signature, &variant);
    // The bytes are read according to the type code, not according to T, so the two must agree:
    // dbus_int32_t for INT32, double for DOUBLE, a char pointer for STRING. This is why callers
    // cast or spell out the type of a literal.
    dbus_message_iter_append_basic(&variant, type, &value);
    dbus_message_iter_close_container(iter, &variant);
}

void AppendVariantString(DBusMessageIter* iter, const std::string& text) {
    AppendVariant(iter, DBUS_TYPE_STRING, text.c_str());
}

const char* InterfaceName(TInterface interface) {
    switch (interface) {
    case TInterface::Accessible:
        return kAccessible;
    case TInterface::Application:
        return kApplication;
    case TInterface::Component:
        return kComponent;
    case TInterface::Action:
        return kAction;
    case TInterface::Value:
        return kValue;
    }
    return kAccessible;
}

} // namespace

// Holds the state behind the public class and does the work on both directions of traffic. Its
// address is handed to libdbus as the filter's data, so an instance must stay where it was built
// for as long as the filter is installed.
struct TAccessibility::TImpl {
    TImpl(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window,
          TAccessibleTree::TToWindow toWindow);
    ~TImpl();

    void Embed();
    void Follow();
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
    // The pointer reaches into paths_, which is filled once in the constructor and not changed
    // later. The node must be below the number of paths; there is no range check.
    const char* PathOf(std::size_t node) const { return paths_[node].c_str(); }

    void Emit(std::size_t node, const char* interface, const char* member, const char* detail,
              int detail1, const std::function<void(DBusMessageIter*)>& value);
    void EmitState(std::size_t node, const char* state, bool on);
    void EmitName(std::size_t node);
    void Announce(const std::string& text);

    TAccessibleTree tree_;
    // The SDL event type that announces bus traffic. It holds the value -1 when SDL had no type
    // left to give.
    std::uint32_t wakeEvent_ = 0;
    // Null when the connection could not be made and again after it is lost. The methods that send
    // use it unchecked, so the entry points test it first.
    std::unique_ptr<TAtspiBus> bus_;
    // Object paths indexed by node number; NodeOf turns a path back into that index.
    std::vector<std::string> paths_;
    // The bus name given as the owner of the application's parent. It starts as the well-known
    // name and is replaced by the name in the answer to Embed.
    std::string registry_ = kRegistry;
    // Serial of the last Embed call, by which Filter recognises its answer. Zero means none was
    // sent, as D-Bus gives no message the serial 0.
    dbus_uint32_t embedSerial_ = 0;
    // Whether the registry has answered the last Embed.
    bool embedded_ = false;
    // The number the registry assigns by setting the Id property; it is kept just to be read back.
    dbus_int32_t id_ = 0;
    // The state as last read from the form. Follow compares it with tree_.Told, the state that
    // clients have already been told of.
    TShownState read_;
    // After START, whether a transistor has conducted yet.
    bool conductedSinceStart_ = false;
};

TAccessibility::TImpl::TImpl(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window,
                             TAccessibleTree::TToWindow toWindow)
    : tree_(form, facts, window, std::move(toWindow)) {
    wakeEvent_ = SDL_RegisterEvents(1);
    // SDL returns -1 when its user event types are used up. Without a wake event incoming messages
    // could not be noticed, so no connection is made and Registered reports false.
    if (wakeEvent_ == static_cast<std::uint32_t>(-1)) return;
    bus_ = TAtspiBus::ConnectIfRunning(wakeEvent_);
    if (!bus_) return;
    // The position in the vector is the node number, so the root goes in first and the loop starts
    // at 1. All paths must be present before messages are dispatched, because NodeOf looks nowhere
    // else.
    paths_.emplace_back(kRootPath);
    for (std::size_t node = 1; node < tree_.NodeCount(); ++node)
        paths_.push_back(std::string(kPathPrefix) + std::to_string(node));
    // Both states start out equal, so the first Follow reports changes made since the tree was
    // built and not the whole initial state.
    read_ = tree_.Told;
    // Installed before Embed so that the registry's answer, and the questions it asks in return,
    // find a handler. The filter keeps a bare pointer to this object, which the destructor has to
    // withdraw.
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
    // Running out of memory leaves the application unembedded, with embedSerial_ as it was.
    if (embed == nullptr) return;
    DBusMessageIter iter;
    dbus_message_iter_init_append(embed, &iter);
    AppendReference(&iter, bus_->UniqueName(), kRootPath);
    // Sending queues the message with a reference of its own and stores the serial that Filter
    // waits for. The reference held here is then released on the next line.
    dbus_connection_send(bus_->Connection(), embed, &embedSerial_);
    dbus_message_unref(embed);
}

TAccessibility::TImpl::~TImpl() {
    // Runs before the members are destroyed, so libdbus cannot call Filter with a dead object. If
    // the connection was lost earlier, bus_ is already null and there is no filter to remove.
    if (bus_) dbus_connection_remove_filter(bus_->Connection(), Filter, this);
}

// Compares whole paths as text, so a path ending in 3 finds node 3 while one ending in 03 finds
// nothing. A null or unknown path gives nullopt, which Answer turns into an error reply.
std::optional<std::size_t> TAccessibility::TImpl::NodeOf(const char* path) const {
    if (path == nullptr) return std::nullopt;
    for (std::size_t node = 0; node < paths_.size(); ++node) {
        if (paths_[node] == path) return node;
    }
    return std::nullopt;
}

DBusHandlerResult TAccessibility::TImpl::Filter(DBusConnection*, DBusMessage* message, void* self) {
    // libdbus calls a plain function, so the object comes back through the pointer that was given
    // when the filter was added.
    auto& impl = *static_cast<TImpl*>(self);
    const int type = dbus_message_get_type(message);
    // The serial singles out the answer to the latest Embed; an answer to an earlier one no longer
    // matches. An error reply has another message type, so it passes on below and embedded_ stays
    // false.
    if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN && impl.embedSerial_ != 0 &&
        dbus_message_get_reply_serial(message) == impl.embedSerial_) {
        // The desktop, the application's parent.
        DBusMessageIter iter, reference;
        // The type checks matter because libdbus must not be asked to recurse into or read a value
        // of another type. An answer of an unexpected shape still counts as an answer, but leaves
        // registry_ unchanged.
        if (dbus_message_iter_init(message, &iter) &&
            dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRUCT) {
            dbus_message_iter_recurse(&iter, &reference);
            const char* name = nullptr;
            if (dbus_message_iter_get_arg_type(&reference) == DBUS_TYPE_STRING) {
                dbus_message_iter_get_basic(&reference, &name);
                // The name points into the message, so it is copied into the string before the
                // message is gone.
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
        // If the answer named :1.3, a signal from :1.3 changes nothing, while one from :1.9 means
        // another registry has started. Clearing embedded_ before the new call keeps a repeated
        // signal from sending a second Embed while the first is unanswered.
        if (impl.embedded_ && sender != nullptr && impl.registry_ != sender) {
            impl.embedded_ = false;
            impl.Embed();
        }
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    // Other signals, returns and errors are left to libdbus and any further handlers.
    if (type != DBUS_MESSAGE_TYPE_METHOD_CALL) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessage* reply = impl.Answer(message);
    // Answer replaces an unknown method by an error message, so null here means that not even that
    // could be created. NEED_MEMORY makes libdbus try the message again later.
    if (reply == nullptr) return DBUS_HANDLER_RESULT_NEED_MEMORY;
    // A caller may waive the reply. The call has been carried out by then, since actions such as a
    // button press happen inside Answer.
    if (!dbus_message_get_no_reply(message))
        dbus_connection_send(impl.bus_->Connection(), reply, nullptr);
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
}

DBusMessage* TAccessibility::TImpl::Answer(DBusMessage* call) {
    const char* path = dbus_message_get_path(call);
    // D-Bus allows a method call without an interface, for which libdbus returns null; a
    // string_view must not be built from that, so an empty one stands in.
    const std::string_view interface =
        dbus_message_get_interface(call) ? dbus_message_get_interface(call) : "";
    const std::string_view member =
        dbus_message_get_member(call) ? dbus_message_get_member(call) : "";
    // Handled before the node lookup because the cache path belongs to no node and would be
    // refused as an unknown object.
    if (path != nullptr && std::strcmp(path, kCachePath) == 0 && member == "GetItems" &&
        (interface.empty() || interface == kCache)) {
        // No bulk answer: the objects are asked one by one, so nothing is kept stale anywhere.
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusMessageIter iter, items;
        dbus_message_iter_init_append(reply, &iter);
        // An empty array still has to declare the type of its elements, so that the reply has the
        // signature the caller expects.
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)", &items);
        dbus_message_iter_close_container(&iter, &items);
        return reply;
    }
    const std::optional<std::size_t> node = NodeOf(path);
    if (!node) return dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_OBJECT, "No such object");
    // Handlers return null for a member or node they do not serve, and the single check below
    // turns this into an UnknownMethod error. The Value interface has no branch because what it
    // offers here is read through Properties.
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
    // All three property methods begin with an interface name, so it is read once for all of them.
    // The strings read here belong to the call and stay valid while it is being answered.
    if (!dbus_message_iter_init(call, &args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "Expected an interface");
    dbus_message_iter_get_basic(&args, &interface);
    // GetAll carries one argument, so it must be answered before the check for a property name,
    // which would reject it.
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
        // The steps run in order: the variant is the third argument, and the iterator moves on to
        // it only after the interface and name have matched. An Id that is not a 32-bit integer
        // falls through to the same error as any other property.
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
    // The reply was already begun, so for an unknown property it is dropped and an error takes its
    // place.
    if (!AppendProperty(&iter, node, interface, property)) {
        dbus_message_unref(reply);
        return dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_PROPERTY, "Unknown property");
    }
    return reply;
}

// The properties of each interface, by name; false for one the node does not have.
bool TAccessibility::TImpl::AppendProperty(DBusMessageIter* iter, std::size_t node,
                                           std::string_view interface, std::string_view property) {
    // A result of true means exactly one variant was appended, and false means nothing was. Both
    // callers depend on this: Get discards the reply on false, while AppendAll puts a substitute
    // value into the open entry.
    if (interface == kAccessible) {
        if (property == "Name") {
            AppendVariantString(iter, tree_.Name(node));
        } else if (property == "Description") {
            AppendVariantString(iter, tree_.Description(node));
        } else if (property == "Parent") {
            DBusMessageIter variant;
            dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, "(so)", &variant);
            // The root's parent lives in another process, so the reference carries the registry's
            // bus name. The parent of any other node is an object of this connection.
            if (node == 0)
                AppendReference(&variant, registry_, kRootPath);
            else
                AppendReference(&variant, bus_->UniqueName(), PathOf(tree_.Parent(node)));
            dbus_message_iter_close_container(iter, &variant);
        } else if (property == "ChildCount") {
            AppendVariant(iter, DBUS_TYPE_INT32,
                          static_cast<dbus_int32_t>(tree_.Children(node).size()));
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
    // The Has test must come first, because the control kind and its circuit value are both
    // dereferenced without a further check.
    if (interface == kValue && tree_.Has(node, TInterface::Value)) {
        const app::TCircuitValue value = *CircuitValueOf(*tree_.ControlKind(node));
        const app::TValueRange range = tree_.Facts().Range(value);
        double number = 0;
        if (property == "MinimumValue")
            number = range.Min;
        else if (property == "MaximumValue")
            number = range.Max;
        else if (property == "MinimumIncrement")
            number = range.Increment;
        else if (property == "CurrentValue")
            number = tree_.Facts().Value(value);
        else if (property == "Text") {
            // The text is a string variant, so it returns here and does not reach the shared line
            // below that appends a double.
            AppendVariantString(
                iter, ValueText(value, tree_.Facts().Value(value), tree_.Facts().Language()));
            return true;
        } else
            return false;
        AppendVariant(iter, DBUS_TYPE_DOUBLE, number);
        return true;
    }
    if (interface == kAction && tree_.Has(node, TInterface::Action) && property == "NActions") {
        // The count must agree with AnswerAction, which lists one action and accepts index 0.
        AppendVariant(iter, DBUS_TYPE_INT32, dbus_int32_t{1});
        return true;
    }
    return false;
}

void TAccessibility::TImpl::AppendAll(DBusMessageIter* dict, std::size_t node,
                                      std::string_view interface) {
    // Names by interface, each list ended by null or by the array's full length of six. A property
    // added to AppendProperty shows up in GetAll only when it is listed here as well. An interface
    // without a row, such as Component, yields an empty dictionary.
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
            // The key is already written and a dictionary entry needs a value, so a property this
            // node lacks gets an empty string. NActions on a node without the Action interface is
            // such a case.
            if (!AppendProperty(&entry, node, interface, property)) AppendVariantString(&entry, "");
            dbus_message_iter_close_container(dict, &entry);
        }
    }
}

DBusMessage* TAccessibility::TImpl::AnswerAccessible(DBusMessage* call, std::size_t node,
                                                     std::string_view member) {
    // The reply is created before the member is known, so the last branch has to release it again
    // before it returns null.
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    if (member == "GetChildren") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "(so)", &array);
        for (const std::size_t child : tree_.Children(node))
            AppendReference(&array, bus_->UniqueName(), PathOf(child));
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "GetChildAtIndex") {
        // Stays -1 when the argument is missing or of another type, which leads to the null
        // reference just as an index past the end does.
        dbus_int32_t index = -1;
        dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID);
        const std::vector<std::size_t> children = tree_.Children(node);
        if (index >= 0 && static_cast<std::size_t>(index) < children.size())
            AppendReference(&iter, bus_->UniqueName(),
                            PathOf(children[static_cast<std::size_t>(index)]));
        else
            AppendReference(&iter, "", kNullPath);
    } else if (member == "GetIndexInParent") {
        dbus_int32_t index = -1;
        if (node != 0) {
            const std::vector<std::size_t> siblings = tree_.Children(tree_.Parent(node));
            const auto it = std::find(siblings.begin(), siblings.end(), node);
            // The position among the parent's children, counted from 0, so the third child gives
            // 2. The root keeps -1, having no parent in this tree.
            index = static_cast<dbus_int32_t>(it - siblings.begin());
        }
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &index);
    } else if (member == "GetRelationSet") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "(ua(so))", &array);
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "GetRole") {
        // The enumerator goes onto the wire as it is, so the values of TRole must be the role
        // numbers of AT-SPI.
        const auto role = static_cast<dbus_uint32_t>(tree_.Role(node));
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &role);
    } else if (member == "GetRoleName") {
        AppendString(&iter, RoleName(tree_.Role(node), false));
    } else if (member == "GetLocalizedRoleName") {
        AppendString(&iter, RoleName(tree_.Role(node), true));
    } else if (member == "GetState") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "u", &array);
        for (const dbus_uint32_t word : tree_.States(node))
            dbus_message_iter_append_basic(&array, DBUS_TYPE_UINT32, &word);
        dbus_message_iter_close_container(&iter, &array);
    } else if (member == "GetAttributes") {
        DBusMessageIter dict, entry;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{ss}", &dict);
        // One entry iterator serves all attributes, because each entry is closed before the next
        // is opened.
        const auto attribute = [&dict, &entry](const std::string& key, const std::string& value) {
            dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            AppendString(&entry, key);
            AppendString(&entry, value);
            dbus_message_iter_close_container(&dict, &entry);
        };
        // A screen reader speaks the value in words rather than as a bare number.
        if (tree_.Role(node) == TRole::SpinButton) {
            // Relies on a spin button being a control that has a circuit value; a node given this
            // role without one would dereference an empty optional.
            const app::TCircuitValue value = *CircuitValueOf(*tree_.ControlKind(node));
            attribute("valuetext",
                      ValueText(value, tree_.Facts().Value(value), tree_.Facts().Language()));
        }
        // Marks the notification as a live region whose changes are spoken without interrupting.
        if (tree_.Role(node) == TRole::Notification) attribute("live", "polite");
        dbus_message_iter_close_container(&iter, &dict);
    } else if (member == "GetApplication") {
        AppendReference(&iter, bus_->UniqueName(), kRootPath);
    } else if (member == "GetInterfaces") {
        DBusMessageIter array;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &array);
        for (const TInterface interface : tree_.Interfaces(node)) {
            const char* name = InterfaceName(interface);
            dbus_message_iter_append_basic(&array, DBUS_TYPE_STRING, &name);
        }
        dbus_message_iter_close_container(&iter, &array);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* TAccessibility::TImpl::AnswerComponent(DBusMessage* call, std::size_t node,
                                                    std::string_view member) {
    // These two nodes get no place on the screen, so Component calls on them end as an unknown
    // method.
    if (tree_.Node(node).Kind == TKind::Application || tree_.Node(node).Kind == TKind::Notification)
        return nullptr;
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    dbus_int32_t x = 0, y = 0;
    // The coordinate system the caller asks for; it stays 0 when the argument is absent, as in
    // GetSize, which takes none.
    dbus_uint32_t coordType = 0;
    const auto point = [&] {
        dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y,
                              DBUS_TYPE_UINT32, &coordType, DBUS_TYPE_INVALID);
    };
    // The right and bottom edges lie outside. A box from Left 10 to Right 30 contains x 10 and x
    // 29 but not x 30, so two controls that touch do not both claim the shared edge.
    const auto contains = [this, &x, &y, &coordType](std::size_t n) {
        const ui::TRect r = tree_.Extents(n, coordType);
        return x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom;
    };
    if (member == "GetExtents") {
        dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &coordType, DBUS_TYPE_INVALID);
        const ui::TRect r = tree_.Extents(node, coordType);
        DBusMessageIter box;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_STRUCT, nullptr, &box);
        // The box is sent as position and size, not as two corners: Left 10 and Right 30 go out as
        // 10 and a width of 20.
        for (const dbus_int32_t v : {r.Left, r.Top, r.Width(), r.Height()})
            dbus_message_iter_append_basic(&box, DBUS_TYPE_INT32, &v);
        dbus_message_iter_close_container(&iter, &box);
    } else if (member == "GetPosition" || member == "GetSize") {
        dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &coordType, DBUS_TYPE_INVALID);
        const ui::TRect r = tree_.Extents(node, coordType);
        const dbus_int32_t a = member == "GetSize" ? r.Width() : r.Left;
        const dbus_int32_t b = member == "GetSize" ? r.Height() : r.Top;
        // Position and size are two separate integers in the protocol, unlike the extents, which
        // are one struct.
        dbus_message_append_args(reply, DBUS_TYPE_INT32, &a, DBUS_TYPE_INT32, &b,
                                 DBUS_TYPE_INVALID);
    } else if (member == "Contains") {
        point();
        // D-Bus reads a boolean as 32 bits through the pointer, so the result has to be held in a
        // dbus_bool_t and not in a C++ bool.
        const dbus_bool_t inside = contains(node);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_BOOLEAN, &inside);
    } else if (member == "GetAccessibleAtPoint") {
        point();
        std::optional<std::size_t> found;
        // Looks at direct children and not deeper. The search goes on after a match, so where
        // children overlap the later one wins.
        for (const std::size_t child : tree_.Children(node)) {
            if (tree_.Node(child).Kind != TKind::Notification && contains(child)) found = child;
        }
        if (found)
            AppendReference(&iter, bus_->UniqueName(), PathOf(*found));
        else
            AppendReference(&iter, "", kNullPath);
    } else if (member == "GetLayer") {
        const dbus_uint32_t layer = node == tree_.WindowNode() ? kLayerWindow : kLayerWidget;
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &layer);
    } else if (member == "GetMDIZOrder") {
        const dbus_int16_t order = 0;
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT16, &order);
    } else if (member == "GrabFocus") {
        const dbus_bool_t done = tree_.GrabFocus(node);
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
    // Refuses nodes without an action before a reply is created, so there is nothing to release.
    if (!tree_.Has(node, TInterface::Action)) return nullptr;
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    // Taken anew for each call, so the texts follow the current language. The index that the text
    // queries carry is not read, as there is a single action.
    const TActionTexts texts = ButtonAction(tree_.Facts().Language());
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
        // The button is pressed only for index 0; any other index, or a missing one, answers false
        // without touching the form.
        const dbus_bool_t done = index == 0 && tree_.Press(node);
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
    // The signal comes from the path of the node it concerns. A bus connection must exist, which
    // EventsDone checks before Follow runs.
    DBusMessage* signal = dbus_message_new_signal(PathOf(node), interface, member);
    if (signal == nullptr) return;
    DBusMessageIter iter, dict;
    dbus_message_iter_init_append(signal, &iter);
    const dbus_int32_t d1 = detail1, d2 = 0;
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &detail);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &d1);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &d2);
    // The value is a required part of the event, so an event with nothing to say carries the
    // integer 0. The callback must append exactly one variant to keep the signature intact.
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
    // The state's name travels as the detail, and the first number tells whether it was gained (1)
    // or lost (0).
    Emit(node, kEventObject, "StateChanged", state, on ? 1 : 0, nullptr);
}

void TAccessibility::TImpl::EmitName(std::size_t node) {
    const std::string name = tree_.Name(node);
    // Emit runs the callback before it returns, so capturing the local name by reference holds.
    Emit(node, kEventObject, "PropertyChange", "accessible-name", 0,
         [&name](DBusMessageIter* iter) { AppendVariantString(iter, name); });
}

// The notification takes the text as its name and shows itself, which a screen reader speaks
// (Orca speaks a notification that appears, wherever the focus is).
void TAccessibility::TImpl::Announce(const std::string& text) {
    // Stored before the events go out, because EmitName asks the tree for the name to send.
    tree_.Notice = text;
    EmitName(tree_.NotificationNode());
    EmitState(tree_.NotificationNode(), "showing", true);
}

// Reports the net difference since the last call. A value that went from 1 to 2 and then to 3 in
// between gives one event, with 3.
void TAccessibility::TImpl::Follow() {
    tree_.Read(read_);
    TShownState& was = tree_.Told;
    const TShownState& now = read_;
    // When nothing differs, no signal is built and the bus is left alone. A field added to
    // TShownState has to be compared here too, or a change in it alone would go unreported.
    if (now.Focus == was.Focus && now.Active == was.Active && now.Running == was.Running &&
        now.Slow == was.Slow && now.StartCaption == was.StartCaption && now.Values == was.Values &&
        now.Readouts == was.Readouts && now.Conducting == was.Conducting &&
        now.Language == was.Language)
        return;
    // A copy is needed because was refers to tree_.Told itself, which the next line overwrites.
    const TShownState before = was;
    was = now; // the states the events report are those of now
    if (now.Active != before.Active) {
        // Activation is told twice, as a state of the window object and as a window event, since
        // AT-SPI has both.
        EmitState(tree_.WindowNode(), "active", now.Active);
        const std::string name = tree_.Form().Caption();
        Emit(tree_.WindowNode(), kEventWindow, now.Active ? "Activate" : "Deactivate", "", 0,
             [&name](DBusMessageIter* iter) { AppendVariantString(iter, name); });
    }
    // Focus is told again when the window becomes active, even on the same control. With Focus at
    // 2 throughout and Active turning true, control 2 is reported as focused and nothing as
    // unfocused. A negative Focus means that no control has it.
    if (now.Focus != before.Focus || (now.Active && !before.Active)) {
        if (before.Focus >= 0 && before.Focus != now.Focus)
            EmitState(tree_.ControlNode(before.Focus), "focused", false);
        if (now.Focus >= 0) {
            EmitState(tree_.ControlNode(now.Focus), "focused", true);
            Emit(tree_.ControlNode(now.Focus), kEventFocus, "Focus", "", 0, nullptr);
        }
    }
    for (std::size_t i = 0; i < tree_.Kinds().size(); ++i) {
        // Controls without a kind have nothing to report. The index is the control's number on the
        // form, the same numbering that Focus uses.
        if (!tree_.Kinds()[i]) continue;
        const app::TShownControl kind = *tree_.Kinds()[i];
        const std::size_t node = tree_.ControlNode(static_cast<int>(i));
        // A change of language renames all of these controls, while a new caption concerns the
        // start and stop button alone.
        if (now.Language != before.Language ||
            (kind == app::TShownControl::StartStop && now.StartCaption != before.StartCaption))
            EmitName(node);
        if (kind == app::TShownControl::SlowMotion && now.Slow != before.Slow)
            EmitState(node, "pressed", now.Slow);
        if (const std::optional<app::TCircuitValue> value = CircuitValueOf(kind)) {
            const auto v = static_cast<std::size_t>(*value);
            // Ends the work on this control, so any check added after this block would be skipped
            // for an unchanged value.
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
            EmitName(tree_.ReadoutNode(half));
    }
    // The readouts in another language (a decimal point for a comma) are no new values.
    const bool relanguaged = now.Language != before.Language;
    if (relanguaged) EmitName(tree_.WindowNode());
    // Everything worth speaking in this round is gathered into one text and announced once,
    // because a second notice would replace the first.
    std::string notice;
    if (now.Running != before.Running) {
        // Must come before the check for switching. If starting and the first conduction fall into
        // the same round, SwitchNotice still gets false and so treats it as the first; later
        // switches in that run get true.
        conductedSinceStart_ = false;
        notice = RunNotice(now.Running, tree_.Facts().Language());
    }
    // A Conducting of 0 is not announced, nor is any change while the circuit is stopped.
    if (now.Running && now.Conducting != 0 && now.Conducting != before.Conducting) {
        Join(notice, SwitchNotice(now.Conducting, conductedSinceStart_, tree_.Facts().Language()));
        conductedSinceStart_ = true;
    }
    for (int half = 0; half < 2; ++half) {
        const auto h = static_cast<std::size_t>(half);
        if (now.Readouts[h] != before.Readouts[h] && !relanguaged)
            Join(notice, ReadoutName(half == 0 ? app::THalfCircuit::T2 : app::THalfCircuit::T1,
                                     now.Readouts[h], tree_.Facts().Language()) +
                             ".");
    }
    if (!notice.empty()) Announce(notice);
    // The signals have only been queued so far; this sends them out now instead of at the next bus
    // activity.
    bus_->Flush();
}

TAccessibility::TAccessibility(ui::TForm& form, const app::IShownFacts& facts, SDL_Window* window,
                               TAccessibleTree::TToWindow toWindow)
    : impl_(std::make_unique<TImpl>(form, facts, window, std::move(toWindow))) {}

// Defined here, where TImpl is a complete type, because destroying the unique_ptr needs its
// destructor.
TAccessibility::~TAccessibility() = default;

// Tells whether there is a connection, not whether the registry has answered. It turns false once
// the connection is lost.
bool TAccessibility::Registered() const {
    return impl_->bus_ != nullptr;
}

bool TAccessibility::TakeEvent(const SDL_Event& event) {
    if (impl_->wakeEvent_ == 0 || event.type != impl_->wakeEvent_) return false;
    // The bus gone (the screen reader's session ended): the window goes on without it.
    if (impl_->bus_ && !impl_->bus_->ReadAndDispatch()) impl_->bus_.reset();
    return true;
}

// Meant to be called after a batch of events has been handled, so that their combined effect is
// reported in one round.
void TAccessibility::EventsDone() {
    if (impl_->bus_) impl_->Follow();
}

} // namespace platform
