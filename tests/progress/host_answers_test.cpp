// What the progress panel makes of the host's own answers, on a panel table whose create,
// open and handle this test scripts (the simulated host always answers 1 to open and only
// 0 or -1 to handle).
#include "tests/progress/progress_fixture.h"

namespace vesk::testing {
namespace {

LWPanelFuncs gScripted;
LWPanelFuncs *gCreatedWith = nullptr;
int gOpenAnswer = 1;
int gHandleAnswer = 0;

void *scriptedGlobal(const char *name, int use) {
    void *service = hostsim::SimHost::current().globalService(name, use);
    return std::string(name) == "LWPanelServices" ? &gScripted : service;
}

struct Scripted : ProgressOnHost {
    VeskProgressPanel *q = nullptr;

    explicit Scripted(int openAnswer = 1, int handleAnswer = 0) {
        gScripted = *host.panelFuncs();
        gCreatedWith = nullptr;
        gOpenAnswer = openAnswer;
        gHandleAnswer = handleAnswer;
        gScripted.create = [](const char *title, LWPanelFuncs *self) {
            gCreatedWith = self;
            hostsim::SimHost &h = hostsim::SimHost::current();
            return h.panelFuncs()->create(title, h.panelFuncs());
        };
        gScripted.open = [](LWPanelID panel, int flags) {
            hostsim::SimHost::current().panelFuncs()->open(panel, flags);
            return gOpenAnswer;
        };
        gScripted.handle = [](LWPanelID panel, int flags) {
            hostsim::SimHost::current().panelFuncs()->handle(panel, flags);
            return gHandleAnswer;
        };
        q = t.newProgress(scriptedGlobal);
        host.log().clear();
    }
    ~Scripted() { t.freeProgress(q); }
};

TEST(ProgressHostAnswers, PanelIsCreatedWithTheObjectsOwnPanelTable) {
    Scripted s;
    s.t.openProgress(s.q, "Rendering");
    EXPECT_EQ(gCreatedWith, &gScripted);
}

// openProgress hands back whatever open returned; the object counts as open either way.
TEST(ProgressHostAnswers, OpenAnswersWhatTheHostsOpenReturned) {
    for (int answer : {1, 0, 7, -1}) {
        SCOPED_TRACE(answer);
        Scripted s(answer);
        EXPECT_EQ(s.t.openProgress(s.q, "Rendering"), answer);
        EXPECT_EQ(s.t.isProgressOpen(s.q), 1);
        EXPECT_EQ(s.t.openProgress(s.q, "Again"), 1);
    }
}

// Only -1 from handle means the window was closed; any other answer goes on unasked.
TEST(ProgressHostAnswers, OnlyMinusOneFromHandleAsksTheQuestion) {
    struct Case { int handle; bool asked; };
    for (Case c : {Case{0, false}, Case{1, false}, Case{-2, false}, Case{5, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.handle);
        Scripted s(1, c.handle);
        s.t.openProgress(s.q, "Rendering");
        s.host.queueAnswer(MSG_YES);
        s.host.log().clear();
        EXPECT_EQ(s.t.checkAbort(s.q), c.asked ? 0 : 1);
        EXPECT_EQ(s.host.log().only({"msgYesNo"}).size(), c.asked ? 1u : 0u);
        EXPECT_EQ(s.t.isProgressOpen(s.q), c.asked ? 0 : 1);
    }
}

}  // namespace
}  // namespace vesk::testing
