// The user resizes a window: a panel opened with PANF_RESIZE takes the size, clamped to
// what a window can be, and is drawn again so that its client can move its controls; any
// other window stays as it is.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"

namespace {

using namespace hostsim::expect;
using hostsim::Call;
using hostsim::SimHost;
using hostsim::SimUser;

constexpr int kCorner = 30;  // the corner control's hot area, square

struct Drawn {
    int mode, w, h;
    bool operator==(const Drawn &) const = default;
};
std::vector<Drawn> drawn;
int clicks;

// A client that keeps its control in the panel's bottom right corner, 10 pixels in: it
// reads the panel's size in its draw callback, erases the control and draws it there.
class CornerClient {
public:
    CornerClient(SimHost &host, int flags) : pf_(host.panelFuncs()) {
        drawn.clear();
        clicks = 0;
        panel = pf_->create("Corner", pf_);
        LWPanControlDesc d{};
        d.type = LWT_AREA;
        d.area.width = d.area.height = kCorner;
        corner = pf_->addControl(panel, "AreaControl", &d, "");
        LWValue v{};
        v.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *, void *) { ++clicks; })};
        corner->set(corner, CTL_USEREVENT, &v);
        pf_->set(panel, PAN_USERDATA, this);
        pf_->set(panel, PAN_USERDRAW, reinterpret_cast<void *>(+[](LWPanelID p, void *self, int mode) {
            static_cast<CornerClient *>(self)->place(p, mode);
        }));
        pf_->open(panel, flags);
        drawn.clear();
        host.log().clear();
    }
    ~CornerClient() {
        pf_->close(panel);
        pf_->destroy(panel);
    }

    LWPanelID panel;
    LWControl *corner;

private:
    void place(LWPanelID p, int mode) {
        int w = 0, h = 0;
        pf_->get(p, PAN_W, &w);
        pf_->get(p, PAN_H, &h);
        drawn.push_back({mode, w, h});
        corner->draw(corner, DR_ERASE);
        LWValue v{};
        v.intv = {LWT_INTEGER, w - kCorner - 12, 0};
        corner->set(corner, CTL_X, &v);
        v.intv.value = h - kCorner - 12;
        corner->set(corner, CTL_Y, &v);
        corner->draw(corner, DR_RENDER);
    }
    LWPanelFuncs *pf_;
};

TEST(UserResize, AResizablePanelTakesTheSizeWithinTheWindowsBoundsAndIsDrawnAgain) {
    struct Case {
        const char *name;
        int flags, w, h;
        int takenW, takenH;
    };
    // Without PANF_NOBUTT the strip of the Continue button (30 high, 96 wide) stays.
    const Case cases[] = {
        {"grown", PANF_NOBUTT | PANF_RESIZE, 400, 300, 400, 300},
        {"shrunk", PANF_NOBUTT | PANF_RESIZE, 60, 50, 60, 50},
        {"narrower than the margins", PANF_NOBUTT | PANF_RESIZE, 5, 0, 20, 20},
        {"the smallest ints", PANF_NOBUTT | PANF_RESIZE, INT_MIN, INT_MIN, 20, 20},
        {"the largest ints: the screen", PANF_NOBUTT | PANF_RESIZE, INT_MAX, INT_MAX, 1920, 1080},
        {"with buttons, grown", PANF_RESIZE, 300, 200, 300, 200},
        {"with buttons, narrower than them", PANF_RESIZE, 40, 10, 96, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        SimUser user(host);
        CornerClient client(host, c.flags);

        EXPECT_TRUE(user.resize(client.panel, c.w, c.h));

        const hostsim::Panel *p = host.panel(client.panel);
        EXPECT_EQ(p->canvas.width(), c.takenW);
        EXPECT_EQ(p->canvas.height(), c.takenH);
        // Once, told refresh, with the size the window took.
        EXPECT_EQ(drawn, (std::vector<Drawn>{{DR_REFRESH, c.takenW, c.takenH}}));
        const std::string taken = std::to_string(c.takenW) + " x " + std::to_string(c.takenH);
        EXPECT_CALLS(host.log().only({"userResize", "panelGet"}),
                     {Call{"userResize", {H("panel 1"), I(c.w), I(c.h)}, taken},
                      Call{"panelGet", {H("panel 1"), I(PAN_W)}, std::to_string(c.takenW)},
                      Call{"panelGet", {H("panel 1"), I(PAN_H)}, std::to_string(c.takenH)}});
        if (!(c.flags & PANF_NOBUTT)) {
            ASSERT_EQ(p->buttons.size(), 1u);
            EXPECT_EQ(p->buttons[0].x + p->buttons[0].w + 8, c.takenW);  // right-aligned at the new edge
            EXPECT_GT(p->buttons[0].y, c.takenH - p->buttonStrip);
        }
        EXPECT_TRUE(host.takeMisuses().empty());
    }
}

TEST(UserResize, TheControlsMovedByTheDrawCallbackTakeClicksWhereTheyNowAre) {
    SimHost host;
    SimUser user(host);
    CornerClient client(host, PANF_NOBUTT | PANF_RESIZE);
    user.resize(client.panel, 300, 200);
    // The corner control's hot area now ends 11 pixels in from the right and bottom.
    user.click(client.panel, 300 - 11 - kCorner / 2, 200 - 11 - kCorner / 2);
    EXPECT_EQ(clicks, 1);
    user.click(client.panel, 10 + kCorner / 2, 10 + kCorner / 2);  // where it was
    EXPECT_EQ(clicks, 1);
}

TEST(UserResize, AWindowThatCannotBeResizedStaysAsItIs) {
    struct Case {
        const char *name;
        int flags;
        bool close;
    };
    for (const Case &c : {Case{"opened without PANF_RESIZE", PANF_NOBUTT, false},
                          Case{"without PANF_RESIZE, with buttons", 0, false},
                          Case{"closed", PANF_NOBUTT | PANF_RESIZE, true}}) {
        SCOPED_TRACE(c.name);
        SimHost host;
        SimUser user(host);
        CornerClient client(host, c.flags);
        if (c.close) user.closeWindow(client.panel);
        const hostsim::Canvas before = host.panel(client.panel)->canvas;
        host.log().clear();

        EXPECT_FALSE(user.resize(client.panel, 400, 300));

        EXPECT_TRUE(host.panel(client.panel)->canvas == before);
        EXPECT_TRUE(drawn.empty());
        EXPECT_CALLS(host.log().calls(), {Call{"userResize", {H("panel 1"), I(400), I(300)}, "refused"}});
        EXPECT_TRUE(host.takeMisuses().empty());  // the person's doing, not the client's
    }
}

}  // namespace
