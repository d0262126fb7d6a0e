// A panel with one scroll bar on it, reached through the PanelControls table as a
// client would, and a record of what the change callback was told.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "controls/scroll_bar.h"
#include "hostsim/expect_calls.h"
#include "hostsim/sim_host.h"
#include "module/tables.h"
#include "tests/controls/qualifiers.h"

namespace vesk::testing {

// The simulated host puts the first control's box at (10, 10): a standalone bar's
// origin, since its box is its hot area grown by the one-pixel rim. Later controls go
// below it.
inline constexpr int kX0 = 10, kY0 = 10;

struct Changes {
    std::vector<int> positions;
    static void record(void *data, int position) {
        static_cast<Changes *>(data)->positions.push_back(position);
    }
};

class ScrollBarTest : public ::testing::Test {
protected:
    const VeskPanelControls &pc = vesk::kPanelControls;
    hostsim::SimHost host;
    LWPanelID panel = host.panelFuncs()->create("bars", host.panelFuncs());
    Changes changes;

    VeskScrollBar *horizontal(int length) { return track(pc.scrollCreateHorizontal(host.global(), panel, length)); }
    VeskScrollBar *vertical(int length) { return track(pc.scrollCreateVertical(host.global(), panel, length)); }

    // Range 0 to 100 unless told otherwise, reporting into `changes`, log cleared.
    VeskScrollBar *prepared(VeskScrollBar *bar, int span, int position, int minimum = 0, int maximum = 100) {
        pc.scrollSetRange(bar, minimum, maximum);
        pc.scrollSetSpan(bar, span);
        pc.scrollSetPosition(bar, position);
        pc.scrollSetCallback(bar, &Changes::record, &changes);
        host.log().clear();
        return bar;
    }

    // A standalone bar's top-left pixel, where the host laid its control out.
    static int x0(VeskScrollBar *bar) { return hostsim::SimHost::control(bar->control)->x; }
    static int y0(VeskScrollBar *bar) { return hostsim::SimHost::control(bar->control)->y; }

    // Presses, drags and releases along the middle of the bar, d pixels from its origin.
    void *alongH(VeskScrollBar *bar, int qualifiers, int d, void *captured = nullptr) {
        return pc.scrollEvent(bar, captured, qualifiers, x0(bar) + d, y0(bar) + 8);
    }
    void *alongV(VeskScrollBar *bar, int qualifiers, int d, void *captured = nullptr) {
        return pc.scrollEvent(bar, captured, qualifiers, x0(bar) + 8, y0(bar) + d);
    }

    int paints() { return static_cast<int>(host.log().only({"blitPanel"}).size()); }

    void TearDown() override {
        for (VeskScrollBar *bar : bars_) pc.scrollDestroy(bar);
    }

private:
    VeskScrollBar *track(VeskScrollBar *bar) {
        bars_.push_back(bar);
        return bar;
    }
    std::vector<VeskScrollBar *> bars_;
};

}  // namespace vesk::testing
