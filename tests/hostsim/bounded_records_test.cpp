// The host's records stay bounded whatever a client does: the call log keeps a window of
// the last calls (and streams every one to a file when given one), misuses are counted by
// kind with the first few of each kept in full.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hostsim/testing/expect_calls.h"

namespace {

using hostsim::Arg;
using hostsim::CallLog;
using hostsim::SimHost;

hostsim::Call numbered(int n) { return {"drawBox", {Arg::handle("raster 1"), Arg::integer(n)}, {}}; }

std::string readAll(std::FILE *f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
    return s;
}

TEST(CallLogWindow, KeepsTheLastCallsDropsTheOldestAndCountsThemAll) {
    struct Case { size_t window; int calls; };
    for (const Case t : {Case{4, 3}, Case{4, 4}, Case{4, 9}, Case{4, 1000}, Case{1, 5}, Case{0, 7}}) {
        SCOPED_TRACE(::testing::Message() << t.calls << " calls, window " << t.window);
        CallLog log;
        log.keep(t.window);
        for (int n = 0; n < t.calls; ++n) log.record(numbered(n));
        const auto &kept = log.calls();
        EXPECT_EQ(log.recorded(), static_cast<size_t>(t.calls));
        EXPECT_EQ(log.dropped() + kept.size(), static_cast<size_t>(t.calls));
        EXPECT_GE(kept.size(), std::min<size_t>(t.window, t.calls));
        EXPECT_LE(kept.size(), 2 * t.window);
        // What is kept is the newest, in order.
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].args[1].value, static_cast<long long>(log.dropped() + i));
    }
}

TEST(CallLogWindow, ANarrowerWindowDropsTheOldestAtOnceAndClearStartsAfresh) {
    CallLog log;
    for (int n = 0; n < 10; ++n) log.record(numbered(n));
    log.keep(3);
    ASSERT_EQ(log.calls().size(), 3u);
    EXPECT_EQ(log.calls().front().args[1].value, 7);
    log.clear();
    log.record(numbered(10));
    EXPECT_EQ(log.calls().size(), 1u);
    EXPECT_EQ(log.recorded(), 11u);
}

TEST(CallLogWindow, AStreamGetsEveryCallAsItsLineWhateverIsKept) {
    std::FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    CallLog log, whole;
    log.keep(2);
    log.record(numbered(-1));  // before the stream: not in it
    log.streamTo(file);
    for (int n = 0; n < 50; ++n) {
        log.record(numbered(n));
        whole.record(numbered(n));
    }
    log.streamTo(nullptr);
    log.record(numbered(50));
    EXPECT_EQ(readAll(file), whole.text());
    EXPECT_FALSE(log.streamFailed());
    std::fclose(file);
}

// A global request is logged before its server's own calls and answered after them: the
// stream writes it with its answer, in its place, nested requests too.
TEST(CallLogWindow, ACallAnsweredLaterIsStreamedWithItsAnswerInItsPlace) {
    std::FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    CallLog log;
    log.streamTo(file);
    const size_t outer = log.recorded();
    log.holdNext();
    log.record({"global", {Arg::string("Outer")}, {}});
    log.record(numbered(1));
    const size_t inner = log.recorded();
    log.holdNext();
    log.record({"global", {Arg::string("Inner")}, {}});
    log.record(numbered(2));
    EXPECT_EQ(readAll(file), "");  // nothing before the first answer is known
    log.answer(inner, "host");
    log.answer(outer, "plug-in");
    log.record(numbered(3));
    EXPECT_EQ(readAll(file), "global(\"Outer\") -> plug-in\ndrawBox(raster 1, 1)\nglobal(\"Inner\") -> host\n"
                             "drawBox(raster 1, 2)\ndrawBox(raster 1, 3)\n");
    EXPECT_EQ(log.calls()[0].result, "plug-in");
    std::fclose(file);
}

// A full disk: the stream stops at the first failed write and says so; the log goes on.
TEST(CallLogWindow, AFailedWriteStopsTheStreamAndIsRemembered) {
#if defined(_WIN32)
    GTEST_SKIP() << "no /dev/full";
#else
    std::FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    CallLog log;
    log.streamTo(full);
    log.record(numbered(0));
    log.record(numbered(1));
    EXPECT_TRUE(log.streamFailed());
    EXPECT_EQ(log.calls().size(), 2u);
    std::fclose(full);
#endif
}

// A million take a second or two in the release benchmark; ASan makes this tenth of it slow enough.
TEST(MisuseBound, ManyMisusesAreCountedByKindWithTheFirstFewKeptInFull) {
    SimHost host;
    host.log().keep(16);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID panel = pf->create("Misused", pf);
    constexpr int kTimes = 100000;
    for (int n = 0; n < kTimes; ++n) {
        int v = 0;
        pf->get(panel, 1000 + n % 7, &v);  // seven attributes, one kind
    }
    pf->set(panel, PAN_MOUSEX, nullptr);  // a second kind, once

    ASSERT_EQ(host.misuseCounts().size(), 2u);
    EXPECT_EQ(host.misuseCounts()[0].first, "panelGet: no panel attribute 1000");
    EXPECT_EQ(host.misuseCounts()[0].count, kTimes);
    EXPECT_EQ(host.misuseCounts()[1].count, 1);
    const auto &kept = host.misuses();
    ASSERT_EQ(kept.size(), static_cast<size_t>(SimHost::kMisusesKeptPerKind) + 1);
    EXPECT_EQ(kept[1], "panelGet: no panel attribute 1001");
    EXPECT_EQ(kept.back(), "panelSet: panel attribute 4 needs the address of an int");
    EXPECT_LE(host.log().calls().size(), 32u);
    EXPECT_EQ(host.log().recorded(), 1 + 2u * kTimes + 2);  // create, a get and its misuse each, the set and its misuse
    host.takeMisuses();
    EXPECT_TRUE(host.misuseCounts().empty());
    pf->destroy(panel);
}

TEST(MisuseBound, KindsPastTheBoundAreCountedTogether) {
    SimHost host;
    host.log().keep(0);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID panel = pf->create("Misused", pf);
    const size_t kinds = SimHost::kMisuseKinds + 40;
    for (size_t n = 0; n < kinds; ++n) {
        // A client's own kind name is quoted in the misuse: every name its own kind of text.
        const std::string kind = "Kind" + std::string(n / 26 + 1, static_cast<char>('a' + n % 26));
        host.misuse("addControl", "the host has no control kind \"" + kind + "\"");
        host.misuse("ctlGet", kind + " has no value");
    }
    EXPECT_EQ(host.misuseCounts().size(), SimHost::kMisuseKinds);
    long long total = 0;
    for (const SimHost::MisuseCount &m : host.misuseCounts()) total += m.count;
    EXPECT_EQ(total, static_cast<long long>(2 * kinds));
    EXPECT_EQ(host.misuseCounts()[0].count, static_cast<long long>(kinds));  // the quoted names are one kind
    host.takeMisuses();
    pf->destroy(panel);
}

}  // namespace
