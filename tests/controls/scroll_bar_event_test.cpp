#include <climits>

#include "tests/controls/scroll_bar_fixture.h"

using namespace vesk::testing;

namespace {

// Range 0 to 100, span 10, length 100: the thumb is 30 pixels whatever the span (30/100
// beats 10/100), so at position 0 it covers 0 to 30 and at 85 it covers 68 to 98.
struct PressCase {
    const char *what;
    int position, d;
    int afterPosition;   // -1: a drag starts, nothing moves
};

const PressCase kPresses[] = {
    {"far end of the thumb at 0 counts as on it", 0, 30, -1},
    {"just past the thumb at 0 pages forward", 0, 31, 10},
    {"origin itself is on the thumb", 0, 0, -1},
    {"before the thumb at 85 pages back", 85, 67, 75},
    {"thumb start at 85", 85, 68, -1},
    {"page past the end is clamped to 90", 85, 99, 90},
    {"far edge of the bar (inclusive) still pages", 85, 100, 90},
    {"page back from 5 stops at 0", 5, 0, 0},
};

TEST_F(ScrollBarTest, PressesHitTheThumbOrPageByOneSpan) {
    for (const PressCase &c : kPresses) {
        for (bool horz : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (horz ? " (horizontal)" : " (vertical)"));
            changes.positions.clear();
            VeskScrollBar *bar = prepared(horz ? horizontal(100) : vertical(100), 10, c.position);
            void *answer = horz ? alongH(bar, kDown, c.d) : alongV(bar, kDown, c.d);
            EXPECT_EQ(answer, bar);
            EXPECT_EQ(paints(), 1);
            if (c.afterPosition < 0) {
                EXPECT_EQ(pc.scrollGetPosition(bar), c.position);
                EXPECT_TRUE(changes.positions.empty()) << "starting a drag reports nothing";
                EXPECT_EQ(mouseOf(bar), Mouse::Dragging);
            } else {
                EXPECT_EQ(pc.scrollGetPosition(bar), c.afterPosition);
                EXPECT_EQ(changes.positions, std::vector<int>{c.afterPosition});
                EXPECT_EQ(mouseOf(bar), Mouse::Stepped);
            }
            horz ? alongH(bar, kUp, 0) : alongV(bar, kUp, 0);
            host.log().clear();
        }
    }
}

TEST_F(ScrollBarTest, PressesOutsideTheBarAreNotForIt) {
    VeskScrollBar *bar = prepared(horizontal(100), 10, 0);
    const int outside[][2] = {{kX0 - 1, kY0 + 8}, {kX0 + 101, kY0 + 8}, {kX0 + 50, kY0 - 1}, {kX0 + 50, kY0 + 18}};
    for (auto &p : outside) {
        SCOPED_TRACE(p[0]);
        EXPECT_EQ(pc.scrollEvent(bar, nullptr, kDown, p[0], p[1]), nullptr);
    }
    // The bounds themselves are inside: the corner (X0 + 100, Y0 + 17) pages forward.
    EXPECT_EQ(pc.scrollEvent(bar, nullptr, kDown, kX0 + 100, kY0 + 17), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 10);
    EXPECT_EQ(paints(), 1) << "only the hit redraws";
}

TEST_F(ScrollBarTest, AfterAPageStepTheSamePressIsIgnoredUntilRelease) {
    VeskScrollBar *bar = prepared(vertical(100), 10, 0);
    ASSERT_EQ(alongV(bar, kDown, 50), bar);
    ASSERT_EQ(pc.scrollGetPosition(bar), 10);
    host.log().clear();
    for (int d : {50, 80, 5, 200}) {
        EXPECT_EQ(alongV(bar, kDown, d), nullptr);
        EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, kX0 + 8, kY0 + d), nullptr);
    }
    EXPECT_TRUE(host.log().calls().empty()) << "no host call, no redraw while stepped";
    EXPECT_EQ(pc.scrollGetPosition(bar), 10);
    EXPECT_EQ(changes.positions, std::vector<int>{10});

    EXPECT_EQ(alongV(bar, kUp, 50), nullptr);
    EXPECT_EQ(paints(), 1);
    EXPECT_EQ(mouseOf(bar), Mouse::Idle);
    // A fresh press steps again: no auto-repeat within one press, but one per press.
    EXPECT_EQ(alongV(bar, kDown, 50), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 20);
}

TEST_F(ScrollBarTest, DraggingFollowsThePointerAndStopsAtTheEnds) {
    VeskScrollBar *bar = prepared(horizontal(100), 10, 20);
    // At 20 the thumb starts at 0.8 x 0.2 = 16 pixels.
    ASSERT_EQ(alongH(bar, kDown, 20), bar);
    // Moves are measured from the press; the other axis is ignored.
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, kX0 + 55, kY0 + 300), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 55);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, kX0 + 55, kY0 - 40), bar);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, kX0 + 900, kY0), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 90) << "range length minus span";
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, kX0 - 900, kY0), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 0);
    // Every drag step reports, changed or not.
    EXPECT_EQ(changes.positions, (std::vector<int>{55, 55, 90, 0}));
    EXPECT_EQ(paints(), 5);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kUp, kX0, kY0), nullptr);
    EXPECT_EQ(mouseOf(bar), Mouse::Idle);
}

TEST_F(ScrollBarTest, VerticalDragUsesY) {
    VeskScrollBar *bar = prepared(vertical(200), 20, 0, 0, 200);
    ASSERT_EQ(alongV(bar, kDown, 10), bar);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, kX0 + 500, kY0 + 10 + 50), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 50);
}

TEST_F(ScrollBarTest, ANonZeroMinimumOnlyShortensTheRange) {
    // Range 50 to 150: positions still count from 0, a page is still one span.
    VeskScrollBar *bar = prepared(horizontal(100), 10, 0, 50, 150);
    ASSERT_EQ(alongH(bar, kDown, 60), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 10);
}

struct RangeCase {
    const char *what;
    int minimum, maximum, span, position;
};

// With nothing to scroll the thumb covers the track: every press in the bar grabs it and
// no drag can move the position off 0.
const RangeCase kNothingToScroll[] = {
    {"range 0", 40, 40, 10, 0},
    {"range 0 with a position set directly", 40, 40, 10, 7},
    {"span beyond the range", 0, 100, 250, 0},
    {"span equal to the range", 0, 100, 100, 30},
};

TEST_F(ScrollBarTest, NothingToScrollLeavesThePositionAtZero) {
    for (const RangeCase &c : kNothingToScroll) {
        SCOPED_TRACE(c.what);
        changes.positions.clear();
        VeskScrollBar *bar = prepared(horizontal(100), c.span, c.position, c.minimum, c.maximum);
        for (int d : {0, 50, 100}) {
            EXPECT_EQ(alongH(bar, kDown, d), bar);
            EXPECT_EQ(mouseOf(bar), Mouse::Dragging) << "press at " << d << " is on the thumb";
            alongH(bar, kUp, d);
        }
        changes.positions.clear();
        ASSERT_EQ(alongH(bar, kDown, 50), bar);
        alongH(bar, kDown, 95);
        alongH(bar, kDown, -300);
        EXPECT_EQ(changes.positions, (std::vector<int>{0, 0}));
        alongH(bar, kUp, 0);
    }
}

TEST_F(ScrollBarTest, ABarOfNoLengthDragsNothing) {
    // No pixels to divide a pointer move by: the press at the origin grabs the thumb and
    // a drag keeps the position it started from.
    for (int length : {0, -20}) {
        SCOPED_TRACE(length);
        changes.positions.clear();
        VeskScrollBar *bar = prepared(horizontal(length), 10, 40);
        if (length < 0) {
            EXPECT_EQ(alongH(bar, kDown, 0), nullptr) << "a negative length covers no pixel";
            continue;
        }
        ASSERT_EQ(alongH(bar, kDown, 0), bar);
        EXPECT_EQ(alongH(bar, kDown, 25, bar), bar) << "dragging: a press elsewhere is a drag step";
        EXPECT_EQ(alongH(bar, kDown, -25, bar), bar);
        EXPECT_EQ(changes.positions, (std::vector<int>{40, 40}));
        alongH(bar, kUp, 0);
    }
    // Each repaint of the bar asks the host for a raster as long as the bar: 0 x 17, which
    // the host does not allow.
    for (const std::string &m : host.takeMisuses()) EXPECT_NE(m.find("rasterCreate: the size"), std::string::npos) << m;
}

TEST_F(ScrollBarTest, PositionsFromFractionsStayWithinInt) {
    // Dragging to the end of the widest range: range x (1 - v + 1e-9) is past INT_MAX.
    VeskScrollBar *bar = prepared(horizontal(100), 1, 0, 0, INT_MAX);
    ASSERT_EQ(alongH(bar, kDown, 5), bar);
    pc.scrollEvent(bar, bar, kDown, kX0 + 5000, kY0);
    EXPECT_EQ(pc.scrollGetPosition(bar), INT_MAX);
    pc.scrollEvent(bar, bar, kDown, kX0 - 5000, kY0);
    EXPECT_EQ(pc.scrollGetPosition(bar), 2) << "the 1e-9 nudge is two positions of this range";
}

TEST_F(ScrollBarTest, PointerCoordinatesAtTheEndsOfIntWrapInsteadOfOverflowing) {
    VeskScrollBar *bar = prepared(horizontal(100), 10, 0);
    EXPECT_EQ(pc.scrollEvent(bar, nullptr, kDown, INT_MAX, INT_MIN), nullptr);
    ASSERT_EQ(alongH(bar, kDown, 5), bar);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, INT_MIN, kY0), bar);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kDown, INT_MAX, kY0), bar);
}

TEST_F(ScrollBarTest, ReleaseAlwaysEndsTheInteractionAndRedraws) {
    VeskScrollBar *bar = prepared(horizontal(100), 10, 0);
    EXPECT_EQ(alongH(bar, kUp, 500), nullptr) << "even a release far away";
    EXPECT_EQ(paints(), 1);
    ASSERT_EQ(alongH(bar, kDown, 5), bar);
    EXPECT_EQ(pc.scrollEvent(bar, bar, kUp, kX0 + 5, kY0), nullptr);
    EXPECT_TRUE(changes.positions.empty());
    EXPECT_EQ(mouseOf(bar), Mouse::Idle);
}

// What one event asks of the host, and when the change callback comes: the origin is
// read first, the callback runs before the repaint, and the repaint reads the origin and
// the flags again. A release repaints without reading the origin first; a miss reads it
// and stops.
struct SequenceCase {
    const char *what;
    int position;
    bool grabFirst;  // a press on the thumb (at 5 pixels) before the event
    int qualifiers, d;
    bool repaints;
    int callbackAfter;  // host calls made before the change callback; -1: not called
    int positionAfter;
};

const SequenceCase kSequences[] = {
    {"page forward", 0, false, kDown, 50, true, 2, 10},
    {"page back", 50, false, kDown, 5, true, 2, 40},
    {"press on the thumb", 0, false, kDown, 5, true, -1, 0},
    {"drag step", 0, true, kDown, 25, true, 2, 20},
    {"release after a drag", 0, true, kUp, 25, true, -1, 0},
    {"press past the far end", 0, false, kDown, 101, false, -1, 0},
};

struct CallbackMoment {
    std::vector<std::size_t> logSizes;
    std::vector<int> positions;
    VeskScrollBar *bar = nullptr;
    static void record(void *data, int position) {
        auto *m = static_cast<CallbackMoment *>(data);
        m->logSizes.push_back(hostsim::SimHost::current().log().calls().size());
        m->positions.push_back(position);
        EXPECT_EQ(vesk::kPanelControls.scrollGetPosition(m->bar), position) << "stored before the callback";
    }
};

TEST_F(ScrollBarTest, EventHostCallsAndTheMomentOfTheCallback) {
    using namespace hostsim::expect;
    for (const SequenceCase &c : kSequences) {
        SCOPED_TRACE(c.what);
        VeskScrollBar *bar = prepared(vertical(100), 10, c.position);
        CallbackMoment moment;
        moment.bar = bar;
        if (c.grabFirst) {
            ASSERT_EQ(alongV(bar, kDown, 5), bar);
        }
        pc.scrollSetCallback(bar, &CallbackMoment::record, &moment);
        host.log().clear();
        alongV(bar, c.qualifiers, c.d, c.grabFirst ? bar : nullptr);

        const std::string ctl = host.nameOf(controlOf(bar));
        std::vector<hostsim::Call> expected;
        if (c.qualifiers & kDown) expected = {CtlGet(ctl, 5), CtlGet(ctl, 6)};
        if (c.repaints) {
            for (const hostsim::Call &call :
                 {CtlGet(ctl, 5), CtlGet(ctl, 6), CtlGet(ctl, 12),
                  hostsim::Call{"rasterCreate", {I(17), I(100), I(0)}, {}},
                  hostsim::Call{"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(x0(bar)), I(y0(bar)), I(17), I(100)}, {}},
                  hostsim::Call{"rasterDestroy", {AnyArg()}, {}}})
                expected.push_back(call);
        }
        EXPECT_CALLS(host.log().only({"ctlGet", "rasterCreate", "blitPanel", "rasterDestroy"}), (expected));
        if (c.callbackAfter < 0) {
            EXPECT_TRUE(moment.logSizes.empty());
        } else {
            EXPECT_EQ(moment.logSizes, std::vector<std::size_t>{static_cast<std::size_t>(c.callbackAfter)});
            EXPECT_EQ(moment.positions, std::vector<int>{c.positionAfter});
        }
        EXPECT_EQ(pc.scrollGetPosition(bar), c.positionAfter);
        pc.scrollEvent(bar, nullptr, kUp, 0, 0);
    }
}

// Two bars on one panel, every event passed through both in turn, as a client does.
TEST_F(ScrollBarTest, CapturePassesThroughTwoControls) {
    VeskScrollBar *a = prepared(horizontal(100), 10, 0);
    VeskScrollBar *b = vertical(100);
    const int bTop = kY0 + 17 + 4;  // b sits under a, 4 pixels apart
    prepared(b, 10, 0);
    auto through = [&](void *captured, int q, int x, int y) {
        captured = pc.scrollEvent(a, captured, q, x, y);
        return pc.scrollEvent(b, captured, q, x, y);
    };

    void *captured = through(nullptr, kDown, kX0 + 5, kY0 + 8);  // on a's thumb
    EXPECT_EQ(captured, a);
    host.log().clear();
    // Dragging across b: b hands a back untouched and makes no host call.
    auto bCalls = [&] {
        host.log().clear();
        void *answer = pc.scrollEvent(b, a, kDown, kX0 + 8, bTop + 50);
        EXPECT_TRUE(host.log().calls().empty());
        return answer;
    };
    EXPECT_EQ(bCalls(), a);
    captured = through(captured, kDown, kX0 + 45, bTop + 50);
    EXPECT_EQ(captured, a);
    EXPECT_EQ(pc.scrollGetPosition(a), 40);
    EXPECT_EQ(pc.scrollGetPosition(b), 0);
    EXPECT_EQ(mouseOf(b), Mouse::Idle);

    captured = through(captured, kUp, kX0 + 45, bTop + 50);
    EXPECT_EQ(captured, nullptr);
    EXPECT_EQ(mouseOf(a), Mouse::Idle);

    // Now a press on b's track: a lets it by (not for it), b pages.
    captured = through(nullptr, kDown, kX0 + 8, bTop + 60);
    EXPECT_EQ(captured, b);
    EXPECT_EQ(pc.scrollGetPosition(b), 10);
    EXPECT_EQ(pc.scrollGetPosition(a), 40);
    EXPECT_EQ(changes.positions, (std::vector<int>{40, 10}));
}

}  // namespace
