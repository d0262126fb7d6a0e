// Calls into a client plug-in that cannot take the runner down with them, or hold it for
// ever: a plug-in that crashes (in its startup, its command's activation or any callback
// under it), or that runs for longer than the step timeout without calling the host.
//
//   ClientGuard guard(timeout, progress, onFault, onHang);
//   guard.run([&] { result = client->activate(...); });
//
// A crash is caught on the thread of the call: natively by a handler of the fault's
// signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT), on its own stack so that a stack
// overflow is caught too, which jumps back (siglongjmp) into run(), out of the signal's
// context; on Windows by a vectored exception handler, which sees the fault first. Either
// way onFault is then called on that thread as ordinary code. A hang is seen by a
// watchdog thread that reads progress (the host's count of calls and of typed keys) and
// calls onHang once it has stood still for the timeout while a call is under way (the
// host's own work on a long typed text is no hang). Neither callback returns:
// each reports and ends the program, since the plug-in's state cannot be trusted (its
// shutdown is not called, its file not closed). Only one call is guarded at a time.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace session {

class ClientGuard {
public:
    ClientGuard(std::chrono::milliseconds stepTimeout, std::function<std::uint64_t()> progress,
                std::function<void(const std::string &fault)> onFault, std::function<void()> onHang);
    ~ClientGuard();
    ClientGuard(const ClientGuard &) = delete;
    ClientGuard &operator=(const ClientGuard &) = delete;

    // Calls call under the guard; a call made from inside a guarded one runs as it is.
    void run(const std::function<void()> &call);

private:
    void watch();

    std::chrono::milliseconds timeout_;
    std::function<std::uint64_t()> progress_;
    std::function<void(const std::string &)> onFault_;
    std::function<void()> onHang_;
    std::atomic<bool> guarding_{false}, stopping_{false};
    std::thread watchdog_;
};

}  // namespace session
