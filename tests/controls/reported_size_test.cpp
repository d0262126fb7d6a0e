// What the host reports as the size of each control the module makes: the size asked for
// and the host's border around the canvas (the reference's sizes say the same).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hostsim/core/sim_host.h"
#include "module/tables.h"

namespace {

int attribute(void *control, int which) {
    auto *c = static_cast<LWControl *>(control);
    LWValue v{};
    c->get(c, which, &v);
    return v.intv.value;
}

const int kColumns[] = {120, 80, 0};  // widths end below 1

// Makes the control on the panel, answers its host control and how to destroy it.
struct Made {
    void *control;
    std::function<void()> destroy;
};

struct Case {
    const char *name;
    std::function<Made(GlobalFunc, LWPanelID)> make;
    int w, h;
};

TEST(ReportedSize, AskedForPlusTheHostsBorder) {
    const auto &t = vesk::kPanelControls;
    const Case cases[] = {
        {"menu button 150 wide",
         [&](GlobalFunc g, LWPanelID p) {
             VeskMenuButton *b = t.menuCreate(g, p, 150, "Pick", nullptr);
             return Made{t.menuControl(b), [&t, b] { t.menuDestroy(b); }};
         },
         150, 20},
        {"horizontal bar 120 long",
         [&](GlobalFunc g, LWPanelID p) {
             VeskScrollBar *b = t.scrollCreateHorizontal(g, p, 120);
             return Made{t.scrollControl(b), [&t, b] { t.scrollDestroy(b); }};
         },
         122, 17},
        {"vertical bar 90 long",
         [&](GlobalFunc g, LWPanelID p) {
             VeskScrollBar *b = t.scrollCreateVertical(g, p, 90);
             return Made{t.scrollControl(b), [&t, b] { t.scrollDestroy(b); }};
         },
         17, 92},
        {"list 200 x 100",
         [&](GlobalFunc g, LWPanelID p) {
             VeskTreeList *l = t.listCreate(g, p, 200, 100, kColumns, 0, 0, 0);
             return Made{t.listControl(l), [&t, l] { t.listDestroy(l); }};
         },
         201, 101},
    };
    // A host that pads its controls adds the padding to what it reports.
    for (int padding : {0, 3})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", padding " + std::to_string(padding));
            hostsim::SimHost host;
            host.setControlPadding(padding);
            LWPanelID panel = host.panelFuncs()->create("Sizes", host.panelFuncs());
            Made made = c.make(host.global(), panel);
            ASSERT_NE(made.control, nullptr);
            EXPECT_EQ(attribute(made.control, CTL_W), c.w + padding);
            EXPECT_EQ(attribute(made.control, CTL_H), c.h + padding);
            made.destroy();
            host.panelFuncs()->destroy(panel);
        }
}

}  // namespace
