// The button as a person sees it: a panel of buttons in each look, drawn by the host.
#include "hostsim/testing/expect_image.h"
#include "hostsim/pixels/font.h"
#include "tests/controls/menu_button_fixture.h"

namespace {

using vesk::testing::MenuButtonTest;

TEST_F(MenuButtonTest, PanelOfButtonsInEachLook) {
    if (!hostsim::fontIsReal()) GTEST_SKIP() << "no real font: the text would be placeholder cells";
    VeskMenuButton *normal = fixed(vesk::testing::kAB, "Surface", 120);
    VeskMenuButton *disabled = fixed(vesk::testing::kAB, "Surface", 120);
    VeskMenuButton *both = fixed(vesk::testing::kAB, "Surface", 120);
    VeskMenuButton *unknown = fixed(vesk::testing::kAB, nullptr, 120);
    controlOf(disabled)->flags = CTLF_DISABLE;
    controlOf(both)->flags = CTLF_DISABLE | 1;
    host.redrawPanel(host.panel(panel));
    EXPECT_IMAGE(host.panel(panel)->canvas, VESK_TEST_DATA "/images/menu_button_looks.png");
    for (VeskMenuButton *button : {normal, disabled, both, unknown}) vesk::menuDestroy(button);
}

}  // namespace
