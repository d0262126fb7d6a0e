// The module's controls ghosted and erased through the host's draw modes: the host keeps
// the flags a draw leaves, and the controls read them at their next draw or event.
#include <gtest/gtest.h>

#include "tests/controls/menu_button_fixture.h"
#include "tests/controls/scroll_bar_fixture.h"
#include "tests/controls/tree_list_fixture.h"

namespace {

using namespace hostsim::expect;

constexpr int kEmbossLight = 0x01CCCCD8;  // the menu button's disabled highlight

// Whether the last of the calls painted the menu button's embossed (disabled) face.
bool embossed(const std::vector<hostsim::Call> &calls) {
    for (const hostsim::Call &c : calls)
        if (c.op == "drawText" && c.args.size() > 2 && c.args[2].value == kEmbossLight) return true;
    return false;
}

using MenuDrawModes = vesk::testing::MenuButtonTest;

TEST_F(MenuDrawModes, AGhostDrawShowsTheDisabledFaceFromTheNextDrawOnUntilARender) {
    VeskMenuButton *button = fixed();
    auto *control = static_cast<LWControl *>(vesk::kPanelControls.menuControl(button));
    struct Step {
        int mode;
        bool embossed;
    };
    // The callback sees the flags of the draws before it.
    const Step steps[] = {{DR_GHOST, false}, {DR_REFRESH, true}, {DR_REFRESH, true},
                          {DR_RENDER, true}, {DR_REFRESH, false}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.mode);
        startLog();
        control->draw(control, s.mode);
        EXPECT_EQ(embossed(calls()), s.embossed);
    }
    vesk::kPanelControls.menuDestroy(button);
}

// The host sets both flags at an erase, so the flags are never "hidden and nothing else":
// a second erase fills the button's place again.
TEST_F(MenuDrawModes, ASecondEraseFillsAgainUnderTheHostsFlags) {
    VeskMenuButton *button = fixed();
    auto *control = static_cast<LWControl *>(vesk::kPanelControls.menuControl(button));
    for (int erase = 0; erase < 2; ++erase) {
        startLog();
        control->draw(control, DR_ERASE);
        EXPECT_EQ(host.log().only({"blitPanel"}).size(), 1u);
    }
    vesk::kPanelControls.menuDestroy(button);
}

using ScrollDrawModes = vesk::testing::ScrollBarTest;

// After an erase the host's flags are disabled and hidden, not hidden alone: every erase fills.
TEST_F(ScrollDrawModes, AnErasedBarFillsAtEveryEraseAndPaintsAgainAfterARender) {
    VeskScrollBar *bar = prepared(horizontal(100), 10, 0);
    LWControl *control = bar->control;
    struct Step {
        int mode;
        size_t panelBoxes, blits;
    };
    const Step steps[] = {{DR_ERASE, 1, 0}, {DR_ERASE, 1, 0}, {DR_RENDER, 0, 1}, {DR_ERASE, 1, 0}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.mode);
        host.log().clear();
        control->draw(control, s.mode);
        EXPECT_EQ(host.log().where([](const hostsim::Call &c) {
                      return c.op == "drawBox" && c.args[0].text == "panel 1";
                  }).size(),
                  s.panelBoxes);
        EXPECT_EQ(host.log().only({"blitPanel"}).size(), s.blits);
    }
}

using TreeDrawModes = vesk::testing::TreeListTest;

TEST_F(TreeDrawModes, AGhostedOrErasedListTakesNoPressUntilItIsRendered) {
    flat(3);
    make();
    pc.listRefresh(list);
    auto *control = static_cast<LWControl *>(pc.listControl(list));
    struct Step {
        int mode;
        bool takesPress;
    };
    const Step steps[] = {{DR_GHOST, false}, {DR_RENDER, true}, {DR_ERASE, false}, {DR_RENDER, true}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.mode);
        control->draw(control, s.mode);
        void *captured = press(10, rowY(1));
        EXPECT_EQ(captured != nullptr, s.takesPress);
        releaseAt(10, rowY(1));
    }
}

}  // namespace
