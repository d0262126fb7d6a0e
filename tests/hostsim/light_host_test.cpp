// A light host answers as a full one does, but paints nothing and logs nothing: what a
// client sees (sizes, positions, values, events) is the same on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/control_kinds.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace {

using hostsim::SimHost;

int events = 0;

// What a client reads back from a panel with a slider and a field, after the user drags
// the slider and types into the field.
std::vector<int> session(SimHost &host) {
    events = 0;
    hostsim::SimUser user(host);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID panel = pf->create("Light", pf);
    LWPanControlDesc d{};
    d.range = {LWT_RANGE, 100, -50, 50};
    LWControl *slider = pf->addControl(panel, control_kind::kHSlide, &d, "Level");
    d = {};
    d.type = LWT_INTEGER;
    LWControl *field = pf->addControl(panel, control_kind::kNum, &d, "Count");
    LWValue v{};
    v.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *, void *) { ++events; })};
    slider->set(slider, CTL_USEREVENT, &v);
    field->set(field, CTL_USEREVENT, &v);
    pf->open(panel, PANF_CANCEL);
    auto get = [](LWControl *c, int a) {
        LWValue r{};
        r.type = LWT_INTEGER;
        c->get(c, a, &r);
        return r.intv.value;
    };
    const int sx = get(slider, CTL_HOTX), sy = get(slider, CTL_HOTY) + 3;
    user.press(panel, sx + 10, sy);
    user.move(panel, sx + 70, sy);
    user.release(panel, sx + 70, sy);
    user.click(panel, get(field, CTL_HOTX) + 3, get(field, CTL_HOTY) + 3);
    user.type(panel, "42");
    user.key(panel, LWDK_RETURN);
    int w = 0, h = 0;
    pf->get(panel, PAN_W, &w);
    pf->get(panel, PAN_H, &h);
    std::vector<int> seen = {w, h, get(slider, CTL_VALUE), get(field, CTL_VALUE), events, get(field, CTL_Y),
                             get(field, CTL_HOTW), pf->handle(panel, 0)};
    user.pressButton(panel, hostsim::PanelButton::Cancel);
    seen.push_back(pf->handle(panel, 0));
    pf->destroy(panel);
    return seen;
}

TEST(LightHost, AnswersTheClientAsAFullHostButKeepsNoPixelsAndNoLog) {
    std::vector<int> full, light;
    size_t fullCalls = 0;
    {
        SimHost host;
        full = session(host);
        fullCalls = host.log().recorded();
        EXPECT_GT(host.log().calls().size(), 0u);
    }
    {
        SimHost host(SimHost::Weight::Light);
        light = session(host);
        EXPECT_EQ(host.log().calls().size(), 0u);
        EXPECT_EQ(host.log().recorded(), fullCalls);  // counted all the same
        const hostsim::Canvas &raster = host.raster(host.newRaster(4, 4))->canvas;
        EXPECT_FALSE(raster.painted());
        EXPECT_EQ(raster.width(), 4);
    }
    EXPECT_EQ(light, full);
    EXPECT_EQ(full[3], 42);
    EXPECT_GT(full[4], 1);
}

}  // namespace
