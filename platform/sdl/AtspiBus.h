// The connection to the accessibility bus (AT-SPI), where screen readers find the window. It
// is made only when such a bus already runs: its address is in AT_SPI_BUS_ADDRESS, or the
// session bus has a running owner of org.a11y.Bus that tells it. Nothing is started or
// activated, and nothing is printed, when none runs; a session bus that is not there is not
// looked for either. Messages arrive on a socket that the SDL event loop does not wait on, so a
// thread of ours waits on it and wakes the loop with an SDL event of its own; the loop then
// reads and dispatches them itself, and the thread waits again only once it has.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

struct DBusConnection;

namespace platform {

class TAtspiBus {
public:
    // The bus when one runs, else null. wakeEvent is the SDL event type that the waiting
    // thread pushes when a message arrives.
    static std::unique_ptr<TAtspiBus> ConnectIfRunning(std::uint32_t wakeEvent);
    ~TAtspiBus();
    TAtspiBus(const TAtspiBus&) = delete;
    TAtspiBus& operator=(const TAtspiBus&) = delete;

    DBusConnection* Connection() const { return connection_; }
    // Our unique name on the bus.
    const std::string& UniqueName() const { return uniqueName_; }
    // Reads what has arrived and dispatches it to the connection's filters, then lets the
    // thread wait again. False once the bus is gone.
    bool ReadAndDispatch();
    // Writes every queued message.
    void Flush();

private:
    TAtspiBus(DBusConnection* connection, std::uint32_t wakeEvent);
    void Watch(int socket);
    DBusConnection* connection_;
    std::uint32_t wakeEvent_;
    std::string uniqueName_;
    // The loop tells the thread through this pipe: 'g' to wait again, 'q' to end.
    int toThread_[2] = {-1, -1};
    std::thread watcher_;
};

} // namespace platform
