// A client destroying a control from inside one of the control's own callbacks. The
// control leaves the host at once (its host control's callbacks are taken off it), the
// calls under way make no further host or client call, and it is freed, with its
// services given back, when the outermost call returns. Under the sanitizers a read of
// the freed control fails the test.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"
#include "tests/controls/tree_list_fixture.h"

namespace {

using namespace hostsim::expect;
using hostsim::Call;
using hostsim::SimHost;
const VeskPanelControls &pc = vesk::kPanelControls;

void expectServicesGivenBack(SimHost &host) {
    for (const char *service : {"LWPanelServices", "RasterServices", "ContextMenuServices"}) {
        SCOPED_TRACE(service);
        EXPECT_EQ(host.releases(service), host.grants(service));
    }
    EXPECT_EQ(host.liveRasters(), 0);
}

std::vector<Call> callsFrom(SimHost &host, size_t first) {
    const auto &all = host.log().calls();
    return {all.begin() + static_cast<long>(first), all.end()};
}

// ---- Menu button ------------------------------------------------------------------------

enum class MenuCallback { Count, FirstName, SecondName, Select };

struct MenuClient {
    SimHost *host = nullptr;
    MenuCallback destroyIn{};
    int names = 0;
    std::vector<std::string> calls;  // every callback, in order
    size_t destroyedAt = 0;          // the log's size when the button was destroyed
    bool destroyed = false;

    static MenuClient &of(void *data) { return *static_cast<MenuClient *>(data); }
    void maybeDestroy(VeskMenuButton *button, MenuCallback now, const char *what) {
        calls.push_back(what);
        if (destroyed || now != destroyIn) return;
        destroyed = true;
        destroyedAt = host->log().calls().size();
        pc.menuDestroy(button);
    }
    static int count(VeskMenuButton *b, void *data) {
        of(data).maybeDestroy(b, MenuCallback::Count, "count");
        return 2;
    }
    static const char *name(VeskMenuButton *b, void *data, int) {
        MenuClient &c = of(data);
        c.maybeDestroy(b, ++c.names == 1 ? MenuCallback::FirstName : MenuCallback::SecondName, "name");
        return "item";
    }
    static void select(VeskMenuButton *b, void *data, int) { of(data).maybeDestroy(b, MenuCallback::Select, "select"); }
};

TEST(SelfDestruction, AMenuButtonFromEachOfItsCallbacks) {
    struct Case {
        const char *what;
        MenuCallback in;
        std::vector<std::string> calls;  // the callbacks made, the destroying one last
    };
    const Case cases[] = {
        {"count", MenuCallback::Count, {"count"}},
        {"first name", MenuCallback::FirstName, {"count", "name"}},
        {"second name", MenuCallback::SecondName, {"count", "name", "name"}},
        {"select", MenuCallback::Select, {"count", "name", "name", "select"}},
    };
    enum Route { kDeploy, kForcedDeploy, kClick };
    for (const Case &c : cases) {
        for (Route route : {kDeploy, kForcedDeploy, kClick}) {
            SCOPED_TRACE(std::string(c.what) + (route == kClick ? ", clicked" : route == kDeploy ? ", deployed" : ", forced"));
            SimHost host;
            LWPanelID panel = host.panelFuncs()->create("menu", host.panelFuncs());
            MenuClient client;
            client.host = &host;
            client.destroyIn = c.in;
            VeskMenuButton *button = pc.menuCreateFunc(host.global(), panel, 100, "Pick", MenuClient::name, MenuClient::count);
            pc.menuSetCallback(button, MenuClient::select, &client);
            const std::string control = host.nameOf(pc.menuControl(button));
            host.queueMenuChoice(1);
            if (route == kClick) {
                const hostsim::Control &hc = *host.panel(panel)->controls[0];
                hostsim::SimUser(host).press(panel, hc.hotX() + 2, hc.hotY() + 2);
            } else {
                EXPECT_EQ(pc.menuDeploy(button, route == kForcedDeploy), c.in == MenuCallback::Select ? 1 : -1);
            }
            ASSERT_TRUE(client.destroyed);
            EXPECT_EQ(client.calls, c.calls) << "no callback after the destruction";
            // Off the host at once; the menu, still up while its items were asked for, and
            // the services go when the deploy returns.
            std::vector<Call> after = {CtlSetPtr(control, CTL_USERDRAW, "null"), CtlSetPtr(control, CTL_USEREVENT, "null")};
            if (c.in != MenuCallback::Select) after.push_back({"menuDeploy", {H("menu 1"), H("panel 1"), I(0)}, "1"});
            for (Call call : {Call{"menuDestroy", {H("menu 1")}, {}}, Global("LWPanelServices", 2),
                              Global("RasterServices", 2), Global("ContextMenuServices", 2)})
                after.push_back(call);
            EXPECT_CALL_LIST(callsFrom(host, client.destroyedAt), after);
            expectServicesGivenBack(host);
            EXPECT_TRUE(host.menus().empty());
            const hostsim::Control &left = *host.panel(panel)->controls[0];
            EXPECT_EQ(left.drawFn, nullptr);
            EXPECT_EQ(left.eventFn, nullptr);
            host.redrawPanel(host.panel(panel));  // draws the host's own look, not the button
        }
    }
}

// ---- Scroll bar -------------------------------------------------------------------------

TEST(SelfDestruction, AScrollBarFromItsChangeCallback) {
    struct Case {
        const char *what;
        int position;
        std::vector<int> along;  // presses and drag steps, pixels from the bar's origin
    };
    // Range 0 to 100, span 10, length 100: the thumb covers 30 pixels from the position.
    const Case cases[] = {
        {"page after the thumb", 0, {60}},
        {"page before the thumb", 50, {5}},
        {"drag step", 0, {10, 20}},
    };
    for (const Case &c : cases) {
        for (bool horizontal : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (horizontal ? ", horizontal" : ", vertical"));
            SimHost host;
            LWPanelID panel = host.panelFuncs()->create("bar", host.panelFuncs());
            VeskScrollBar *bar = horizontal ? pc.scrollCreateHorizontal(host.global(), panel, 100)
                                        : pc.scrollCreateVertical(host.global(), panel, 100);
            pc.scrollSetRange(bar, 0, 100);
            pc.scrollSetSpan(bar, 10);
            pc.scrollSetPosition(bar, c.position);
            static VeskScrollBar *current;
            static size_t destroyedAt;
            static int changes;
            current = bar;
            changes = 0;
            pc.scrollSetCallback(bar, [](void *data, int) {
                ++changes;
                destroyedAt = static_cast<SimHost *>(data)->log().calls().size();
                pc.scrollDestroy(current);
            }, &host);
            const std::string control = host.nameOf(pc.scrollControl(bar));
            const hostsim::Control &hc = *host.panel(panel)->controls[0];
            void *held = nullptr;
            for (int d : c.along) {
                const int x = horizontal ? hc.x + d : hc.x + 8, y = horizontal ? hc.y + 8 : hc.y + d;
                held = pc.scrollEvent(bar, held, 0x80, x, y);
                if (changes) break;
            }
            EXPECT_EQ(changes, 1);
            EXPECT_EQ(held, nullptr) << "the client lets go of the destroyed bar";
            EXPECT_CALLS(callsFrom(host, destroyedAt), {CtlSetPtr(control, CTL_USERDRAW, "null"),
                                                        Global("LWPanelServices", 2), Global("RasterServices", 2)});
            expectServicesGivenBack(host);
            host.redrawPanel(host.panel(panel));
        }
    }
}

// ---- Tree list --------------------------------------------------------------------------

using namespace vesk::testing;

// Which of the client's callbacks ran last, told by which record grew.
struct CallbackCounts {
    size_t state, nextChild, childAt, cell, click, select, drop, width;
    static CallbackCounts of(const Client &c) {
        return {c.stateCalls.size(), size_t(c.nextChildCalls), size_t(c.childAtCalls), c.cellCalls.size(),
                c.clicks.size(),     c.selects.size(),         c.drops.size(),          c.widthCalls.size()};
    }
    std::string grownSince(const CallbackCounts &b) const {
        if (state != b.state) return "state";
        if (nextChild != b.nextChild) return "next child";
        if (childAt != b.childAt) return "child at";
        if (cell != b.cell) return "cell";
        if (click != b.click) return "click";
        if (select != b.select) return "select";
        if (drop != b.drop) return "drop";
        return "column width";
    }
};

// One list on a panel of its own: three items with two children each, the second
// selected, in a list of two columns (140 pixels in a view of 103) that shows three
// rows, with both bars.
struct ListRun {
    SimHost host;
    LWPanelID panel = host.panelFuncs()->create("list", host.panelFuncs());
    Client client;
    VeskTreeList *list = nullptr;
    int callbacks = 0;
    int destroyAt;         // the callback in which the list is destroyed; 0 never
    std::string destroyedIn;
    size_t destroyedAt = 0;
    CallbackCounts before{};

    ListRun(int k, bool nextChild) : destroyAt(k) {
        const int widths[] = {80, 60, 0};
        list = pc.listCreate(host.global(), panel, 120, 84, widths, 0, 1, 1);
        pc.listSetUserData(list, &client);
        pc.listSetStateFunc(list, &Client::state);
        if (nextChild) pc.listSetNextChildFunc(list, &Client::nextChild);
        pc.listSetChildAtFunc(list, &Client::childAt);
        pc.listSetCellDrawFunc(list, &Client::cell);
        pc.listSetClickFunc(list, &Client::click);
        pc.listSetSelectFunc(list, &Client::select);
        pc.listSetDropFunc(list, &Client::drop);
        pc.listSetColumnWidthFunc(list, &Client::width);
        for (int i = 0; i < 3; ++i) {
            Node *n = client.add(nullptr, numbered("n", i));
            n->selected = i == 1;
            for (int j = 0; j < 2; ++j) client.add(n, n->name + "." + std::to_string(j));
        }
        client.onCallback = [this] {
            CallbackCounts now = CallbackCounts::of(client);
            if (++callbacks == destroyAt) {
                destroyedIn = now.grownSince(before);
                destroyedAt = host.log().calls().size();
                pc.listDestroy(list);
            }
            before = now;
        };
    }
    bool destroyed() const { return !destroyedIn.empty(); }
};

constexpr int rowY(int slot, int cellY = 8) { return kRowsY + slot * kRowHeight + cellY; }

struct ListStep {
    enum Kind { kRefresh, kRedraw, kHostDraw, kEvent } kind;
    int qualifiers = 0, x = 0, y = 0;  // x from the hot area's left, y on the panel
};

// Hot area 119 x 83 at (11, 11): header, three row slots from y 29, the horizontal bar
// from y 78 and the vertical bar from x 103 (in the list).
const ListStep kListScript[] = {
    {ListStep::kRefresh},
    {ListStep::kRedraw},
    {ListStep::kHostDraw},
    {ListStep::kEvent, kDown, 30, rowY(1)},          // select a row
    {ListStep::kEvent, kDown, 30, rowY(2, 12)},      // drag it
    {ListStep::kEvent, kDown, 30, 90},               // below the rows: scroll
    {ListStep::kEvent, kDown, 30, rowY(0, 2)},       // before a row
    {ListStep::kEvent, kUp, 30, rowY(0, 2)},         // drop
    {ListStep::kEvent, kDown, 8, rowY(0)},           // expander
    {ListStep::kEvent, kUp, 8, rowY(0)},
    {ListStep::kEvent, kDown | kRange, 30, rowY(2)}, // range
    {ListStep::kEvent, kUp, 30, rowY(2)},
    {ListStep::kEvent, kDown | kToggle, 30, rowY(1)},
    {ListStep::kEvent, kUp, 30, rowY(1)},
    {ListStep::kEvent, kDown, 82, kHotY + 4},        // resize the first column
    {ListStep::kEvent, kDown, 90, kHotY + 4},
    {ListStep::kEvent, kUp, 90, kHotY + 4},
    {ListStep::kEvent, kDown, 20, kHotY + 4},        // header click
    {ListStep::kEvent, kUp, 20, kHotY + 4},
    {ListStep::kEvent, kDown, 95, 86},               // page the horizontal bar
    {ListStep::kEvent, kUp, 95, 86},
    {ListStep::kEvent, kDown, 110, 70},              // page the vertical bar
    {ListStep::kEvent, kUp, 110, 70},
};

// Runs the script on a fresh list, destroying it in its k-th callback (0: never); the
// answer of the event under way when it was destroyed, else of the last event. The
// step under way is kept in `step`.
void *runScript(ListRun &run, size_t &step) {
    void *held = nullptr, *answer = nullptr;
    for (step = 0; step < std::size(kListScript); ++step) {
        const ListStep &s = kListScript[step];
        switch (s.kind) {
        case ListStep::kRefresh: pc.listRefresh(run.list); break;
        case ListStep::kRedraw: pc.listRedraw(run.list); break;
        case ListStep::kHostDraw: run.host.redrawPanel(run.host.panel(run.panel)); break;
        case ListStep::kEvent: answer = held = pc.listEvent(run.list, held, s.qualifiers, kHotX + s.x, s.y); break;
        }
        if (run.destroyed()) break;
    }
    return answer;
}

// Destroys the list in each callback of the script that is not a cell or state query,
// and in the first callback of every step (a thousand cell and state queries come from
// drawing; every eleventh of the others is taken).
TEST(SelfDestruction, ATreeListFromEveryKindOfCallbackOfEveryInteraction) {
    for (bool nextChild : {true, false}) {
        // Of each callback, from a run that destroys nothing: its kind and its step.
        std::vector<std::pair<std::string, size_t>> callbacks;
        {
            ListRun dry(0, nextChild);
            CallbackCounts last{};
            size_t step = 0;
            dry.client.onCallback = [&] {
                CallbackCounts now = CallbackCounts::of(dry.client);
                callbacks.push_back({now.grownSince(last), step});
                last = now;
            };
            runScript(dry, step);
            pc.listDestroy(dry.list);
        }
        std::set<std::string> destroyedIn;
        std::set<size_t> stepsWithCallbacks, stepsDestroyedIn;
        for (int k = 1; k <= static_cast<int>(callbacks.size()); ++k) {
            const auto &[kind, step] = callbacks[k - 1];
            const bool firstOfStep = stepsWithCallbacks.insert(step).second;
            if ((kind == "cell" || kind == "state") && k % 11 && !firstOfStep) continue;
            SCOPED_TRACE("callback " + std::to_string(k) + ", " + kind + (nextChild ? ", next child" : ", child at"));
            ListRun run(k, nextChild);
            const std::string control = run.host.nameOf(pc.listControl(run.list));
            size_t stepDestroyedIn = 0;
            void *answer = runScript(run, stepDestroyedIn);
            ASSERT_TRUE(run.destroyed());
            destroyedIn.insert(run.destroyedIn);
            stepsDestroyedIn.insert(stepDestroyedIn);
            EXPECT_EQ(run.callbacks, k) << "no callback after the destruction";
            EXPECT_EQ(answer, nullptr);
            // Off the host at once; then nothing but the rasters under way and, at the end,
            // the services of the bars and of the list.
            std::vector<Call> after = callsFrom(run.host, run.destroyedAt);
            ASSERT_FALSE(after.empty());
            EXPECT_TRUE(Call(CtlSetPtr(control, CTL_USERDRAW, "null")).matches(after.front())) << after.front().str();
            std::vector<Call> rest;
            for (size_t i = 1; i < after.size(); ++i)
                if (after[i].op != "rasterDestroy") rest.push_back(after[i]);
            EXPECT_CALLS(rest, {Global("LWPanelServices", 2), Global("RasterServices", 2),
                                Global("LWPanelServices", 2), Global("RasterServices", 2),
                                Global("LWPanelServices", 2), Global("RasterServices", 2)});
            expectServicesGivenBack(run.host);
            if (::testing::Test::HasFailure()) return;
        }
        std::set<std::string> expected = {"state", "cell", "click", "select", "drop", "column width"};
        expected.insert(nextChild ? "next child" : "child at");
        EXPECT_EQ(destroyedIn, expected);
        EXPECT_EQ(stepsDestroyedIn, stepsWithCallbacks);
        EXPECT_EQ(stepsWithCallbacks.size(), std::size(kListScript) - 1) << "all but the press that starts resizing";
    }
}

}  // namespace
