// Creations refused: a null global function or panel, refused by the entry before any
// host call; and a host that refuses each service, control, context menu and raster that a creating
// entry asks for, refused once (the next request only) and always. The entry answers
// null when its creation needs what was refused, or draws nothing where a raster was
// refused; it never crashes, gives back each service it was granted once, leaves no
// raster alive, and leaves nothing on the panel that calls back into a freed object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"
#include "module/tables.h"

namespace {

using hostsim::SimHost;
using Refusal = SimHost::Refusal;
const VeskPanelControls &pc = vesk::kPanelControls;

const char *kItems[] = {"A", "B", nullptr};
const int kWidths[] = {100, 50, 0};
const char *const kServices[] = {"LWPanelServices", "RasterServices", "ContextMenuServices"};

int countItems(VeskMenuButton *, void *) { return 2; }
const char *nameItem(VeskMenuButton *, void *, int) { return "x"; }

enum Asked : unsigned { kPanel = 1, kRaster = 2, kContextMenu = 4, kControl = 8, kMenu = 16 };

struct Entry {
    const char *name;
    unsigned asks;  // what its creation needs from the host
    void *(*create)(GlobalFunc, LWPanelID);
    void (*destroy)(void *);
};

const Entry kEntries[] = {
    {"menuCreate", kPanel | kRaster | kContextMenu | kControl | kMenu,
     [](GlobalFunc g, LWPanelID p) -> void * { return pc.menuCreate(g, p, 100, "Pick", kItems); },
     [](void *o) { pc.menuDestroy(static_cast<VeskMenuButton *>(o)); }},
    {"menuCreateFunc", kPanel | kRaster | kContextMenu | kControl | kMenu,
     [](GlobalFunc g, LWPanelID p) -> void * {
         return pc.menuCreateFunc(g, p, 100, "Pick", nameItem, countItems);
     },
     [](void *o) { pc.menuDestroy(static_cast<VeskMenuButton *>(o)); }},
    {"scrollCreateHorizontal", kPanel | kRaster | kControl,
     [](GlobalFunc g, LWPanelID p) -> void * { return pc.scrollCreateHorizontal(g, p, 120); },
     [](void *o) { pc.scrollDestroy(static_cast<VeskScrollBar *>(o)); }},
    {"scrollCreateVertical", kPanel | kRaster | kControl,
     [](GlobalFunc g, LWPanelID p) -> void * { return pc.scrollCreateVertical(g, p, 120); },
     [](void *o) { pc.scrollDestroy(static_cast<VeskScrollBar *>(o)); }},
    {"listCreate", kPanel | kRaster | kControl,
     [](GlobalFunc g, LWPanelID p) -> void * { return pc.listCreate(g, p, 200, 120, kWidths, 0, 1, 1); },
     [](void *o) { pc.listDestroy(static_cast<VeskTreeList *>(o)); }},
};

struct Refused {
    const char *what;
    Asked need;  // 0 for a raster: refused at drawing, not at creation
    void (*arm)(SimHost &, Refusal);
};

const Refused kRefusals[] = {
    {"LWPanelServices", kPanel, [](SimHost &h, Refusal r) { h.refuseService("LWPanelServices", r); }},
    {"RasterServices", kRaster, [](SimHost &h, Refusal r) { h.refuseService("RasterServices", r); }},
    {"ContextMenuServices", kContextMenu, [](SimHost &h, Refusal r) { h.refuseService("ContextMenuServices", r); }},
    {"control", kControl, [](SimHost &h, Refusal r) { h.refuseControls(r); }},
    {"context menu", kMenu, [](SimHost &h, Refusal r) { h.refuseMenus(r); }},
    {"raster", Asked{}, [](SimHost &h, Refusal r) { h.refuseRasters(r); }},
};

void expectServicesBalanced(SimHost &host) {
    for (const char *service : kServices) {
        SCOPED_TRACE(service);
        EXPECT_EQ(host.releases(service), host.grants(service));
    }
}

// Draws the panel and presses on every control, as the user and the host would.
void drawAndClick(SimHost &host, LWPanelID panel) {
    hostsim::SimUser user(host);
    host.redrawPanel(host.panel(panel));
    for (auto &control : host.panel(panel)->controls)
        user.click(panel, control->hotX() + 2, control->hotY() + 2);
}

TEST(CreationRefusals, EveryCreatingEntrySurvivesEveryRefusal) {
    for (const Entry &entry : kEntries) {
        for (const Refused &refused : kRefusals) {
            for (Refusal how : {Refusal::Once, Refusal::Always}) {
                SCOPED_TRACE(std::string(entry.name) + ", " + refused.what +
                             (how == Refusal::Once ? " refused once" : " refused always"));
                SimHost host;
                LWPanelID panel = host.panelFuncs()->create("refusals", host.panelFuncs());
                refused.arm(host, how);
                void *object = entry.create(host.global(), panel);
                const bool needed = (entry.asks & refused.need) != 0;
                EXPECT_EQ(object == nullptr, needed);
                drawAndClick(host, panel);
                if (refused.need == Asked{} && how == Refusal::Always) {
                    EXPECT_TRUE(host.log().only({"blitPanel"}).empty()) << "nothing drawn";
                }
                if (object) entry.destroy(object);
                if (needed && how == Refusal::Once) {
                    LWPanelID next = host.panelFuncs()->create("granted", host.panelFuncs());
                    void *again = entry.create(host.global(), next);
                    EXPECT_NE(again, nullptr) << "the host grants it the next time";
                    drawAndClick(host, next);
                    entry.destroy(again);
                }
                expectServicesBalanced(host);
                EXPECT_EQ(host.liveRasters(), 0);
                EXPECT_TRUE(host.menus().empty());
            }
        }
    }
}

TEST(CreationRefusals, ANullGlobalFunctionOrPanelIsRefusedBeforeAnyHostCall) {
    for (const Entry &entry : kEntries) {
        SCOPED_TRACE(entry.name);
        SimHost host;
        LWPanelID panel = host.panelFuncs()->create("refusals", host.panelFuncs());
        host.log().clear();
        EXPECT_EQ(entry.create(host.global(), nullptr), nullptr);
        EXPECT_EQ(entry.create(nullptr, panel), nullptr);
        EXPECT_TRUE(host.log().calls().empty()) << host.log().text();
    }
}

// A refused service ends the acquisition at once: nothing more is asked of the host, and
// only what was granted is given back, in the order it was acquired.
TEST(CreationRefusals, ARefusedServiceStopsTheCreationAtOnce) {
    SimHost host;
    LWPanelID panel = host.panelFuncs()->create("refusals", host.panelFuncs());
    host.refuseService("ContextMenuServices");
    host.log().clear();
    EXPECT_EQ(pc.menuCreate(host.global(), panel, 100, "Pick", kItems), nullptr);
    using namespace hostsim::expect;
    EXPECT_CALLS(host.log().calls(), {Global("LWPanelServices", 1), Global("RasterServices", 1),
                                      Global("ContextMenuServices", 1), Global("LWPanelServices", 2),
                                      Global("RasterServices", 2)});
}

// A context menu refused after the button's control was set up: the control stays on
// the panel (the module never removes one), with its callbacks taken off the button.
TEST(CreationRefusals, ARefusedMenuLeavesTheControlWithoutCallbacks) {
    SimHost host;
    LWPanelID panel = host.panelFuncs()->create("refusals", host.panelFuncs());
    host.refuseMenus(Refusal::Always);
    host.log().clear();
    EXPECT_EQ(pc.menuCreate(host.global(), panel, 100, "Pick", kItems), nullptr);
    ASSERT_EQ(host.panel(panel)->controls.size(), 1u);
    const hostsim::Control &control = *host.panel(panel)->controls[0];
    EXPECT_EQ(control.drawFn, nullptr);
    EXPECT_EQ(control.eventFn, nullptr);
    using namespace hostsim::expect;
    const std::string name = host.nameOf(&control.base);
    EXPECT_CALLS(host.log().only({"menuCreate", "ctlSet", "global"}),
                 {Global("LWPanelServices", 1), Global("RasterServices", 1),
                  Global("ContextMenuServices", 1), {"ctlSet", {H(name), I(CTL_USERDATA), AnyArg()}, {}},
                  {"ctlSet", {H(name), I(CTL_USEREVENT), AnyArg()}, {}},
                  {"ctlSet", {H(name), I(CTL_USERDRAW), AnyArg()}, {}},
                  {"menuCreate", {I(LWT_POPUP), AnyArg()}, "null"},
                  CtlSetPtr(name, CTL_USERDRAW, "null"), CtlSetPtr(name, CTL_USEREVENT, "null"),
                  Global("LWPanelServices", 2), Global("RasterServices", 2),
                  Global("ContextMenuServices", 2)});
}

// The list's embedded bars ask for their own services after the list has its control.
// A bar whose service is refused is left out, as a bar whose record cannot be had is.
TEST(CreationRefusals, ABarWhoseServiceIsRefusedIsLeftOut) {
    static int refuseAt, requests;
    struct Case {
        int request;  // the n-th acquisition: 3 and 4 the horizontal bar's, 5 and 6 the vertical's
        bool horizontal, vertical;
    };
    for (Case c : {Case{3, false, true}, Case{4, false, true}, Case{5, true, false}, Case{6, true, false}}) {
        SCOPED_TRACE(c.request);
        SimHost host;
        LWPanelID panel = host.panelFuncs()->create("refusals", host.panelFuncs());
        refuseAt = c.request;
        requests = 0;
        GlobalFunc refusing = [](const char *name, int use) -> void * {
            void *service = SimHost::current().globalService(name, use);
            return use == GFUSE_ACQUIRE && ++requests == refuseAt ? nullptr : service;
        };
        VeskTreeList *list = pc.listCreate(refusing, panel, 200, 120, kWidths, 0, 1, 1);
        ASSERT_NE(list, nullptr);
        host.log().clear();
        pc.listRedraw(list);
        // Each bar paints itself into a raster 17 pixels thick: 183 by 17, 17 by 104.
        bool horizontal = false, vertical = false;
        for (const hostsim::Call &call : host.log().only({"rasterCreate"})) {
            horizontal |= call.args[0].value == 183 && call.args[1].value == 17;
            vertical |= call.args[0].value == 17 && call.args[1].value == 104;
        }
        EXPECT_EQ(horizontal, c.horizontal);
        EXPECT_EQ(vertical, c.vertical);
        drawAndClick(host, panel);
        pc.listDestroy(list);
        // The host counted the refused acquisition as granted; this global dropped it.
        const char *refusedService = c.request % 2 ? "LWPanelServices" : "RasterServices";
        for (const char *service : kServices) {
            SCOPED_TRACE(service);
            const int refusedHere = std::string(service) == refusedService ? 1 : 0;
            EXPECT_EQ(host.releases(service), host.grants(service) - refusedHere);
        }
        EXPECT_EQ(host.liveRasters(), 0);
    }
}

}  // namespace
