// The local record of a "LayoutGeneric" activation: the simulated host has no scene and no
// commands, so every service fails (answers 0) and says so in the log.
#include <gtest/gtest.h>

#include "host/generic_server.h"
#include "hostsim/expect_calls.h"
#include "hostsim/sim_host.h"

namespace {

using namespace hostsim::expect;

TEST(LayoutGenericLocal, EveryServiceAnswersFailedAndLogsWhatItAnswered) {
    hostsim::SimHost host;
    LWLayoutGeneric *local = host.layoutGenericLocal();
    const int answers[] = {
        local->saveScene("a.lws"),
        local->loadScene("b.lws", "B"),
        local->lookup(local->data, "AddNull"),
        local->execute(local->data, 7, 0, nullptr, nullptr),
        local->evaluate(local->data, "AddNull x"),
    };
    for (int answer : answers) EXPECT_EQ(answer, 0);
    EXPECT_CALLS(host.log().calls(), {{"saveScene", {S("a.lws")}, "0"},
                                      {"loadScene", {S("b.lws"), S("B")}, "0"},
                                      {"lookup", {S("AddNull")}, "0"},
                                      {"execute", {I(7), I(0)}, "0"},
                                      {"evaluate", {S("AddNull x")}, "0"}});
}

}  // namespace
