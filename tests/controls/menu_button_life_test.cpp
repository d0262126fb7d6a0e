// Creating and destroying menu buttons: the host calls in order, what the button is
// given to call back, and that nothing is left half-built or held.
#include "tests/controls/menu_button_fixture.h"

namespace {

using namespace hostsim::expect;
using hostsim::Call;
using vesk::testing::MenuButtonTest;

// Follows a button from creation to destruction by the host calls it makes and the objects it
// leaves behind. Creation allocates first, then acquires three services, measures the text, adds
// the area control, hooks up its callbacks and makes the pop-up menu. Destruction undoes the menu
// and the services but leaves the control to its panel. The service table's entries are used, as a
// client would, and the log is cleared before each step under test.
const char *nameOfItem(VeskMenuButton *, void *, int) { return "x"; }
int countOfItems(VeskMenuButton *, void *) { return 3; }

// One creation and the area size it must ask for: the width less 2 for the border, and the text
// height plus 4.
struct CreateCase {
    const char *what;
    bool withFunctions;
    int width, textHeight;
    int areaWidth, areaHeight;
};

// 100 gives 98 and a text height of 9 gives 13. Widths are not clamped: 2 leaves 0, and -5 goes to
// the host as -7.
const CreateCase kCreateCases[] = {
    {"fixed texts", false, 100, 14, 98, 18},
    {"callbacks", true, 100, 14, 98, 18},
    {"narrow, small font", true, 2, 9, 0, 13},
    {"negative width", false, -5, 14, -7, 18},
};

TEST_F(MenuButtonTest, CreationCallsTheHostInOrder) {
    for (const CreateCase &c : kCreateCases) {
        SCOPED_TRACE(c.what);
        // Must come before the creation, which reads the metrics once to size the area.
        host.setTextHeight(c.textHeight);
        // Also drops the calls made by destroying the previous case's button.
        startLog();
        VeskMenuButton *button =
            c.withFunctions ? vesk::kPanelControls.menuCreateFunc(host.global(), panel, c.width,
                                                                  "Pick", nameOfItem, countOfItems)
                            : fixed(vesk::testing::kAB, "Pick", c.width);
        ASSERT_NE(button, nullptr);
        std::string control = name(vesk::kPanelControls.menuControl(button));
        // The metrics come before addControl because the area's height depends on them. The menu
        // comes last and gets the button as its data.
        EXPECT_CALLS(calls(), {
            Global("LWPanelServices", 1),
            Global("RasterServices", 1),
            Global("ContextMenuServices", 1),
            Call{"dispMetrics", {}, {}},
            Call{"addControl",
                 {H("panel 1"), S("AreaControl"), I(LWT_AREA), I(c.areaWidth),
                  I(c.areaHeight), S("")},
                 control},
            CtlSetPtr(control, CTL_USERDATA, name(button)),
            CtlSetPtr(control, CTL_USEREVENT, fn(&vesk::menuEventHandler)),
            CtlSetPtr(control, CTL_USERDRAW, fn(&vesk::menuDraw)),
            Call{"menuCreate", {I(LWT_POPUP), H(name(button))}, {}},
        });

        // The pop-up description keeps the area's width and names the item callbacks.
        hostsim::Menu *menu = host.menus().back();
        EXPECT_EQ(menu->width, c.areaWidth);
        // The host is given the module's own functions for both kinds of button, not the client's.
        // They choose between the fixed list and the client's callbacks when asked.
        EXPECT_EQ(menu->countFn, &vesk::menuCountItems);
        EXPECT_EQ(menu->nameFn, &vesk::menuItemName);
        EXPECT_EQ(menu->userData, button);
        hostsim::Control *added = controlOf(button);
        EXPECT_EQ(added->userData, button);
        EXPECT_EQ(added->kind, "AreaControl");
        EXPECT_EQ(added->label, "");
        // Empties the host's menu list again, and the next case finds its own menu at the back.
        vesk::kPanelControls.menuDestroy(button);
    }
}

TEST_F(MenuButtonTest, FailedAllocationAcquiresNothingAndAddsNoControl) {
    for (bool withFunctions : {false, true}) {
        SCOPED_TRACE(withFunctions ? "callbacks" : "fixed texts");
        startLog();
        // Refuses the very first allocation, the one for the button itself.
        vesk::failAllocationsFrom(1);
        VeskMenuButton *button = withFunctions
                                 ? vesk::kPanelControls.menuCreateFunc(
                                       host.global(), panel, 100, "Pick", nameOfItem, countOfItems)
                                 : fixed();
        // Restored before the checks, so that nothing after the creation meets a refusal.
        vesk::failAllocationsFrom(0);
        EXPECT_EQ(button, nullptr);
        // No service was acquired, so there is none to release: the allocation has to come before
        // any host call.
        EXPECT_CALLS(calls(), {});
        EXPECT_TRUE(host.panel(panel)->controls.empty());
        EXPECT_TRUE(host.menus().empty());
    }
}

TEST_F(MenuButtonTest, DestructionDestroysTheMenuAndReleasesEachServiceOnce) {
    VeskMenuButton *button = fixed();
    startLog();
    vesk::kPanelControls.menuDestroy(button);
    // The menu must go while the context menu service is still held, since destroying it is a call
    // into that service. The 2 marks a release where creation passed 1. Services are released in
    // the order they were acquired.
    EXPECT_CALLS(calls(), {
        Call{"menuDestroy", {H("menu 1")}, {}},
        Global("LWPanelServices", 2),
        Global("RasterServices", 2),
        Global("ContextMenuServices", 2),
    });
    for (const char *service : {"LWPanelServices", "RasterServices", "ContextMenuServices"}) {
        SCOPED_TRACE(service);
        // These totals cover the host's whole life, creation included, so they show that the two
        // balance.
        EXPECT_EQ(host.acquisitions(service), 1);
        EXPECT_EQ(host.releases(service), 1);
    }
    EXPECT_TRUE(host.menus().empty());
    // The host control stays until the host disposes of the panel.
    EXPECT_EQ(host.panel(panel)->controls.size(), 1u);
}

TEST_F(MenuButtonTest, NullButtonIsRefusedBeforeAnyHostCall) {
    startLog();
    vesk::kPanelControls.menuDestroy(nullptr);
    vesk::kPanelControls.menuSetCallback(nullptr, nullptr, nullptr);
    // Unforced and forced alike return -1. The null check has to come before the flag read, which
    // would need the button's control.
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(nullptr, 0), -1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(nullptr, 1), -1);
    EXPECT_EQ(vesk::kPanelControls.menuControl(nullptr), nullptr);
    EXPECT_CALLS(calls(), {});
}

TEST_F(MenuButtonTest, ControlIsTheAddedAreaControl) {
    VeskMenuButton *first = fixed();
    VeskMenuButton *second = fixed();
    const auto &controls = host.panel(panel)->controls;
    ASSERT_EQ(controls.size(), 2u);
    // The very control the host made, compared by address. With two buttons on one panel, each
    // must return its own and not merely the first or the latest.
    EXPECT_EQ(vesk::kPanelControls.menuControl(first), &controls[0]->base);
    EXPECT_EQ(vesk::kPanelControls.menuControl(second), &controls[1]->base);
    vesk::kPanelControls.menuDestroy(first);
    vesk::kPanelControls.menuDestroy(second);
}

}  // namespace
