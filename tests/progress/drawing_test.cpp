// The canvas's paint: a grey well, the bar inside it, the text over the bar.
#include <climits>

#include "tests/progress/progress_fixture.h"

namespace vesk::testing {
namespace {

struct Painted : ProgressOnHost {
    Painted() {
        t.openProgress(p, "Rendering");
        host.log().clear();
    }
    hostsim::Control *sim() { return hostsim::SimHost::control(canvas()); }
    Calls paint() {
        host.log().clear();
        vesk::progress::drawProgress(canvas(), p, DR_REFRESH);
        return host.log().calls();
    }
};

TEST(ProgressDrawing, BarIsValueOverTotalOfTheWellLessTwo) {
    struct Case { int total, value, hotW, bar; };
    const Case cases[] = {
        {100, 50, 402, 200},
        {100, 1, 100, 0},       // 0.98 truncated
        {0, 50, 402, 0},        // no total, no bar
        {0, 0, 402, 0},
        {100, 29, 102, 28},     // the division first: 0.29 * 100 is just below 29
        {3, 1, 302, 100},
        {100, 100, 402, 400},
        {100, -20, 402, 0},     // below 0: clamped to the well
        {100, 150, 402, 400},   // above the total: clamped to the well
        {INT_MAX, INT_MIN, 402, 0},
        {-100, -50, 402, 200},
        {100, 50, 1, 0},        // a well too narrow for any bar
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " / " << c.total << " of " << c.hotW);
        Painted b;
        b.sim()->hotW = c.hotW;
        b.t.setProgressTotal(b.p, c.total);
        b.t.setProgressValue(b.p, c.value);
        EXPECT_CALLS(b.paint(), {CtlGet("control 1", CTL_HOTX), CtlGet("control 1", CTL_HOTY),
                                 CtlGet("control 1", CTL_HOTW), CtlGet("control 1", CTL_HOTH),
                                 On("panel 1", RGBBox(132, 130, 132, 11, 12, c.hotW, 18)),
                                 On("panel 1", RGBBox(0, 60, 150, 12, 12, c.bar, 18))});
    }
}

TEST(ProgressDrawing, TextOverTheBarOnlyWhenThereIsOne) {
    Painted b;
    b.t.setProgressText(b.p, "Frame 7");
    EXPECT_CALLS(b.paint(), (painting(0, "Frame 7")));
    b.t.setProgressText(b.p, "");
    EXPECT_EQ(b.t.getProgressText(b.p), nullptr);
    EXPECT_CALLS(b.paint(), (painting(0)));
}

// The active area's own position, and coordinates near the ends of int.
TEST(ProgressDrawing, FollowsTheActiveAreaAndWraps) {
    Painted b;
    b.sim()->x = INT_MAX - 1;  // active area x: INT_MAX
    b.sim()->y = 99;           // active area y: 100
    b.sim()->hotH = INT_MIN;
    b.t.setProgressText(b.p, "t");
    b.paint();
    EXPECT_CALLS(b.host.log().only({"drawRGBBox", "drawText"}),
                 {RGBBox(132, 130, 132, INT_MAX, 101, 400, INT_MAX - 1),
                  RGBBox(0, 60, 150, INT_MIN, 101, 0, INT_MAX - 1), Text("t", 0x102C, INT_MIN + 2, 102)});
}

// What reaches the screen: the top and bottom rows of the active area keep the panel's
// background, a full bar leaves one grey pixel at either end of the well, and the host's
// frame of the canvas shows beside it.
TEST(ProgressDrawing, PixelsOfAFullBar) {
    Painted b;
    b.t.setProgressValue(b.p, 100);
    b.host.redrawPanel(b.panel());
    const hostsim::Canvas &screen = b.panel()->canvas;
    const hostsim::Rgb background = screen.at(0, 0), well = 0x848284, bar = 0x003C96, frame = 0x505050;
    EXPECT_EQ(screen.at(11, 11), background);
    EXPECT_EQ(screen.at(11, 30), background);
    for (int y : {12, 29}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(screen.at(11, y), well);
        EXPECT_EQ(screen.at(12, y), bar);
        EXPECT_EQ(screen.at(409, y), bar);
        EXPECT_EQ(screen.at(410, y), well);
        EXPECT_EQ(screen.at(411, y), frame);
    }
}

}  // namespace
}  // namespace vesk::testing
