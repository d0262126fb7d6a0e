// The record of every host call: what a test asserts against and what a session prints.
// Handles are named by kind and number ("panel 1", "raster 7") and other pointers by
// order of first appearance ("ptr 3"), so that a log does not depend on addresses.
//
// The log is bounded: it keeps at least the last `window()` calls in memory (kWindow
// unless keep() says otherwise) and at most twice as many, dropping the oldest, so that
// a client that calls the host without end costs a bounded amount. streamTo() writes
// every call as it is recorded, one line each as text() would, so that nothing is lost.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

struct Arg {
    enum Kind { Int, Text, Handle, Null, Any, Real };
    Kind kind = Int;
    long long value = 0;   // Int
    std::string text;      // Text: the string; Handle: the name
    double number = 0;     // Real: a float value of the host's own controls

    static Arg integer(long long v) { return {Int, v, {}}; }
    static Arg string(const char *s) { return s ? Arg{Text, 0, s} : Arg{Null, 0, {}}; }
    static Arg handle(std::string name) { return {Handle, 0, std::move(name)}; }
    static Arg any() { return {Any, 0, {}}; }
    static Arg real(double v) { return {Real, 0, {}, v}; }

    bool matches(const Arg &actual) const;  // Any matches every argument
    std::string str() const;
};

struct Call {
    std::string op;
    std::vector<Arg> args;
    std::string result;  // what the host answered, when it answers a handle or a value


    bool matches(const Call &actual) const;  // an empty expected result matches any
    std::string str() const;  // drawBox(raster 1, 0x01000000, 0, 0, 4, 1)
};

class CallLog {
public:
    static constexpr size_t kWindow = 1 << 16;  // calls; more than any test makes between two clears

    void record(Call call);
    // Whether a call recorded now would be kept, streamed or watched; when not, count()
    // stands for record() without the cost of building the call.
    bool wanted() const { return window_ > 0 || stream_ || watcher_; }
    void count() {
        ++recorded_;
        holdNext_ = false;
    }
    void clear() { calls_.clear(); }
    // A call whose answer is known only after other calls (a global request whose server
    // calls the host): holdNext() before recording it, answer(number, result) once known,
    // number being recorded() before it was. The stream waits for the answer.
    void holdNext() { holdNext_ = true; }
    void answer(size_t number, std::string result);
    // The calls in memory, oldest first: at least the last window() calls recorded since
    // the last clear().
    const std::vector<Call> &calls() const { return calls_; }
    // Calls recorded since the log began, and how many of them are no longer in calls().
    // recorded() may be read from another thread (a watchdog that sees whether a client
    // still calls the host).
    size_t recorded() const { return recorded_.load(std::memory_order_relaxed); }
    size_t dropped() const { return recorded_ - calls_.size(); }

    // How many calls to keep in memory from now on; 0 keeps none (only the count and the
    // stream).
    void keep(size_t calls);
    size_t window() const { return window_; }
    // Every call from now on also goes to `file` as its line of text(); null stops. The
    // file stays the caller's (to flush and close). A write that fails stops the stream
    // and is remembered.
    void streamTo(std::FILE *file) { stream_ = file; }
    bool streamFailed() const { return streamFailed_; }
    // Called with every call as it is recorded (null: no one), for a reader that must
    // see each one whatever the window keeps.
    void watch(std::function<void(const Call &)> watcher) { watcher_ = std::move(watcher); }

    // Calls whose operation is one of ops (all calls when ops is empty).
    std::vector<Call> only(std::initializer_list<const char *> ops) const;
    std::vector<Call> where(const std::function<bool(const Call &)> &keep) const;

    std::string text() const;  // one call per line

private:
    std::vector<Call> calls_;
    std::atomic<size_t> recorded_{0};  // read by a watchdog thread
    size_t window_ = kWindow;
    std::FILE *stream_ = nullptr;
    bool streamFailed_ = false;
    std::function<void(const Call &)> watcher_;
    bool holdNext_ = false;
    std::vector<size_t> unanswered_;  // numbers of held calls still waiting
    std::vector<Call> held_;          // for the stream, from the first unanswered call on
    size_t heldFrom_ = 0;             // the number of held_.front()
    void write(const Call &call);
};

// Empty when actual matches expected call for call; otherwise the first call that
// differs, both sides, with the index.
std::string firstDifference(const std::vector<Call> &actual, const std::vector<Call> &expected);

// Drops the first argument (the target handle) of every call: for comparing the same
// drawing made on a raster and on a panel.
std::vector<Call> withoutTarget(const std::vector<Call> &calls);

}  // namespace hostsim
