// Deploying the menu: refused unforced while any state flag is set, the chosen index
// kept as the next initial item and reported, a dismissed menu changing nothing.
#include <climits>
#include <string>
#include <vector>

#include "tests/controls/menu_button_fixture.h"

namespace {

using namespace hostsim::expect;
using hostsim::Call;
using vesk::testing::MenuButtonTest;

// Opens the button's menu on the simulated host and checks three things together: the index
// returned, the host calls logged and the choices reported to the client. A test queues the answer
// the host will give, calls menuDeploy or the control's event callback, then compares the log.
// With nothing queued the host answers -1, as for a dismissed menu. The fixture makes one button
// for each test and routes its choices into a list shared by the file.
struct Choice {
    VeskMenuButton *button;
    void *data;
    int index;
};
// Global because the select callback is a plain function with no access to the fixture. It
// outlives a test, so SetUp empties it.
std::vector<Choice> choices;

void recordChoice(VeskMenuButton *button, void *data, int index) {
    choices.push_back({button, data, index});
}

class MenuDeployTest : public MenuButtonTest {
protected:
    // Built after the base class members, so the host and the panel already exist when the button
    // is made.
    VeskMenuButton *button = fixed();
    void *data = reinterpret_cast<void *>(7);

    void SetUp() override {
        choices.clear();
        vesk::kPanelControls.menuSetCallback(button, recordChoice, data);
        // Drops the calls that creating the button logged, so expectations start at the deploy.
        startLog();
    }
    void TearDown() override {
        // The button goes first, while the host it must call is still alive.
        vesk::menuDestroy(button);
        MenuButtonTest::TearDown();
    }
    // The logged form of one opening: the item the menu opens on and the host's answer. The
    // button's menu is the first on a fresh host, hence "menu 1".
    Call shown(int initial, const char *answer) {
        return Call{"menuDeploy", {H("menu 1"), H("panel 1"), I(initial)}, answer};
    }
    // Writes the simulated control directly, which leaves no call in the log.
    void setFlags(int flags) { controlOf(button)->flags = flags; }
};

TEST_F(MenuDeployTest, ChoiceBecomesTheNextInitialItem) {
    host.queueMenuChoice(1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 0), 1);
    host.queueMenuChoice(0);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 0), 0);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 0), -1);  // nothing queued: dismissed
    // Each opening starts on the answer before it: 0 answered 1, then 1 answered 0, then 0
    // dismissed. The filter drops the flag reads that unforced deploys add.
    EXPECT_CALLS(host.log().only({"menuDeploy"}), {shown(0, "1"), shown(1, "0"), shown(0, "-1")});
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].button, button);
    EXPECT_EQ(choices[0].data, data);
    EXPECT_EQ(choices[0].index, 1);
    EXPECT_EQ(choices[1].index, 0);
}

TEST_F(MenuDeployTest, DismissedMenuKeepsTheCurrentItemAndCallsNothing) {
    host.queueMenuChoice(1);
    // Moves the current item off its initial 0, so that keeping it can be told from resetting it.
    vesk::kPanelControls.menuDeploy(button, 1);
    choices.clear();
    startLog();
    host.queueMenuChoice(-1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 1), -1);
    host.queueMenuChoice(-1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 1), -1);
    // The second opening still starts on 1, so the -1 of the first was not stored as the current
    // item.
    EXPECT_CALLS(calls(), {shown(1, "-1"), shown(1, "-1")});
    EXPECT_TRUE(choices.empty());
}

TEST_F(MenuDeployTest, ChoiceWithoutSelectCallback) {
    vesk::kPanelControls.menuSetCallback(button, nullptr, nullptr);
    host.queueMenuChoice(1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 1), 1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 1), -1);
    // The index is kept even with nobody to report it to: the second opening starts on 1.
    EXPECT_CALLS(host.log().only({"menuDeploy"}), {shown(0, "1"), shown(1, "-1")});
    EXPECT_TRUE(choices.empty());
}

TEST_F(MenuDeployTest, UnforcedReadsTheFlagsAndRefusesAnyBit) {
    std::string control = name(vesk::menuControl(button));
    for (int flags :
         {int{CTLF_DISABLE}, int{CTLF_INVISIBLE}, CTLF_DISABLE | CTLF_INVISIBLE, 1, INT_MIN}) {
        SCOPED_TRACE(flags);
        setFlags(flags);
        startLog();
        // A refusal returns the same -1 as a dismissed menu. Only the log tells them apart: one
        // flag read and no menuDeploy.
        EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 0), -1);
        EXPECT_CALLS(calls(), {Call{"ctlGet", {H(control), I(CTL_FLAGS)}, std::to_string(flags)}});
    }
    setFlags(0);
    startLog();
    vesk::kPanelControls.menuDeploy(button, 0);
    EXPECT_CALLS(calls(), {Call{"ctlGet", {H(control), I(CTL_FLAGS)}, "0"}, shown(0, "-1")});
}

TEST_F(MenuDeployTest, ForcedShowsTheMenuWhateverTheFlags) {
    // Any nonzero value forces, negative ones included.
    for (int force : {1, -1, 2}) {
        for (int flags : {0, int{CTLF_DISABLE}, CTLF_DISABLE | CTLF_INVISIBLE}) {
            SCOPED_TRACE(::testing::Message() << "force " << force << " flags " << flags);
            setFlags(flags);
            startLog();
            EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, force), -1);
            // No ctlGet is expected: a forced deploy does not even read the flags.
            EXPECT_CALLS(calls(), {shown(0, "-1")});
        }
    }
}

// The choice is kept before the client hears of it: a deploy from inside the select
// callback already opens on the item just chosen.
VeskMenuButton *reopened = nullptr;
void reopenOnce(VeskMenuButton *button, void *, int) {
    // Lets only the first choice reopen the menu, so the callback cannot recurse without end.
    if (reopened) return;
    reopened = button;
    vesk::kPanelControls.menuDeploy(button, 1);
}

TEST_F(MenuDeployTest, CurrentItemIsSetBeforeTheSelectCallback) {
    reopened = nullptr;
    vesk::kPanelControls.menuSetCallback(button, reopenOnce, nullptr);
    host.queueMenuChoice(1);
    EXPECT_EQ(vesk::kPanelControls.menuDeploy(button, 1), 1);
    // The inner opening starts on 1 while the outer deploy is still running. Its dismissal does
    // not disturb the outer call, which returns its own 1.
    EXPECT_CALLS(host.log().only({"menuDeploy"}), {shown(0, "1"), shown(1, "-1")});
    EXPECT_EQ(reopened, button);
}

// The host calls the event callback on a click: an unforced deploy.
TEST_F(MenuDeployTest, ClickDeploysUnforced) {
    hostsim::Control *control = controlOf(button);
    std::string controlName = name(&control->base);
    host.queueMenuChoice(1);
    control->eventFn(&control->base, control->userData);
    EXPECT_CALLS(calls(), {Call{"ctlGet", {H(controlName), I(CTL_FLAGS)}, "0"}, shown(0, "1")});
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].index, 1);

    setFlags(CTLF_DISABLE);
    startLog();
    control->eventFn(&control->base, control->userData);
    EXPECT_CALLS(calls(), {Call{"ctlGet", {H(controlName), I(CTL_FLAGS)}, "256"}});
    EXPECT_EQ(choices.size(), 1u);
}

}  // namespace
