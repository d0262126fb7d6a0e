// A panel with one scroll bar on it, reached through the PanelControls table as a
// client would, and a record of what the change callback was told.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "controls/scroll_bar.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_host.h"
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

    LWControl *controlOf(VeskScrollBar *bar) const { return static_cast<LWControl *>(pc.scrollControl(bar)); }

    // A standalone bar's top-left pixel, where the host laid its control out.
    int x0(VeskScrollBar *bar) const { return hostsim::SimHost::control(controlOf(bar))->x; }
    int y0(VeskScrollBar *bar) const { return hostsim::SimHost::control(controlOf(bar))->y; }

    // What the bar's mouse is doing, told by how it takes a press far before its origin:
    // idle, it reads its origin and finds the press is not for it; stepped, it ignores the
    // press without a host call; dragging, it takes it as a drag step (to position 0).
    enum class Mouse { Idle, Stepped, Dragging };
    Mouse mouseOf(VeskScrollBar *bar) {
        host.log().clear();
        void *answer = pc.scrollEvent(bar, nullptr, kDown, x0(bar) - 1000, y0(bar) - 1000);
        const bool quiet = host.log().calls().empty();
        host.log().clear();
        if (answer == bar) return Mouse::Dragging;
        return quiet ? Mouse::Stepped : Mouse::Idle;
    }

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
