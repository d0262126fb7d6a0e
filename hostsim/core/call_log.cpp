/*
 * Numbers each host call, passes it to the stream and the watcher, and keeps recent ones in memory
 * for tests to query and compare. A call whose answer comes later is held back from the stream
 * together with those after it, until answer() releases them in order. The comparison functions at
 * the end work on plain vectors of calls, such as only() and where() return.
 */
#include "hostsim/core/call_log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace hostsim {

// Not symmetric: this side is the expectation, and Any is a wildcard only here. Real values must
// be exactly equal.
bool Arg::matches(const Arg &actual) const {
    if (kind == Any) return true;
    if (kind != actual.kind) return false;
    if (kind == Real) return number == actual.number;
    return kind == Int ? value == actual.value : text == actual.text;
}

std::string Arg::str() const {
    switch (kind) {
    case Int: {
        // Colours read better in hex: RGB values and the host palette codes the module uses.
        char buf[32];
        if (value >= 0x01000000 && value <= 0x01FFFFFF)
            std::snprintf(buf, sizeof buf, "0x%08llX", value);
        else if (value == 0x102A || value == 0x102C || value == 0x1034 || value == 0x1038)
            std::snprintf(buf, sizeof buf, "0x%llX", value);
        else
            std::snprintf(buf, sizeof buf, "%lld", value);
        return buf;
    }
    case Text: return "\"" + text + "\"";
    case Handle: return text;
    case Null: return "null";
    case Any: return "*";
    case Real: {
        // The shortest text that reads back as the same double.
        char buf[32];
        auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
        std::string s(buf, end);
        // A whole number gets ".0" so that it cannot be read as an Int: 3 prints as 3.0. The
        // letters leave 1e+20, inf and nan as they are.
        return s.find_first_of(".einn") == std::string::npos ? s + ".0" : s;
    }
    }
    return "?";
}

bool Call::matches(const Call &actual) const {
    if (op != actual.op || args.size() != actual.args.size()) return false;
    if (!result.empty() && result != actual.result) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (!args[i].matches(actual.args[i])) return false;
    return true;
}

std::string Call::str() const {
    std::string s = op + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i].str();
    s += ")";
    if (!result.empty()) s += " -> " + result;
    return s;
}

void CallLog::write(const Call &call) {
    if (!stream_) return;
    const std::string line = call.str() + "\n";
    if (std::fwrite(line.data(), 1, line.size(), stream_) != line.size()) {
        streamFailed_ = true;
        stream_ = nullptr;
    }
}

void CallLog::answer(size_t number, std::string result) {
    // calls_ begins at number dropped(): with 10 recorded and 4 kept, call 7 is at index 1. A call
    // already dropped or cleared is skipped. The result is copied here because the held copy below
    // may still need it.
    if (number >= dropped() && number < recorded_) calls_[number - dropped()].result = result;
    // Must come before the search for the oldest waiting call, or this call would go on blocking
    // the stream.
    std::erase(unanswered_, number);
    if (number >= heldFrom_ && number - heldFrom_ < held_.size()) held_[number - heldFrom_].result = std::move(result);
    // Everything before the first call still waiting goes out, in order.
    const size_t until = unanswered_.empty() ? heldFrom_ + held_.size() : *std::min_element(unanswered_.begin(), unanswered_.end());
    // With calls 5 to 8 held and 5 and 7 waiting, answering 5 writes 5 and 6; heldFrom_ becomes 7,
    // and 8 stays behind 7.
    size_t n = 0;
    while (n < held_.size() && heldFrom_ + n < until) write(held_[n++]);
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
    heldFrom_ += n;
}

void CallLog::record(Call call) {
    const size_t number = recorded_++;
    // The exchange comes first so that the request is used up by this one call even when there is
    // no stream to hold.
    if (std::exchange(holdNext_, false) && stream_) {
        if (held_.empty()) heldFrom_ = number;
        unanswered_.push_back(number);
    }
    // A call that needs no answer still queues behind one that does, which keeps the stream in
    // call order.
    if (!held_.empty() || !unanswered_.empty())
        held_.push_back(call);
    else
        write(call);
    // The watcher sees a held call at once, before its answer is known.
    if (watcher_) watcher_(call);
    if (window_ == 0) return;
    // Dropping half at a time keeps each call's share of the copying constant.
    if (calls_.size() >= 2 * window_) calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(window_) + 1);
    // Moved last, since the stream and the watcher read it above. With a window of 4, the ninth
    // call finds 8 kept, the erase leaves the newest 3, and this makes 4.
    calls_.push_back(std::move(call));
}

void CallLog::keep(size_t calls) {
    // Takes effect at once: a smaller window trims the oldest calls now, and 0 empties the memory.
    window_ = calls;
    if (calls_.size() > window_) calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(window_));
}

std::vector<Call> CallLog::only(std::initializer_list<const char *> ops) const {
    return where([&](const Call &c) {
        if (ops.size() == 0) return true;
        for (const char *op : ops)
            if (c.op == op) return true;
        return false;
    });
}

std::vector<Call> CallLog::where(const std::function<bool(const Call &)> &keep) const {
    std::vector<Call> out;
    for (const Call &c : calls_)
        if (keep(c)) out.push_back(c);
    return out;
}

std::string CallLog::text() const {
    std::string s;
    for (const Call &c : calls_) s += c.str() + "\n";
    return s;
}

std::string firstDifference(const std::vector<Call> &actual, const std::vector<Call> &expected) {
    size_t n = actual.size() < expected.size() ? actual.size() : expected.size();
    // The expected call must be on the left, as wildcards and an empty result count only on that
    // side.
    for (size_t i = 0; i < n; ++i)
        if (!expected[i].matches(actual[i]))
            return "call " + std::to_string(i) + " differs:\n  expected: " + expected[i].str() +
                   "\n  actual:   " + actual[i].str();
    if (actual.size() == expected.size()) return {};
    // All n common calls matched, so n is the index of the first surplus call, here or in the
    // missing case below.
    if (actual.size() > expected.size())
        return "call " + std::to_string(n) + " is extra:\n  actual:   " + actual[n].str() +
               "\n  (" + std::to_string(actual.size()) + " calls, expected " +
               std::to_string(expected.size()) + ")";
    return "call " + std::to_string(n) + " is missing:\n  expected: " + expected[n].str() +
           "\n  (" + std::to_string(actual.size()) + " calls, expected " +
           std::to_string(expected.size()) + ")";
}

std::vector<Call> withoutTarget(const std::vector<Call> &calls) {
    std::vector<Call> out = calls;
    // A call without arguments, such as dispMetrics, stays as it is.
    for (Call &c : out)
        if (!c.args.empty()) c.args.erase(c.args.begin());
    return out;
}

}  // namespace hostsim
