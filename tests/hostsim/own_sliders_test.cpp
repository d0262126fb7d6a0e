// The host's own sliders over any range a client gives and any track length, and the
// pointer anywhere an int reaches: the knob sits where the value says, inside its track,
// and the value follows the pointer to the ends of the range without overflowing.
#include <climits>

#include "tests/hostsim/own_fixture.h"

namespace vesk::testing {
namespace {

class OwnSliders : public OwnPanel {
protected:
    LWControl *slider(const char *kind, int length, int min, int max) {
        LWPanControlDesc d{};
        d.range = {LWT_RANGE, length, min, max};
        LWControl *c = pf->addControl(panel, kind, &d, "");
        return c;
    }
    // The knob's first pixel from the track's start and its length, on the row just
    // under its lit edge: the groove runs along the middle only.
    std::pair<int, int> knobAlong(LWControl *c) {
        c->draw(c, DR_REFRESH);
        const hostsim::Canvas &canvas = host.panel(panel)->canvas;
        const auto background = canvas.at(0, 0);
        const int x0 = hx(c, 0), y = hy(c, 2), w = controlInt(c, CTL_HOTW);
        int first = -1, last = -1;
        for (int x = x0; x < x0 + w + 4; ++x)
            if (canvas.at(x, y) != background) {
                if (first < 0) first = x - x0;
                last = x - x0;
            }
        return {first, last - first + 1};
    }
};

TEST_F(OwnSliders, TheKnobSitsWhereTheValueIsAlongItsTrackAndNeverPastItsEnd) {
    struct Case {
        int length, min, max, value;
        int at, knob;  // the knob's first pixel on the track, its length
    } cases[] = {
        {100, 0, 100, 50, 45, 9},             // 91 pixels of travel
        {100, -50, 50, 0, 45, 9},             // a range that does not start at 0
        {100, 1000, 1100, 1100, 91, 9},       // the end: the knob's last pixel is the track's
        {100, INT_MIN, INT_MAX, 0, 45, 9},
        {100, INT_MIN, INT_MAX, INT_MAX, 91, 9},
        {10, 0, 100, 100, 1, 9},              // one pixel of travel
        {10, 0, 100, 0, 0, 9},
        {9, 0, 100, 100, 0, 9},               // the knob fills the track
        {4, 0, 100, 100, 0, 4},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(::testing::Message() << t.length << " px over " << t.min << ".." << t.max << " at " << t.value);
        LWControl *c = slider(k::kHSlide, t.length, t.min, t.max);
        setControlInt(c, CTL_VALUE, t.value);
        EXPECT_EQ(knobAlong(c), std::make_pair(t.at, t.knob));
    }
}

TEST_F(OwnSliders, ThePointerAnywhereAnIntReachesTakesTheValueToTheEndsOfTheRange) {
    struct Case {
        const char *kind;
        int min, max, start;
        int pressDx;  // from the hot area's left (its right, below 0), or its top for the upright slider
        int moveX, moveY;  // kMid: where the press was
        int value;
    };
    constexpr int kMid = 7;  // a marker: the coordinate of the press
    const Case cases[] = {
        {k::kHSlide, INT_MIN, INT_MAX, 0, 49, INT_MIN, kMid, INT_MIN},
        {k::kHSlide, INT_MIN, INT_MAX, 0, 49, INT_MAX, kMid, INT_MAX},
        {k::kHSlide, -50, 50, 0, 49, INT_MIN, kMid, -50},
        {k::kSlider, 0, 100, 0, 60, INT_MAX, kMid, 100},
        {k::kVSlide, INT_MIN, INT_MAX, 0, 49, kMid, INT_MIN, INT_MAX},  // the top is the maximum
        {k::kVSlide, INT_MIN, INT_MAX, 0, 49, kMid, INT_MAX, INT_MIN},
        // The mini slider's button moves the value one per pixel dragged: to the ends of int.
        {k::kMiniSlider, INT_MIN, INT_MAX, INT_MAX - 5, -3, INT_MAX, kMid, INT_MAX},
        {k::kMiniSlider, INT_MIN, INT_MAX, INT_MIN + 5, -3, INT_MIN, kMid, INT_MIN},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(::testing::Message() << t.kind << " " << t.min << ".." << t.max << " to (" << t.moveX << ", "
                                          << t.moveY << ")");
        LWControl *c = slider(t.kind, 100, t.min, t.max);
        setControlInt(c, CTL_VALUE, t.start);
        const bool upright = std::string(t.kind) == k::kVSlide;
        const int dx = t.pressDx < 0 ? controlInt(c, CTL_HOTW) + t.pressDx : t.pressDx;
        const int px = upright ? hx(c, 3) : hx(c, dx), py = upright ? hy(c, t.pressDx) : hy(c, 3);
        user.press(panel, px, py);
        user.move(panel, t.moveX == kMid ? px : t.moveX, t.moveY == kMid ? py : t.moveY);
        user.release(panel, t.moveX == kMid ? px : t.moveX, t.moveY == kMid ? py : t.moveY);
        EXPECT_EQ(controlInt(c, CTL_VALUE), t.value);
    }
}

TEST_F(OwnSliders, APressOnAFullIntRangeRoundsToTheNearestValue) {
    LWControl *c = slider(k::kHSlide, 100, INT_MIN, INT_MAX);
    // The knob's centre 45 of 91 pixels along: INT_MIN + round(45 * (2^32 - 1) / 91).
    user.click(panel, hx(c, 45 + 4), hy(c, 3));
    EXPECT_EQ(controlInt(c, CTL_VALUE), -23598722);
}

// A press puts the knob's centre under the pointer: on a 100-pixel track with 91 pixels of
// travel over 0..91, the value is the knob's start, counted up from the bottom upright.
TEST_F(OwnSliders, APressPutsTheKnobsCentreUnderThePointer) {
    struct Case {
        const char *kind;
        int along;  // from the hot area's left, or its top for the upright slider
        int value;
    } cases[] = {
        {k::kHSlide, 4, 0}, {k::kHSlide, 49, 45}, {k::kHSlide, 95, 91},
        {k::kVSlide, 4, 91}, {k::kVSlide, 50, 45}, {k::kVSlide, 95, 0},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(::testing::Message() << t.kind << " pressed " << t.along << " px along");
        LWControl *c = slider(t.kind, 100, 0, 91);
        setControlInt(c, CTL_VALUE, t.value == 0 ? 50 : 0);
        const bool upright = std::string(t.kind) == k::kVSlide;
        user.click(panel, upright ? hx(c, 3) : hx(c, t.along), upright ? hy(c, t.along) : hy(c, 3));
        EXPECT_EQ(controlInt(c, CTL_VALUE), t.value);
    }
}

int sliderEvents = 0;
void countSliderEvent(LWControl *, void *) { ++sliderEvents; }

// The mini slider's drag stops at the ends of its range: dragging on past an end changes
// nothing, so it fires no event.
TEST_F(OwnSliders, TheMiniSlidersDragStopsAtTheEndsOfItsRangeAndThenFiresNothing) {
    struct Case {
        int start, by;
        int value, events;
    } cases[] = {
        {90, 5, 95, 1},
        {90, 50, 100, 1},
        {100, 50, 100, 0},
        {0, -50, 0, 0},
        {10, -50, 0, 1},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << t.start << " by " << t.by);
        LWControl *c = slider(k::kMiniSlider, 100, 0, 100);
        setControlFunction(c, CTL_USEREVENT, &countSliderEvent);
        setControlInt(c, CTL_VALUE, t.start);
        sliderEvents = 0;
        const int x = hx(c, controlInt(c, CTL_HOTW) - 3), y = hy(c, 3);
        user.press(panel, x, y);
        user.move(panel, x + t.by, y);
        user.release(panel, x + t.by, y);
        EXPECT_EQ(controlInt(c, CTL_VALUE), t.value);
        EXPECT_EQ(sliderEvents, t.events);
    }
}

}  // namespace
}  // namespace vesk::testing
