// GoogleTest helpers for asserting host call sequences:
//
//     EXPECT_CALLS(host.log().only({"drawBox"}), {Box(kLight, 0, 0, 4, 1), ...});
//
// Builders leave the target handle as a wildcard; On(handle, call) pins it. A failure
// prints the first call that differs, both sides.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostsim/core/call_log.h"
#include "hostsim/testing/misuse_check.h"
#include "hostsim/core/sim_host.h"

namespace hostsim::expect {

inline Arg I(long long v) { return Arg::integer(v); }
inline Arg H(const std::string &name) { return Arg::handle(name); }
inline Arg S(const char *text) { return Arg::string(text); }
inline Arg AnyArg() { return Arg::any(); }

inline Call Pixel(int c, int x, int y) { return {"drawPixel", {AnyArg(), I(c), I(x), I(y)}, {}}; }
inline Call Line(int c, int x1, int y1, int x2, int y2) {
    return {"drawLine", {AnyArg(), I(c), I(x1), I(y1), I(x2), I(y2)}, {}};
}
inline Call Box(int c, int x, int y, int w, int h) {
    return {"drawBox", {AnyArg(), I(c), I(x), I(y), I(w), I(h)}, {}};
}
inline Call RGBBox(int r, int g, int b, int x, int y, int w, int h) {
    return {"drawRGBBox", {AnyArg(), I(r), I(g), I(b), I(x), I(y), I(w), I(h)}, {}};
}
inline Call Text(const char *s, int c, int x, int y) {
    return {"drawText", {AnyArg(), S(s), I(c), I(x), I(y)}, {}};
}
inline Call Global(const char *name, int use) { return {"global", {S(name), I(use)}, {}}; }
inline Call CtlGet(const std::string &control, int attribute) {
    return {"ctlGet", {H(control), I(attribute)}, {}};
}
inline Call CtlSet(const std::string &control, int attribute, long long value) {
    return {"ctlSet", {H(control), I(attribute), I(value)}, {}};
}
inline Call CtlSetPtr(const std::string &control, int attribute, const std::string &pointer) {
    return {"ctlSet", {H(control), I(attribute), H(pointer)}, {}};
}

// The same call with its first argument pinned to a named handle.
inline Call On(const std::string &handle, Call call) {
    if (!call.args.empty()) call.args[0] = H(handle);
    return call;
}

inline ::testing::AssertionResult callsMatch(const std::vector<Call> &actual,
                                             const std::vector<Call> &expected) {
    std::string diff = firstDifference(actual, expected);
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff;
}

}  // namespace hostsim::expect

#define EXPECT_CALLS(actual, ...) \
    EXPECT_TRUE(::hostsim::expect::callsMatch((actual), std::vector<::hostsim::Call> __VA_ARGS__))
#define ASSERT_CALLS(actual, ...) \
    ASSERT_TRUE(::hostsim::expect::callsMatch((actual), std::vector<::hostsim::Call> __VA_ARGS__))
// EXPECT_CALLS for an expected sequence held in a variable.
#define EXPECT_CALL_LIST(actual, expected) EXPECT_TRUE(::hostsim::expect::callsMatch((actual), (expected)))
