// Tests of the settings panel on the simulated host, with the module loaded from its
// plug-in file as the host would load it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "settings_panel.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/testing/expect_image.h"
#include "hostsim/pixels/font.h"
#include "hostsim/loading/plugin_loader.h"
#include "hostsim/pixels/png.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace {

using namespace hostsim::expect;

// Each test gets its own host, loaded module and finished panel, so no setting or logged call
// carries over from one test to another.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The module has to be loaded before createSettings, which asks the host for the module's
        // three services.
        module = hostsim::Plugin::load(host, VESK_MODULE_FILE, error);
        ASSERT_NE(module, nullptr) << error;
        ASSERT_TRUE(createSettings(settings, host.global()));
    }
    void TearDown() override {
        // The panel is null when set-up failed or when a test has already destroyed it.
        if (settings.panel) destroySettings(settings);
    }

    hostsim::Control *control(LWControl *c) { return hostsim::SimHost::control(c); }
    hostsim::Control *menuControl() {
        return control(static_cast<LWControl *>(settings.controls->menuControl(settings.quality)));
    }

    hostsim::SimHost host;  // first: the plug-in is unloaded before its host goes
    hostsim::SimUser user{host};
    std::unique_ptr<hostsim::Plugin> module;
    SettingsPanel settings;
};

TEST_F(SettingsPanelTest, HeaderRedrawIsOneBevelAndTheTitle) {
    // Drops the calls made while the panel was built, leaving only those of the redraw.
    host.log().clear();
    settings.header->draw(settings.header, DR_REFRESH);

    const int light = hostColour(150, 170, 200);
    const int dark = hostColour(30, 40, 60);
    // Control 1 is the header, the first control added. The far edges lie at 11 + 200 - 1 = 210
    // and 11 + 24 - 1 = 34, the fill is one pixel smaller on each side, and the title starts at 11
    // + 6 = 17.
    EXPECT_CALLS(host.log().calls(), {
        {"ctlDraw", {H("control 1"), I(DR_REFRESH)}, {}},
        CtlGet("control 1", CTL_HOTX), CtlGet("control 1", CTL_HOTY),
        CtlGet("control 1", CTL_HOTW), CtlGet("control 1", CTL_HOTH),
        // The hot area is (11, 11) 200 x 24: the panel's 10-pixel margin plus the box's edge.
        On("panel 1", Box(light, 11, 11, 200, 1)),
        On("panel 1", Box(dark, 210, 11, 1, 24)),
        On("panel 1", Box(light, 11, 11, 1, 24)),
        On("panel 1", Box(dark, 11, 34, 200, 1)),
        On("panel 1", Box(hostColour(70, 90, 120), 12, 12, 198, 22)),
        {"dispMetrics", {}, {}},
        // Text height 14 centred in 24 rows.
        On("panel 1", Text("Render settings", hostColour(255, 255, 255), 17, 16)),
    });
}

TEST_F(SettingsPanelTest, ScriptedMenuChoiceReachesTheCallback) {
    struct Case { const char *name; int choice; int expected; };
    const Case cases[] = {
        {"an item", 2, 2},
        {"dismissed", -1, 0},  // the earlier choice stands
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings.chosenQuality = 0;
        host.log().clear();
        hostsim::Control *menu = menuControl();
        // The choice is set up before the click, because the click is what opens the menu.
        user.chooseMenuItem(c.choice);
        user.click(settings.panel, menu->hotX() + 5, menu->hotY() + 5);
        EXPECT_EQ(settings.chosenQuality, c.expected);
        // The menu must open exactly once in either case, so a dismissed menu is told apart from
        // one that never appeared.
        EXPECT_CALLS(host.log().only({"menuDeploy"}), {{"menuDeploy", {AnyArg(), H("panel 1"), AnyArg()}, {}}});
    }
}

TEST_F(SettingsPanelTest, TypingANameAndPressingReturnSetsItAndFiresTheEventOnce) {
    hostsim::Control *name = control(settings.name);
    // The click gives the field the keyboard. The log is cleared after it, so the count covers the
    // typing alone.
    user.click(settings.panel, name->hotX() + 40, name->hotY() + 5);
    host.log().clear();
    // Home moves the caret to the front, which is why the typed text lands before "Untitled".
    user.key(settings.panel, LWDK_HOME);
    user.type(settings.panel, "Final ");
    user.key(settings.panel, LWDK_RETURN);
    EXPECT_STREQ(settings.sceneName, "Final Untitled");
    // The name field is control 3, after the header and the menu button. One event for the whole
    // entry shows that single keys do not fire it.
    EXPECT_CALLS(host.log().only({"ctlEvent"}), {{"ctlEvent", {H("control 3"), S("Final Untitled")}, {}}});
}

TEST_F(SettingsPanelTest, HostControlsReportWhatTheUserSets) {
    hostsim::Control *shadows = control(settings.shadows), *samples = control(settings.samples);
    hostsim::Control *render = control(settings.render);
    user.click(settings.panel, shadows->hotX() + 5, shadows->hotY() + 5);
    // castShadows starts at 1, so one click turns it off.
    EXPECT_EQ(settings.castShadows, 0);
    // Past the end of the track: the slider stops at its maximum.
    const int y = samples->hotY() + 5, trackEnd = samples->hotX() + samples->hotW;
    // The drag starts 60 pixels inside the track's end and finishes 40 pixels beyond it; 64 is the
    // panel's kMaxSamples.
    user.press(settings.panel, trackEnd - 60, y);
    user.move(settings.panel, trackEnd + 40, y);
    user.release(settings.panel, trackEnd + 40, y);
    EXPECT_EQ(settings.sampleCount, 64);
    user.click(settings.panel, render->hotX() + 5, render->hotY() + 5);
    user.click(settings.panel, render->hotX() + 5, render->hotY() + 5);
    EXPECT_EQ(settings.renders, 2);
}

TEST_F(SettingsPanelTest, APassClickedInTheTreeListIsTheOneSelected) {
    // Opened without PANF_BLOCKING, so the call returns and the test can click while the panel is
    // up.
    settings.panels->open(settings.panel, PANF_MOUSETRAP | PANF_NOBUTT);
    auto *list = control(static_cast<LWControl *>(settings.controls->listControl(settings.passes)));
    const int rowHeight = settings.controls->listRowHeight(settings.passes);
    // Below the header row: Beauty, Diffuse, Specular, Depth.
    user.click(settings.panel, list->hotX() + 60, list->hotY() + 4 * rowHeight + rowHeight / 2);
    // Checks every pass, so one wrongly left selected fails as well.
    for (const Pass &p : settings.pass) EXPECT_EQ(p.selected, std::string(p.name) == "Depth") << p.name;
    settings.panels->close(settings.panel);
}

TEST_F(SettingsPanelTest, TheDialogAnswersTheButtonTheUserPressed) {
    struct Case { const char *name; hostsim::PanelButton button; int answer; };
    const Case cases[] = {
        {"Continue", hostsim::PanelButton::Continue, 1},
        {"Cancel", hostsim::PanelButton::Cancel, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int handles = 0;
        // runSettings blocks, so the button is pressed from inside the host's handling, at the
        // third round. The count afterwards shows that the dialog kept running until then and
        // stopped at once.
        host.onHandle([&](LWPanelID panel) {
            if (++handles == 3) user.pressButton(panel, c.button);
        });
        EXPECT_EQ(runSettings(settings), c.answer);
        EXPECT_EQ(handles, 3);
        // The dialog is closed but not destroyed, which lets the next case run the same panel
        // again.
        EXPECT_FALSE(host.panel(settings.panel)->open);
    }
}

TEST_F(SettingsPanelTest, ClosingTheDialogsWindowIsACancel) {
    host.onHandle([&](LWPanelID panel) { user.closeWindow(panel); });
    EXPECT_EQ(runSettings(settings), 0);
}

TEST_F(SettingsPanelTest, RefusedServiceLeavesNothingBehind) {
    // The fixture's panel goes first; the refusal then meets a createSettings that starts from
    // reset settings.
    destroySettings(settings);
    host.refuseService(VESK_PANEL_CONTROLS);
    EXPECT_FALSE(createSettings(settings, host.global()));
    EXPECT_TRUE(host.panels().empty());
    // Both services had answered before the failure, so equal counts show that destroySettings
    // gave them back.
    for (const char *name : {kPanelServiceName, VESK_PANEL_DRAW})
        EXPECT_EQ(host.acquisitions(name), host.releases(name)) << name;
}

TEST_F(SettingsPanelTest, PanelLooksAsItsReferenceImage) {
    if (!hostsim::fontIsReal()) GTEST_SKIP() << "no real font: the text would be placeholder cells";
    host.redrawPanel(host.panel(settings.panel));
    const hostsim::Canvas &canvas = host.panel(settings.panel)->canvas;
    std::string error;
    // The picture is written before the comparison, so a mismatch leaves a file to look at.
    EXPECT_TRUE(hostsim::writePng(canvas, "settings-snapshot.png", &error)) << error;
    EXPECT_IMAGE(canvas, EXAMPLE_IMAGES "/settings.png");
}

}  // namespace
