// The simulated host keeps the host's rules: colours as the host decodes them, control
// flags from the draw modes, blocking open and its buttons, mouse callbacks only with
// the mouse trap, and misuse recorded.
#include <gtest/gtest.h>

#include <climits>

#include <cctype>
#include <string>
#include <vector>

#include "client/control_values.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"

namespace {

using namespace hostsim::expect;
using hostsim::Rgb;
using hostsim::SimHost;
using hostsim::SimUser;

// Checks the simulated host's behaviour through the same function tables a client uses, then looks
// at what the host kept: pixels, control flags, buttons, log entries and recorded misuses. Tests
// that need a host build a new one, so panel and control numbers start again at 1 and the expected
// messages can name them. Most of them put one area control on a panel with this helper, whose
// kind can be changed to provoke a refusal. Callbacks are plain function pointers and cannot
// capture, so their results go to static or namespace variables, which must be cleared before each
// use.
LWControl *addArea(SimHost &host, LWPanelID p, int w, int h, const char *kind = "AreaControl") {
    LWPanControlDesc d{};
    d.type = LWT_AREA;
    d.area.width = w;
    d.area.height = h;
    return host.panelFuncs()->addControl(p, kind, &d, "");
}

// ---- Colours ---------------------------------------------------------------------------

TEST(HostColours, PackedColoursAreRedBlueGreen) {
    struct Case {
        int colour;
        Rgb shows;
    };
    // The low three bytes are red, blue, green, while Rgb is red, green, blue, so the last two
    // change places: 0x01123456 has red 0x12, blue 0x34 and green 0x56 and shows as 0x125634. Pure
    // red alone would not reveal a mix-up, hence the rows with unequal bytes.
    const Case cases[] = {
        {0x01FF0000, 0xFF0000}, {0x0100FF00, 0x0000FF}, {0x010000FF, 0x00FF00},
        {0x01123456, 0x125634}, {hostColour(0x12, 0x34, 0x56), 0x123456},
        {0x01FFBFFF, 0xFFFFBF},  // the tree list's drop colour shows pale yellow
    };
    for (const Case &c : cases) EXPECT_EQ(hostsim::resolveColour(c.colour), c.shows) << std::hex << c.colour;
}

// A few codes are pinned to exact colours; the loop after them asks of the rest just that they are
// known, so a new palette code without a colour fails there.
TEST(HostColours, PaletteCodesAreTheSystemColours) {
    struct Case {
        int code;
        Rgb shows;
    };
    const Case cases[] = {{LWP_BACKGROUND, 0xA0A0A0}, {LWP_NORMAL, 0x000000}, {LWP_HEADLINE, 0xFFFFFF},
                          {LWP_BLACK, 0x000000}, {LWP_HIGHLIGHT, 0xFFD040}};
    for (const Case &c : cases) EXPECT_EQ(hostsim::resolveColour(c.code), c.shows) << std::hex << c.code;
    // Every code has a colour of its own kind: none and invert paint no colour, the rest
    // are not the loud colour of an unknown value.
    for (int code = LWP_NONE + 2; code < LWP_PALETTE_END; ++code)
        EXPECT_NE(hostsim::resolveColour(code), hostsim::kUnknownColour) << code;
    // The end mark is one past the last code, so it must already count as unknown.
    EXPECT_EQ(hostsim::resolveColour(LWP_PALETTE_END), hostsim::kUnknownColour);
    // With no 1 in the top byte this is not a packed colour, and it is far outside the palette
    // codes, so it must not be taken for an RGB value.
    EXPECT_EQ(hostsim::resolveColour(0x00123456), hostsim::kUnknownColour);
}

// Both pixels first get the same known colour, so each special code is judged by what it does to a
// pixel already painted.
TEST(HostColours, NoneLeavesThePixelsAndInvertInvertsThem) {
    SimHost host;
    LWRasterID r = host.rasterFuncs()->create(2, 1, 0);
    host.rasterFuncs()->drawBox(r, hostColour(0x10, 0x20, 0x30), 0, 0, 2, 1);
    host.rasterFuncs()->drawPixel(r, LWP_NONE, 0, 0);
    host.rasterFuncs()->drawPixel(r, LWP_INVERT, 1, 0);
    EXPECT_EQ(host.raster(r)->canvas.at(0, 0), 0x102030u);
    // Each component becomes 255 less itself: 0x10 to 0xEF, 0x20 to 0xDF, 0x30 to 0xCF.
    EXPECT_EQ(host.raster(r)->canvas.at(1, 0), 0xEFDFCFu);
}

// ---- Control flags ---------------------------------------------------------------------

TEST(HostControlFlags, FollowTheLastDrawAndRefuseAClientSet) {
    struct Case {
        const char *name;
        std::vector<int> draws;
        int flags;
    };
    // Erase sets both flags, ghost sets disable and takes invisible away, render clears both and
    // refresh changes neither. So the order matters: ghost then erase ends with 0x100 | 0x200 =
    // 0x300, erase then ghost with 0x100.
    const Case cases[] = {
        {"ghost", {DR_GHOST}, CTLF_DISABLE},
        {"erase sets both", {DR_ERASE}, CTLF_DISABLE | CTLF_INVISIBLE},
        {"ghost then erase", {DR_GHOST, DR_ERASE}, CTLF_DISABLE | CTLF_INVISIBLE},
        {"erase then ghost", {DR_ERASE, DR_GHOST}, CTLF_DISABLE},
        {"render clears both", {DR_GHOST, DR_ERASE, DR_RENDER}, 0},
        {"refresh keeps them", {DR_GHOST, DR_REFRESH}, CTLF_DISABLE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        LWPanelID p = host.panelFuncs()->create("Flags", host.panelFuncs());
        LWControl *control = addArea(host, p, 20, 10);
        for (int mode : c.draws) control->draw(control, mode);
        EXPECT_EQ(controlInt(control, CTL_FLAGS), c.flags);

        // Emptied so that the comparison below sees the refused set alone and nothing from the
        // setup.
        host.log().clear();
        setControlInt(control, CTL_FLAGS, 0);
        EXPECT_EQ(controlInt(control, CTL_FLAGS), c.flags);  // refused: the flags stay
        // The attempt is logged as a call first and as a misuse after it, so a refused call still
        // leaves its trace in the log.
        EXPECT_CALLS(host.log().only({"ctlSet", "misuse"}),
                     {CtlSet("control 1", CTL_FLAGS, 0),
                      {"misuse", {S("ctlSet"), S("CTL_FLAGS is read only: the host keeps it from the draw modes")}, {}}});
        EXPECT_EQ(host.takeMisuses().size(), 1u);
    }
}

// The flags change after the callback has run, so a callback that reads CTL_FLAGS learns the state
// left by earlier draws and not the mode it is being called with.
TEST(HostControlFlags, TheDrawCallbackSeesTheFlagsOfTheDrawsBefore) {
    SimHost host;
    LWPanelID p = host.panelFuncs()->create("Flags", host.panelFuncs());
    LWControl *control = addArea(host, p, 20, 10);
    static std::vector<int> seen;
    seen.clear();
    // The unary plus turns the lambda into a plain function pointer, which can then be cast to the
    // pointer the attribute takes. That works only while the lambda captures nothing, hence the
    // static vector.
    setControlPointer(control, CTL_USERDRAW, reinterpret_cast<void *>(+[](LWControl *c, void *, int) {
                      seen.push_back(controlInt(c, CTL_FLAGS));
                  }));
    for (int mode : {DR_GHOST, DR_REFRESH, DR_ERASE, DR_ERASE, DR_RENDER, DR_REFRESH}) control->draw(control, mode);
    // Traced: the first ghost sees 0, the refresh and the first erase see the ghost's flag, the
    // second erase and the render see both flags of the erase, and the last refresh sees 0 after
    // the render.
    EXPECT_EQ(seen, (std::vector<int>{0, CTLF_DISABLE, CTLF_DISABLE, CTLF_DISABLE | CTLF_INVISIBLE,
                                      CTLF_DISABLE | CTLF_INVISIBLE, 0}));
}

// ---- Opening and the host's buttons --------------------------------------------------------

struct OpenCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char *name;
    // Added to PANF_BLOCKING when the panel is opened.
    int flags;
    // The texts expected on the panel, from first to last; the order counts.
    std::vector<std::string> buttons;
    int press;  // index into buttons; -1 closes the window
    // What the blocking open returns: 1 for Continue or Abort, 0 for Cancel and for closing the
    // window.
    int answer;
};

class HostOpen : public ::testing::TestWithParam<OpenCase> {};

// The open call does not return until the handler given to onHandle ends the panel, so the
// simulated user has to act from inside that handler. It must be installed before the open.
TEST_P(HostOpen, BlockingOpenRunsTheUserUntilThePanelClosesAndAnswersTheButton) {
    const OpenCase &c = GetParam();
    SimHost host;
    SimUser user(host);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Question", pf);
    addArea(host, p, 200, 40);
    // Static because the close callback cannot capture, and set to 0 again below because it
    // outlives one parameter case.
    static int closes;
    closes = 0;
    pf->set(p, PAN_USERCLOSE, reinterpret_cast<void *>(+[](LWPanelID, void *) { ++closes; }));
    int rounds = 0;
    std::vector<std::string> shown;
    host.onHandle([&](LWPanelID panel) {
        // Two rounds pass with nothing done, so an open that gives up early fails. The count of
        // exactly 3 later shows that the handler is not called again once the panel is down.
        if (++rounds < 3) return;  // the user takes a moment
        // Read while the panel is still up and before the press that takes it down.
        for (const hostsim::HostButton &b : host.panel(panel)->buttons) shown.push_back(b.text);
        if (c.press < 0)
            user.closeWindow(panel);
        else
            user.pressButton(panel, host.panel(panel)->buttons[c.press].which);
    });
    EXPECT_EQ(pf->open(p, PANF_BLOCKING | c.flags), c.answer);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(shown, c.buttons);
    // The close callback runs once whichever way the panel goes, by button or by window.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(pf->handle(p, EVNT_BLOCKING), -1);  // down already: at once
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HostOpen,
    ::testing::Values(OpenCase{"Continue", 0, {"Continue"}, 0, 1},
                      OpenCase{"ContinueOfTwo", PANF_CANCEL, {"Continue", "Cancel"}, 0, 1},
                      OpenCase{"Cancel", PANF_CANCEL, {"Continue", "Cancel"}, 1, 0},
                      OpenCase{"Abort", PANF_CANCEL | PANF_ABORT, {"Abort", "Cancel"}, 0, 1},
                      OpenCase{"WindowClosed", 0, {"Continue"}, -1, 0},
                      OpenCase{"NoButtons", PANF_NOBUTT, {}, -1, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// The panel's height is read before and after opening, because the strip for the buttons is added
// at the open and not when the panel is created.
TEST(HostOpenPanel, ButtonsSitInAStripBelowTheControlsAndAClickOnThemCloses) {
    SimHost host;
    SimUser user(host);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Buttons", pf);
    LWControl *c = addArea(host, p, 200, 40);
    int before = 0, after = 0;
    pf->get(p, PAN_H, &before);
    EXPECT_EQ(pf->open(p, PANF_CANCEL), 1);  // non-blocking: at once
    pf->get(p, PAN_H, &after);
    EXPECT_GT(after, before);
    const auto &buttons = host.panel(p)->buttons;
    ASSERT_EQ(buttons.size(), 2u);
    // No button may start above the control's bottom edge, or a click meant for one could land on
    // the other.
    for (const hostsim::HostButton &b : buttons) EXPECT_GE(b.y, controlInt(c, CTL_Y) + controlInt(c, CTL_H));
    // Two pixels in from the corner of the second button, Cancel, is inside it and clear of its
    // edge.
    user.click(p, buttons[1].x + 2, buttons[1].y + 2);
    EXPECT_EQ(pf->handle(p, 0), -1);
}

// With no handler installed nothing could end the wait, so the host stops the program with a
// message instead of hanging the suite. The body runs in a child process, and its host is made
// there.
TEST(HostOpenPanel, ABlockingOpenWithNobodyToCloseItStops) {
    EXPECT_DEATH(
        {
            SimHost host;
            LWPanelID p = host.panelFuncs()->create("Alone", host.panelFuncs());
            host.panelFuncs()->open(p, PANF_BLOCKING);
        },
        "blocking panelOpen of panel 1 never returns");
}

// ---- The mouse -------------------------------------------------------------------------

struct MouseEvent {
    int qualifiers, x, y;
    // EXPECT_EQ on two vectors of events needs this; it compares all three numbers.
    bool operator==(const MouseEvent &) const = default;
};
// At namespace scope because the recording callback cannot capture; each case clears it before it
// sets the callbacks.
std::vector<MouseEvent> mouseEvents;

TEST(HostMouse, PanelCallbacksOnlyWithTheMouseTrapAndWithTheButtonBits) {
    struct Case {
        const char *name;
        int openFlags, button, modifiers;
        std::vector<MouseEvent> events;
    };
    const int d = MOUSE_DOWN;
    // A press and a move carry the button, the modifiers and MOUSE_DOWN; the release carries the
    // same without MOUSE_DOWN. For right with alt that is 96 + 4 + 128 = 228 twice, then 100.
    // Without PANF_MOUSETRAP the callbacks are set but not called.
    const Case cases[] = {
        {"no trap", PANF_NOBUTT, MOUSE_LEFT, 0, {}},
        {"left", PANF_NOBUTT | PANF_MOUSETRAP, MOUSE_LEFT, 0,
         {{MOUSE_LEFT | d, 5, 60}, {MOUSE_LEFT | d, 6, 61}, {MOUSE_LEFT, 7, 62}}},
        {"middle with ctrl", PANF_NOBUTT | PANF_MOUSETRAP, MOUSE_MID, IQ_CTRL,
         {{MOUSE_MID | IQ_CTRL | d, 5, 60}, {MOUSE_MID | IQ_CTRL | d, 6, 61}, {MOUSE_MID | IQ_CTRL, 7, 62}}},
        {"right with alt", PANF_NOBUTT | PANF_MOUSETRAP, MOUSE_RIGHT, IQ_ALT,
         {{MOUSE_RIGHT | IQ_ALT | d, 5, 60}, {MOUSE_RIGHT | IQ_ALT | d, 6, 61}, {MOUSE_RIGHT | IQ_ALT, 7, 62}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        SimUser user(host);
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Mouse", pf);
        addArea(host, p, 100, 100);
        mouseEvents.clear();
        // One function serves both the button and the move callback, so the single list also
        // proves the order of press, move and release.
        auto record = +[](LWPanelID, void *, int q, int x, int y) { mouseEvents.push_back({q, x, y}); };
        pf->set(p, PAN_MOUSEBUTTON, reinterpret_cast<void *>(record));
        pf->set(p, PAN_MOUSEMOVE, reinterpret_cast<void *>(record));
        pf->open(p, c.openFlags);
        user.press(p, 5, 60, c.modifiers, c.button);
        user.move(p, 6, 61, c.modifiers);
        user.release(p, 7, 62, c.modifiers);
        EXPECT_EQ(mouseEvents, c.events);
        // Starts at a value no case expects, so a get that wrote nothing would fail.
        int q = -1;
        pf->get(p, PAN_QUALIFIERS, &q);
        // The qualifiers can be read even in the case without the trap, and after the release they
        // no longer hold MOUSE_DOWN.
        EXPECT_EQ(q, c.button | c.modifiers);
    }
}

// The user's button is given as qualifier bits but the control reports a small button number:
// MOUSE_RIGHT, 96, reads back as MOUSEBUTTON_RIGHT, 3. The attribute is read inside the event
// callback, while the click is being handled.
TEST(HostMouse, AControlAnswersTheButtonThatPressedIt) {
    SimHost host;
    SimUser user(host);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Buttons", pf);
    LWControl *c = addArea(host, p, 30, 10);
    static std::vector<int> pressedWith;
    pressedWith.clear();
    setControlPointer(c, CTL_USEREVENT, reinterpret_cast<void *>(+[](LWControl *control, void *) {
                      pressedWith.push_back(controlInt(control, CTL_MOUSEBUTTON));
                  }));
    pf->open(p, PANF_NOBUTT);
    for (int button : {MOUSE_LEFT, MOUSE_MID, MOUSE_RIGHT}) user.click(p, 15, 15, 0, button);
    EXPECT_EQ(pressedWith, (std::vector<int>{MOUSEBUTTON_LEFT, MOUSEBUTTON_MIDDLE, MOUSEBUTTON_RIGHT}));
}

// ---- Misuse ----------------------------------------------------------------------------

struct MisuseCase {
    const char *name;
    // A plain function pointer, so the lambdas in the table capture nothing and work only on the
    // host, panel and control they are handed.
    void (*use)(SimHost &host, LWPanelID panel, LWControl *control);
    // The call's name, a colon and the message, exactly as the host's list of misuses joins them.
    const char *misuse;
};

// Each use must cause exactly one misuse, since the whole list is compared. Steps that only
// prepare it, such as opening the panel first, have to be accepted by the host. The messages say
// panel 1 because the test creates a single panel on a new host.
const MisuseCase kMisuses[] = {
    {"destroying an open panel",
     [](SimHost &h, LWPanelID p, LWControl *) {
         h.panelFuncs()->open(p, PANF_NOBUTT);
         h.panelFuncs()->destroy(p);
     },
     "panelDestroy: panel 1 is open: close it first"},
    {"adding a control to an open panel",
     [](SimHost &h, LWPanelID p, LWControl *) {
         h.panelFuncs()->open(p, PANF_NOBUTT);
         addArea(h, p, 5, 5);
     },
     "addControl: panel 1 is open: controls are added before it opens"},
    {"an unknown control kind", [](SimHost &h, LWPanelID p, LWControl *) { addArea(h, p, 5, 5, "KnobControl"); },
     "addControl: the host has no control kind \"KnobControl\""},
    {"raster flags", [](SimHost &h, LWPanelID, LWControl *) { h.rasterFuncs()->create(4, 4, 1); },
     "rasterCreate: flags must be 0, not 1"},
    {"an empty raster", [](SimHost &h, LWPanelID, LWControl *) { h.rasterFuncs()->create(0, 4, 0); },
     "rasterCreate: the size must be at least 1 x 1, not 0 x 4"},
    {"a raster too large to make", [](SimHost &h, LWPanelID, LWControl *) { h.rasterFuncs()->create(INT_MAX, 4, 0); },
     "rasterCreate: no raster of 2147483647 x 4 can be made: the host answers null"},
    {"a panel too large for a window",
     [](SimHost &h, LWPanelID p, LWControl *) {
         // Either side alone is acceptable; it is 30000 x 30000, or 900 million pixels, that is
         // refused. So the one misuse comes from the second set.
         int side = 30000;
         h.panelFuncs()->set(p, PAN_W, &side);  // taken: 30000 by the panel's height fits
         h.panelFuncs()->set(p, PAN_H, &side);
     },
     "panelSize: panel 1 would be larger than a window can be: its size stays"},
    {"a control too large for a window", [](SimHost &h, LWPanelID p, LWControl *) { addArea(h, p, 30000, 30000); },
     "panelSize: panel 1 would be larger than a window can be: its size stays"},
    {"null text", [](SimHost &h, LWPanelID p, LWControl *) { h.drawFuncs()->drawText(p, nullptr, LWP_BLACK, 0, 0); },
     "drawText: the text is null"},
    {"null text width", [](SimHost &h, LWPanelID p, LWControl *) { h.drawFuncs()->textWidth(p, nullptr); },
     "textWidth: the text is null"},
    {"components out of range",
     [](SimHost &h, LWPanelID p, LWControl *) { h.drawFuncs()->drawRGBBox(p, 256, 0, -1, 0, 0, 1, 1); },
     "drawRGBBox: colour components must be 0 to 255, not 256, 0, -1"},
    {"a control attribute that does not exist", [](SimHost &, LWPanelID, LWControl *c) { setControlInt(c, 40, 1); },
     "ctlSet: no control attribute 40"},
    {"setting a read-only control attribute", [](SimHost &, LWPanelID, LWControl *c) { setControlInt(c, CTL_W, 1); },
     "ctlSet: control attribute 2 is read only"},
    {"the value of an area", [](SimHost &, LWPanelID, LWControl *c) { controlInt(c, CTL_VALUE); },
     "ctlGet: AreaControl has no value"},
    {"a panel attribute that does not exist",
     [](SimHost &h, LWPanelID p, LWControl *) {
         int v = 0;
         h.panelFuncs()->get(p, 99, &v);
     },
     "panelGet: no panel attribute 99"},
    {"setting a read-only panel attribute",
     [](SimHost &h, LWPanelID p, LWControl *) {
         int v = 3;
         h.panelFuncs()->set(p, PAN_MOUSEX, &v);
     },
     "panelSet: panel attribute 4 is read only"},
};

class HostMisuse : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(HostMisuse, IsRecordedInTheLogAndTheList) {
    SimHost host;
    LWPanelID p = host.panelFuncs()->create("Misuse", host.panelFuncs());
    LWControl *c = addArea(host, p, 20, 10);
    // The setup must be free of misuses, or the comparison below would blame the use for them.
    EXPECT_TRUE(host.misuses().empty());
    GetParam().use(host, p, c);
    const std::string expected = GetParam().misuse;
    // Taking the list hands it over and empties it, which the last check of this test relies on.
    EXPECT_EQ(host.takeMisuses(), std::vector<std::string>{expected});
    const auto logged = host.log().only({"misuse"});
    ASSERT_EQ(logged.size(), 1u);
    // The log keeps the call's name and the message as two arguments; joined with a colon they
    // must give the same text as the list.
    EXPECT_EQ(logged[0].args[0].text + ": " + logged[0].args[1].text, expected);
    EXPECT_TRUE(host.misuses().empty());
}

INSTANTIATE_TEST_SUITE_P(Uses, HostMisuse, ::testing::ValuesIn(kMisuses), [](const auto &info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so "null text" becomes null_text.
    // Two rows whose names differ only in punctuation would collide. The cast matters because
    // isalnum is undefined for a negative char.
    for (const char *s = info.param.name; *s; ++s) name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
    return name;
});

// Two kinds of answer to a misuse: a read-only set is dropped and the old value stays, while a
// draw with components out of range is still carried out, with the components brought into range.
TEST(HostMisuseAnswers, ARefusedUseAnswersAsTheHostWould) {
    SimHost host;
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Answers", pf);
    LWControl *c = addArea(host, p, 20, 10);
    const int width = controlInt(c, CTL_W);
    setControlInt(c, CTL_W, 99);
    EXPECT_EQ(controlInt(c, CTL_W), width);  // the set left it as it was
    LWRasterID r = host.rasterFuncs()->create(2, 2, 0);
    // 300 becomes 255, -5 becomes 0 and 128 stays, so the pixel reads 0xFF0080. The components
    // come in red, green, blue order here, unlike in a packed colour.
    host.rasterFuncs()->drawRGBBox(r, 300, -5, 128, 0, 0, 2, 2);
    EXPECT_EQ(host.raster(r)->canvas.at(1, 1), 0xFF0080u);  // clamped
    // One for the refused width and one for the colour components; the clamped draw is recorded
    // even though it painted.
    EXPECT_EQ(host.takeMisuses().size(), 2u);
}

}  // namespace
