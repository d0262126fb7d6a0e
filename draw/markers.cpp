// The expand/collapse marker and the panel size grip.
#include "draw/markers.h"

#include "draw/glyphs/arrows.h"
#include "base/shared_records.h"
#include "base/wrap.h"

namespace vesk {

namespace {

constexpr int kShapeTriangle = VESK_EXPANDER_ARROW;
constexpr int kShapeSign = VESK_EXPANDER_SIGN;
// With a width of 11 the bar starts at x + 2 + 1 and is 6 pixels long, as 2.2 and 6.6 lose their
// fractions.
constexpr double kSignInset = 0.2;  // of the box, before each bar
constexpr double kSignLength = 0.6;

constexpr int kGripCorner = 20;  // hover square, from the panel's bottom-right corner
constexpr int kGripRidges = 4;
// Each reach is a distance from the right and bottom edges. In a 200 by 100 panel, 18 gives a line
// from (182, 98) to (198, 82), and the light line of reach 17 lies one pixel nearer the corner.
constexpr int kGripDarkReach[kGripRidges] = {18, 14, 10, 6};
constexpr int kGripLightReach[kGripRidges] = {17, 13, 9, 5};

}  // namespace

bool drawExpander(const DrawTarget &target, int x, int y, int width, int height, int colour,
                  bool collapsed, int shape) {
    if (width < 1 || height < 1) return false;
    if (shape == kShapeTriangle) {
        // The triangle uses neither width nor height; they only have to pass the test above.
        drawArrow(target, x, y, collapsed ? VESK_ARROW_RIGHT_NARROW : VESK_ARROW_DOWN_NARROW,
                  VESK_ARROW_STYLE_SOLID, colour);
    } else if (shape == kShapeSign) {
        target.box(colour, x + wrap::truncToInt(kSignInset * width) + 1,
                   y + height / 2, wrap::truncToInt(kSignLength * width), 1);
        // The upright bar crosses the level one already drawn and turns the minus into a plus.
        if (collapsed)
            target.box(colour, x + width / 2,
                       y + wrap::truncToInt(kSignInset * height) + 1, 1,
                       wrap::truncToInt(kSignLength * height));
    }
    // A shape that draws nothing also answers true; false stands for a bad size alone.
    return true;
}

bool drawSizeGrip(const LWPanelFuncs *panelFuncs, LWPanelID panel, bool hover) {
    if (!panel || !panelFuncs) return false;
    int accent = LWP_BLACK;
    const int h = panelAttribute(panelFuncs, panel, PAN_H);
    const int w = panelAttribute(panelFuncs, panel, PAN_W);
    if (hover) {
        const int mouseX = panelAttribute(panelFuncs, panel, PAN_MOUSEX);
        const int mouseY = panelAttribute(panelFuncs, panel, PAN_MOUSEY);
        // Strict comparisons: in a 200 by 100 panel the grip lights up from x 181 and y 81 on.
        if (mouseX > w - kGripCorner && mouseY > h - kGripCorner)
            accent = LWP_HIGHLIGHT;
    }
    const DrawTarget target(panel, panelFuncs->drawFuncs);
    const int cornerX = w - 2, cornerY = h - 2;
    for (int k : kGripDarkReach)
        target.line(LWP_HEADLINE, w - k, cornerY, cornerX, h - k);
    for (int k : kGripLightReach) target.line(accent, w - k, cornerY, cornerX, h - k);
    return true;
}

}  // namespace vesk
