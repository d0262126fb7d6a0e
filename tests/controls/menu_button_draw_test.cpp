// Drawing the button: one raster over the hot area and its one-pixel border, painted
// normal or embossed (disabled and nothing else), or erased, then copied to the panel.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "draw/fills.h"
#include "draw/glyphs/arrows.h"
#include "tests/controls/menu_button_fixture.h"

namespace {

using namespace hostsim::expect;
using hostsim::Call;

// Checks the exact host calls of one draw for each combination of mode, flags, text height and
// label. The expected list is built first: face() replays the drawing functions on a scratch
// raster and keeps their calls, and the test sets these between the geometry reads and the copy to
// the panel. The button is then drawn through the callback the host holds, and the two lists are
// compared. A case's look decides which painting calls, if any, belong in the middle.
enum class Look { Normal, Embossed, Erase, Nothing };

// The last two fields have defaults, so a case names them only when the text height or the label
// is its subject.
struct DrawCase {
    const char *what;
    int mode, flags;
    Look look;
    int textHeight = 14;
    const char *label = "Pick";
};

// Flags are compared as a whole, not bit by bit. That holds for erasing too: hidden alone skips
// the fill, while disabled and hidden together still fill. An odd text height of 15 gives a height
// of 21, whose half is 10, the same as for 20.
const DrawCase kDrawCases[] = {
    {"normal", DR_REFRESH, 0, Look::Normal},
    {"any nonzero mode draws", 1, 0, Look::Normal},
    {"disabled is embossed", DR_REFRESH, CTLF_DISABLE, Look::Embossed},
    {"disabled and hidden is normal", DR_REFRESH, CTLF_DISABLE | CTLF_INVISIBLE, Look::Normal},
    {"disabled with another bit is normal", DR_REFRESH, CTLF_DISABLE | 1, Look::Normal},
    {"hidden is normal", DR_REFRESH, CTLF_INVISIBLE, Look::Normal},
    {"odd height halves down", DR_REFRESH, 0, Look::Normal, 15},
    {"odd height embossed", DR_REFRESH, CTLF_DISABLE, Look::Embossed, 15},
    {"null label", DR_REFRESH, 0, Look::Normal, 14, nullptr},
    {"null label embossed", DR_REFRESH, CTLF_DISABLE, Look::Embossed, 14, nullptr},
    {"erase", DR_ERASE, 0, Look::Erase},
    {"erase disabled", DR_ERASE, CTLF_DISABLE, Look::Erase},
    {"erase disabled and hidden", DR_ERASE, CTLF_DISABLE | CTLF_INVISIBLE, Look::Erase},
    {"erase hidden draws nothing", DR_ERASE, CTLF_INVISIBLE, Look::Nothing},
};

// Found by GoogleTest through the argument's namespace, so a failure prints the case's description
// instead of its bytes.
void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.what; }

constexpr int kWidth = 100;  // the hot area is 98 wide; the picture 100

class MenuDrawTest : public vesk::testing::MenuButtonTest,
                     public ::testing::WithParamInterface<DrawCase> {
protected:
    // The calls a painting makes on a scratch raster, with the target left open.
    template <class Paint>
    std::vector<Call> recorded(Paint paint) {
        LWRasterID scratch = host.newRaster(kWidth, 40);
        // Marks the log after the scratch raster is made, so its creation stays out of the
        // recorded calls.
        std::size_t from = calls().size();
        paint(vesk::DrawTarget(scratch, host.rasterFuncs()));
        std::vector<Call> out(calls().begin() + static_cast<std::ptrdiff_t>(from), calls().end());
        // The first argument names the scratch raster, which differs from the one the button draws
        // on. The test puts the real raster in later through On.
        for (Call &call : out) call.args[0] = AnyArg();
        return out;
    }

    std::vector<Call> face(const char *text, int w, int h, bool embossed) {
        auto arrow = [&](int x, int y, int colour) {
            // Captures by value because the painting runs after arrow() has returned and its
            // parameters are gone.
            return [=](const vesk::DrawTarget &t) {
                vesk::drawArrow(t, x, y, VESK_ARROW_DROP_DOWN, VESK_ARROW_STYLE_SOLID, colour);
            };
        };
        std::vector<Call> out = recorded([&](const vesk::DrawTarget &t) {
            vesk::drawGradientButton(t, 0, 0, w, h, 184, 196, 184, false);
        });
        auto append = [&](std::vector<Call> more) {
            out.insert(out.end(), more.begin(), more.end());
        };
        // The light copy goes down first and the dark one over it. At 100 by 20 the light arrow is
        // at (91, 10) and the dark at (88, 9), while the text moves by one pixel each way.
        if (embossed) {
            append(recorded(arrow(w - 9, h / 2, 0x01CCCCD8)));
            out.push_back(Text(text, 0x01CCCCD8, 6, 4));
            append(recorded(arrow(w - 12, h / 2 - 1, 0x016C6C78)));
            out.push_back(Text(text, 0x016C6C78, 5, 3));
        } else {
            append(recorded(arrow(w - 12, h / 2 - 1, 0x01000000)));
            out.push_back(Text(text, 0x01000000, 5, 3));
        }
        return out;
    }
};

TEST_P(MenuDrawTest, HostCallsOfOnePainting) {
    const DrawCase &c = GetParam();
    host.setTextHeight(c.textHeight);
    VeskMenuButton *button = fixed(vesk::testing::kAB, c.label, kWidth);
    hostsim::Control *control = controlOf(button);
    control->flags = c.flags;
    // Four pixels around the text make the hot area's height and two more the border: 14 gives 18,
    // then 20.
    const int w = kWidth, h = c.textHeight + 4 + 2;
    const char *text = c.label ? c.label : "(unknown)";
    std::vector<Call> look = face(text, w, h, c.look == Look::Embossed);

    // Counted after face() has made its scratch rasters, so the comparison at the end covers the
    // draw alone.
    const int rasters = host.liveRasters();
    startLog();
    control->drawFn(&control->base, control->userData, c.mode);

    const std::string ctl = name(&control->base);
    // The raster's name is known only once it exists. Its creation is the fifth call, after four
    // geometry reads; the size check keeps a shorter log from being read past its end.
    const std::string raster = calls().size() > 4 ? calls()[4].result : "";
    std::vector<Call> expected = {
        Call{"ctlGet", {H(ctl), I(CTL_HOTX)}, "11"},
        Call{"ctlGet", {H(ctl), I(CTL_HOTY)}, "11"},
        Call{"ctlGet", {H(ctl), I(CTL_HOTW)}, std::to_string(w - 2)},
        Call{"ctlGet", {H(ctl), I(CTL_HOTH)}, std::to_string(h - 2)},
        Call{"rasterCreate", {I(w), I(h), I(0)}, {}},
        Call{"ctlGet", {H(ctl), I(CTL_FLAGS)}, std::to_string(c.flags)},
    };
    switch (c.look) {
    case Look::Normal:
    case Look::Embossed:
        for (const Call &call : look) expected.push_back(On(raster, call));
        break;
    case Look::Erase: expected.push_back(On(raster, Box(LWP_BACKGROUND, 0, 0, w, h))); break;
    case Look::Nothing: break;
    }
    // When nothing is to be drawn, the raster is still created and destroyed, but it must not
    // reach the panel.
    if (c.look != Look::Nothing)
        expected.push_back(
            Call{"blitPanel", {H(raster), I(0), I(0), H("panel 1"), I(10), I(10), I(w), I(h)}, {}});
    expected.push_back(Call{"rasterDestroy", {H(raster)}, {}});
    EXPECT_CALL_LIST(calls(), expected);
    EXPECT_EQ(host.liveRasters(), rasters);
    vesk::menuDestroy(button);
}

INSTANTIATE_TEST_SUITE_P(Looks, MenuDrawTest, ::testing::ValuesIn(kDrawCases),
                         [](const ::testing::TestParamInfo<DrawCase> &info) {
                             // Test names may hold only letters, digits and underscores, so "null
                             // label" becomes "null_label". Descriptions must stay distinct after
                             // this change.
                             std::string name = info.param.what;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
