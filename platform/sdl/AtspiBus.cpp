#include "platform/sdl/AtspiBus.h"

#include <SDL.h>
#include <dbus/dbus.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The session bus as libdbus would find it, without its last resort: where neither the address
// nor the socket in XDG_RUNTIME_DIR says where the bus is, libdbus would start one through
// dbus-launch ("autolaunch:"), a process and a delay that a program without a screen reader
// must not cost.
std::optional<std::string> SessionBusAddress() {
    std::string address = Variable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) {
        if (address.find("autolaunch:") != std::string::npos) return std::nullopt;
        return address;
    }
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty() || runtime.front() != '/') return std::nullopt;
    const std::string socket = runtime + "/bus";
    struct stat status {};
    if (::stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return "unix:path=" + socket;
}

DBusConnection* OpenPrivate(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    if (connection == nullptr) {
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    if (!dbus_bus_register(connection, &error)) {
        dbus_error_free(&error);
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    return connection;
}

void Close(DBusConnection* connection) {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

// A call that answers with one string; none on any failure or after timeoutMs.
std::optional<std::string> CallForString(DBusConnection* connection, DBusMessage* call,
                                         int timeoutMs) {
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection, call, timeoutMs, &error);
    dbus_message_unref(call);
    if (reply == nullptr) {
        dbus_error_free(&error);
        return std::nullopt;
    }
    const char* text = nullptr;
    std::optional<std::string> result;
    if (dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
        result = text;
    dbus_error_free(&error);
    dbus_message_unref(reply);
    return result;
}

// Whether name has an owner on the bus; a bus that does not answer within half a second is
// taken for one without (libdbus's own question would wait 25 s).
bool HasOwner(DBusConnection* connection, const char* name) {
    DBusMessage* call = dbus_message_new_method_call(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner");
    if (call == nullptr) return false;
    if (!dbus_message_append_args(call, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID)) {
        dbus_message_unref(call);
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, 500, &error);
    dbus_message_unref(call);
    dbus_bool_t owned = FALSE;
    if (reply != nullptr) {
        if (!dbus_message_get_args(reply, &error, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID))
            owned = FALSE;
        dbus_message_unref(reply);
    }
    dbus_error_free(&error);
    return owned;
}

// Asks the session bus for the accessibility bus, only when the bus's launcher already runs:
// asking org.a11y.Bus itself would have the session bus start the launcher.
std::optional<std::string> AccessibilityBusAddress() {
    if (std::string address = Variable("AT_SPI_BUS_ADDRESS"); !address.empty()) return address;
    const std::optional<std::string> session = SessionBusAddress();
    if (!session) return std::nullopt;
    DBusConnection* connection = OpenPrivate(*session);
    if (connection == nullptr) return std::nullopt;
    std::optional<std::string> address;
    if (HasOwner(connection, "org.a11y.Bus")) {
        DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                         "org.a11y.Bus", "GetAddress");
        if (call != nullptr) address = CallForString(connection, call, 1000);
    }
    Close(connection);
    if (address && address->empty()) return std::nullopt;
    return address;
}

bool WriteByte(int fd, char byte) {
    for (;;) {
        const ssize_t n = ::write(fd, &byte, 1);
        if (n == 1) return true;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

// The byte the loop sent, or 'q' when the pipe is closed or broken.
char ReadByte(int fd) {
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(fd, &byte, 1);
        if (n == 1) return byte;
        if (n < 0 && errno == EINTR) continue;
        return 'q';
    }
}

} // namespace

std::unique_ptr<TAtspiBus> TAtspiBus::ConnectIfRunning(std::uint32_t wakeEvent) {
    const std::optional<std::string> address = AccessibilityBusAddress();
    if (!address) return nullptr;
    DBusConnection* connection = OpenPrivate(*address);
    if (connection == nullptr) return nullptr;
    int socket = -1;
    if (!dbus_connection_get_unix_fd(connection, &socket)) {
        Close(connection);
        return nullptr;
    }
    std::unique_ptr<TAtspiBus> bus(new TAtspiBus(connection, wakeEvent));
    if (::pipe(bus->toThread_) != 0) return nullptr;
    bus->watcher_ = std::thread([raw = bus.get(), socket] { raw->Watch(socket); });
    return bus;
}

TAtspiBus::TAtspiBus(DBusConnection* connection, std::uint32_t wakeEvent)
    : connection_(connection), wakeEvent_(wakeEvent) {
    if (const char* name = dbus_bus_get_unique_name(connection)) uniqueName_ = name;
}

TAtspiBus::~TAtspiBus() {
    if (watcher_.joinable()) {
        WriteByte(toThread_[1], 'q');
        watcher_.join();
    }
    for (const int fd : toThread_) {
        if (fd >= 0) ::close(fd);
    }
    Close(connection_);
}

// Runs on the thread: waits for the socket to have something to read, wakes the loop and then
// waits for the loop to have read it, so that one arrival wakes the loop once.
void TAtspiBus::Watch(int socket) {
    for (;;) {
        pollfd waits[2] = {{socket, POLLIN, 0}, {toThread_[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) {
            if (ReadByte(toThread_[0]) == 'q') return;
            continue;
        }
        if (waits[0].revents == 0) continue;
        SDL_Event wake{};
        wake.type = wakeEvent_;
        if (SDL_PushEvent(&wake) != 1) return;
        if (ReadByte(toThread_[0]) == 'q') return;
    }
}

bool TAtspiBus::ReadAndDispatch() {
    dbus_connection_read_write(connection_, 0);
    Flush();
    const bool connected = dbus_connection_get_is_connected(connection_);
    if (connected) WriteByte(toThread_[1], 'g');
    return connected;
}

// Writing may read what has arrived meanwhile into the connection's queue, where the socket no
// longer shows it; that is dispatched here too, and what its answers queue is written.
void TAtspiBus::Flush() {
    do {
        dbus_connection_flush(connection_);
        while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
        }
    } while (dbus_connection_get_is_connected(connection_) &&
             (dbus_connection_has_messages_to_send(connection_) ||
              dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS));
}

} // namespace platform
