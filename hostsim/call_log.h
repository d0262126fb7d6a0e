// The record of every host call: what a test asserts against and what a session prints.
// Handles are named by kind and number ("panel 1", "raster 7") and other pointers by
// order of first appearance ("ptr 3"), so that a log does not depend on addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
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
    void record(Call call);
    void clear() { calls_.clear(); }
    void answer(size_t index, std::string result) { calls_.at(index).result = std::move(result); }
    const std::vector<Call> &calls() const { return calls_; }

    // Calls whose operation is one of ops (all calls when ops is empty).
    std::vector<Call> only(std::initializer_list<const char *> ops) const;
    std::vector<Call> where(const std::function<bool(const Call &)> &keep) const;

    std::string text() const;  // one call per line

private:
    std::vector<Call> calls_;
};

// Empty when actual matches expected call for call; otherwise the first call that
// differs, both sides, with the index.
std::string firstDifference(const std::vector<Call> &actual, const std::vector<Call> &expected);

// Drops the first argument (the target handle) of every call: for comparing the same
// drawing made on a raster and on a panel.
std::vector<Call> withoutTarget(const std::vector<Call> &calls);

}  // namespace hostsim
