// The user at the host's own controls: one interaction per kind with its value and its
// events, the keyboard focus, and keys that no field takes.
#include <functional>

#include "tests/hostsim/own_fixture.h"

namespace {

using namespace vesk::testing;
using namespace hostsim::expect;

int events = 0;
void *eventData = nullptr;
void countEvent(LWControl *, void *data) {
    ++events;
    eventData = data;
}

std::vector<int> keys;
int panelKey(LWPanelID, void *, int key) {
    keys.push_back(key);
    return 1;
}

class OwnInput : public OwnPanel {
protected:
    void SetUp() override {
        OwnPanel::SetUp();
        events = 0;
        eventData = nullptr;
        keys.clear();
        pf->set(panel, PAN_USERKEYS, reinterpret_cast<void *>(&panelKey));
    }
    LWControl *addCounted(const char *kind) {
        LWControl *c = add(kind);
        onEvent(c, countEvent);
        return c;
    }
    std::string readBack(LWControl *c) {
        char buf[32] = {};
        LWValue v{};
        v.str = {LWT_STRING, buf, static_cast<int>(sizeof buf)};
        c->get(c, CTL_VALUE, &v);
        return host.log().calls().back().result;
    }
    void typeInto(LWControl *c, int dx, const char *text) {
        user.click(panel, hx(c, dx), hy(c, 4));
        user.type(panel, text);
        user.key(panel, LWDK_RETURN);
    }
};

struct InputCase {
    const char *kind;
    std::function<void(OwnInput &, LWControl *)> act;
    const char *value;  // read back afterwards
    int events;
};

// Public for the table.
class OwnInputTable : public OwnInput {
public:
    using OwnInput::typeInto;
    using OwnInput::host;
    using OwnInput::pf;
    hostsim::SimUser &who() { return user; }
    LWPanelID where() { return panel; }
    int x(LWControl *c, int dx) { return hx(c, dx); }
    int y(LWControl *c, int dy) { return hy(c, dy); }
    int w(LWControl *c) { return controlInt(c, CTL_HOTW); }
    int h(LWControl *c) { return controlInt(c, CTL_HOTH); }
};

TEST_F(OwnInputTable, EachKindAnswersItsInteractionWithItsValueAndEvents) {
    using T = OwnInputTable;
    auto click = [](int dx, int dy) {
        return [=](OwnInput &t, LWControl *c) {
            auto &s = static_cast<T &>(t);
            s.who().click(s.where(), s.x(c, dx), s.y(c, dy));
        };
    };
    auto clickFromRight = [](int dx, int dy) {
        return [=](OwnInput &t, LWControl *c) {
            auto &s = static_cast<T &>(t);
            s.who().click(s.where(), s.x(c, s.w(c) - dx), s.y(c, dy));
        };
    };
    auto type = [](int dx, const char *text) {
        return [=](OwnInput &t, LWControl *c) { static_cast<T &>(t).typeInto(c, dx, text); };
    };
    auto drag = [](int fromX, int toX, int y) {
        return [=](OwnInput &t, LWControl *c) {
            auto &s = static_cast<T &>(t);
            s.who().press(s.where(), s.x(c, fromX), s.y(c, y));
            for (int i = 1; i <= 4; ++i) s.who().move(s.where(), s.x(c, fromX + (toX - fromX) * i / 4), s.y(c, y));
            s.who().release(s.where(), s.x(c, toX), s.y(c, y));
        };
    };
    auto menu = [](int choice) {
        return [=](OwnInput &t, LWControl *c) {
            auto &s = static_cast<T &>(t);
            s.who().chooseMenuItem(choice);
            s.who().click(s.where(), s.x(c, 5), s.y(c, 5));
        };
    };
    // The button opens the host's file dialog, which answers the path queued.
    auto fileAnswer = [](const char *path) {
        return [=](OwnInput &t, LWControl *c) {
            auto &s = static_cast<T &>(t);
            s.pf->globalFun = s.host.global();
            s.who().answerFile(path);
            s.who().click(s.where(), s.x(c, 5), s.y(c, 5));
        };
    };
    const InputCase cases[] = {
        {k::kButton, click(5, 5), "0", 1},
        {k::kBool, click(3, 3), "1", 1},
        {k::kBoolButton, click(5, 5), "1", 1},
        {k::kNum, type(5, "42"), "42", 1},
        {k::kNumInfo, type(5, "42"), "0", 0},  // read only: the keys go to the panel
        {k::kFloat, type(5, "2.5"), "2.5", 1},
        {k::kFloatInfo, type(5, "2.5"), "0.0", 0},
        {k::kVec, type(70, "7"), "0, 7, 0", 1},  // the second cell
        {k::kVecInfo, type(70, "7"), "0, 0, 0", 0},
        {k::kRGB, type(5, "300"), "255, 0, 0", 1},
        {k::kMiniRGB, type(40, "128"), "0, 128, 0", 1},
        {k::kMiniHSV, type(75, "9"), "0, 0, 9", 1},
        {k::kRGBVec, type(5, "12"), "12, 0, 0", 1},
        {k::kFVec, type(130, "1.5"), "0.0, 0.0, 1.5", 1},
        {k::kFVecInfo, type(130, "1.5"), "0.0, 0.0, 0.0", 0},
        {k::kSlider, click(147, 8), "100", 1},  // the right end of the track
        // The knob's centre follows the pointer: 46 of the track's 91 pixels of travel.
        {k::kHSlide, drag(4, 50, 8), "51", 4},  // one event for each move that changes it
        {k::kVSlide, click(8, 3), "100", 1},    // the top is the maximum
        {k::kUnboundSlide, type(5, "1000"), "1000", 1},  // its field takes values outside the range
        // The mini slider's button, right of its 100-pixel field, takes a drag without moving.
        {k::kMiniSlider, drag(110, 130, 8), "20", 4},
        {k::kPercent, type(5, "150"), "150.0", 1},  // the range bounds the track only
        {k::kAngle, type(5, "90"), "1.5707963267948966", 1},  // shown in degrees, got in radians
        {k::kMiniDistance, type(5, ".25"), "0.25", 1},  // after the 0 shown
        {k::kDragButton, drag(5, 25, 5), "20, 0, 4", 5},  // the press, then each move
        {k::kDragArea, click(10, 5), "11, 6, 0", 1},      // relative to the control's box
        {k::kEdit, type(5, "ok"), "\"ok\"", 1},
        {k::kInfo, type(5, "ok"), "\"\"", 0},
        {k::kFile, type(5, "a.lws"), "\"a.lws\"", 1},
        {k::kFileButton, fileAnswer("b.lws"), "\"b.lws\"", 1},
        {k::kLoad, type(5, "c"), "\"c\"", 1},
        {k::kLoadButton, fileAnswer("/d"), "\"/d\"", 1},
        {k::kSave, type(5, "e"), "\"e\"", 1},
        {k::kSaveButton, fileAnswer("/f"), "\"/f\"", 1},
        {k::kDir, type(5, "/tmp"), "\"/tmp\"", 1},
        {k::kDirButton, fileAnswer("/g"), "\"/g\"", 1},
        {k::kChoice, clickFromRight(5, 5), "2", 1},  // "High", the last face
        {k::kTabChoice, click(40, 5), "1", 1},
        {k::kPopup, menu(2), "2", 1},
        {k::kPopDown, menu(1), "1", 1},
        {k::kPopup, menu(3), "0", 0},  // past the last item: nothing changes
        {k::kCustomPopup, menu(-1), "0", 0},   // dismissed: nothing changes
        {k::kListBox, click(20, 2 + 16 * 2 + 5), "2", 1},
        {k::kMultiListBox, click(90, 2 + 16 * 2 + 5), "1", 1},  // under the header row
    };
    for (const InputCase &c : cases) {
        SCOPED_TRACE(c.kind);
        events = 0;
        keys.clear();
        LWControl *control = addCounted(c.kind);
        c.act(*this, control);
        EXPECT_EQ(events, c.events);
        if (c.events) {
            EXPECT_EQ(eventData, &items);
        }
        EXPECT_EQ(readBack(control), c.value);
        EXPECT_EQ(host.log().only({"ctlEvent"}).size(), static_cast<size_t>(c.events));
        host.log().clear();
    }
}

TEST_F(OwnInput, ListsScrollAndTheTreeSelectsANode) {
    LWControl *list = addCounted(k::kListBox);
    int scrollX = controlInt(list, CTL_HOTW) - 7, bottom = controlInt(list, CTL_HOTH) - 4;
    user.click(panel, hx(list, scrollX), hy(list, bottom));  // the down arrow: one row
    user.click(panel, hx(list, 20), hy(list, 7));             // now the first visible row is item 1
    EXPECT_EQ(controlInt(list, CTL_VALUE), 1);
    user.click(panel, hx(list, scrollX), hy(list, bottom - 20));  // the track: a page, to the end
    user.click(panel, hx(list, 20), hy(list, 7));
    EXPECT_EQ(controlInt(list, CTL_VALUE), 2);  // six items, four shown: the top stops at 2
    EXPECT_EQ(events, 2);

    LWControl *tree = addCounted(k::kTree);
    user.click(panel, hx(tree, 20), hy(tree, 2 + 2 * 16 + 5));  // Lights, Key light, Cameras
    LWValue v{};
    v.type = LWT_POINTER;
    tree->get(tree, CTL_VALUE, &v);
    EXPECT_EQ(v.ptr.ptr, reinterpret_cast<void *>(2));
}

TEST_F(OwnInput, TypingAndReturnSetTheValueAndFireTheEventOnce) {
    LWControl *edit = addCounted(k::kEdit);
    user.click(panel, hx(edit, 5), hy(edit, 5));
    host.log().clear();
    user.type(panel, "abc");
    user.key(panel, KEY_BACKSPACE);
    user.type(panel, "d");
    user.key(panel, LWDK_HOME);
    user.type(panel, "x");
    user.key(panel, LWDK_DELETE);
    user.key(panel, LWDK_END);
    user.key(panel, LWDK_CURSOR_LEFT);
    user.type(panel, "y");
    user.key(panel, LWDK_CURSOR_RIGHT);
    user.type(panel, "z");
    user.key(panel, LWDK_RETURN);
    EXPECT_CALLS(host.log().only({"ctlEvent"}), {{"ctlEvent", {H("control 1"), S("xbydz")}, {}}});
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(keys.empty());
    user.type(panel, "q");  // the field let the focus go with the return
    EXPECT_EQ(keys, std::vector<int>{'q'});
}

// Ctrl or Alt with a character is a shortcut: the focused field keeps its text and the
// panel's key callback gets the key; other keys with them still edit.
TEST_F(OwnInput, CtrlAndAltCharactersAreKeysNotText) {
    LWControl *edit = addCounted(k::kEdit);
    user.click(panel, hx(edit, 5), hy(edit, 5));
    user.type(panel, "ab");
    user.key(panel, 's', IQ_CTRL);
    user.key(panel, 'x', IQ_ALT);
    user.key(panel, KEY_BACKSPACE, IQ_CTRL);
    user.key(panel, LWDK_RETURN);
    EXPECT_CALLS(host.log().only({"ctlEvent"}), {{"ctlEvent", {H("control 1"), S("a")}, {}}});
    EXPECT_EQ(keys, (std::vector<int>{'s', 'x'}));
}

TEST_F(OwnInput, FocusMovesBetweenTwoFieldsAndTheOneLeftCommits) {
    LWControl *first = addCounted(k::kEdit);
    LWControl *second = addCounted(k::kEdit);
    user.click(panel, hx(first, 5), hy(first, 5));
    user.type(panel, "one");
    user.click(panel, hx(second, 5), hy(second, 5));
    user.type(panel, "two");
    user.key(panel, LWDK_PAD_ENTER);  // as return
    EXPECT_CALLS(host.log().only({"ctlEvent"}), {
        {"ctlEvent", {H("control 1"), S("one")}, {}},
        {"ctlEvent", {H("control 2"), S("two")}, {}},
    });
    // A press beside both fields takes the focus away; an unedited field fires nothing.
    user.click(panel, hx(first, 5), hy(first, 5));
    user.click(panel, 1, 1);
    user.type(panel, "z");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(keys, std::vector<int>{'z'});
}

TEST_F(OwnInput, KeysNoFieldTakesGoToThePanelAndReturnClosesItUnlessItPassesAllKeys) {
    LWControl *edit = addCounted(k::kEdit);
    pf->open(panel, PANF_NOBUTT);
    user.click(panel, hx(edit, 5), hy(edit, 5));
    user.key(panel, LWDK_CURSOR_UP);
    user.key(panel, LWDK_F1 + 4);
    user.type(panel, "a");
    EXPECT_EQ(keys, (std::vector<int>{LWDK_CURSOR_UP, LWDK_F1 + 4}));
    user.click(panel, 1, 1);
    user.key(panel, KEY_ESCAPE + 0);  // no field: escape cancels the panel
    EXPECT_EQ(pf->handle(panel, 0), -1);

    pf->open(panel, PANF_NOBUTT | PANF_PASSALLKEYS);
    keys.clear();
    user.key(panel, LWDK_RETURN);
    user.key(panel, KEY_ESCAPE);
    EXPECT_EQ(keys, (std::vector<int>{LWDK_RETURN, KEY_ESCAPE}));
    EXPECT_EQ(pf->handle(panel, 0), 0);
}

TEST_F(OwnInput, ErasedControlsTakeNoPressOrKeysGhostedOnesStillDo) {
    LWControl *check = addCounted(k::kBool);
    check->draw(check, DR_GHOST);
    user.click(panel, hx(check, 3), hy(check, 3));
    EXPECT_EQ(controlInt(check, CTL_VALUE), 0);  // ghosted: its event runs, its value stays
    EXPECT_EQ(events, 1);
    check->draw(check, DR_ERASE);
    user.click(panel, hx(check, 3), hy(check, 3));
    EXPECT_EQ(controlInt(check, CTL_VALUE), 0);
    EXPECT_EQ(events, 1);
    events = 0;

    // A field erased while it has the focus takes no more keys.
    LWControl *edit = addCounted(k::kEdit);
    user.click(panel, hx(edit, 5), hy(edit, 5));
    user.type(panel, "a");
    edit->draw(edit, DR_ERASE);
    user.type(panel, "b");
    EXPECT_EQ(keys, std::vector<int>{'b'});
    EXPECT_EQ(events, 1);  // the edit was committed as the focus went
}

// A person at real windows picks from the items of a pop-up as from a context menu: the
// menu hook is asked only when the script has queued nothing.
TEST_F(OwnInput, APopupWithNothingQueuedAsksTheMenuHookWithItsItems) {
    LWControl *popup = addCounted(k::kPopup);
    std::vector<std::vector<std::string>> shown;
    std::vector<int> initial;
    std::vector<LWPanelID> where;
    host.onMenu([&](const hostsim::Menu &m, LWPanelID p) {
        shown.push_back(m.lastShown);
        initial.push_back(m.lastInitial);
        where.push_back(p);
        user.chooseMenuItem(1);
    });
    user.click(panel, hx(popup, 5), hy(popup, 5));
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"Low", "Medium", "High"}}));
    EXPECT_EQ(initial, std::vector<int>{0});
    EXPECT_EQ(where, std::vector<LWPanelID>{panel});
    EXPECT_EQ(controlInt(popup, CTL_VALUE), 1);

    user.chooseMenuItem(2);  // queued: the hook stays out of it
    user.click(panel, hx(popup, 5), hy(popup, 5));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(controlInt(popup, CTL_VALUE), 2);
    EXPECT_EQ(events, 2);
    host.onMenu(nullptr);
}

// What a field commits: Return fires the event even on the text unchanged (the user
// confirmed it), the focus going away only on an edited one; every byte from the space up
// to 255 is text, ASCII DEL is not.
TEST_F(OwnInput, ReturnCommitsEvenAnUnchangedTextAndEveryByteFromSpaceTo255IsText) {
    struct Case {
        const char *typed;
        bool byReturn;  // else a press beside the field takes the focus away
        const char *value;
        int events;
    } cases[] = {
        {"", true, "", 1},
        {"", false, "", 0},
        {" ~", false, " ~", 1},
        {"\x80\xff", true, "\x80\xff", 1},
        {"a\x7f" "b", true, "ab", 1},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(t.typed)) + (t.byReturn ? " and return" : " and away"));
        events = 0;
        keys.clear();
        host.log().clear();
        LWControl *edit = addCounted(k::kEdit);
        user.click(panel, hx(edit, 5), hy(edit, 5));
        user.type(panel, t.typed);
        if (t.byReturn)
            user.key(panel, LWDK_RETURN);
        else
            user.click(panel, 1, 1);
        EXPECT_EQ(events, t.events);
        std::string quoted = "\"";  // built by appending: GCC's -Wrestrict misreads a + b + c here
        quoted.append(t.value).append("\"");
        EXPECT_EQ(readBack(edit), quoted);
        const bool del = std::string(t.typed).find('\x7f') != std::string::npos;
        EXPECT_EQ(keys, del ? std::vector<int>{KEY_DEL_CHARACTER} : std::vector<int>{});
    }
}

int leaveKeys(LWPanelID, void *, int key) {
    keys.push_back(key);
    return 0;
}

// Return and escape close a blocking panel as Continue and Cancel: at once, or, on a panel
// that passes all keys, once its key callback has left the key to the host (answering 0).
TEST_F(OwnInput, ReturnAndEscapeAnswerABlockingOpenAsContinueAndCancel) {
    struct Case {
        int flags, key;
        int answer;
        std::vector<int> toCallback;
    } cases[] = {
        {0, LWDK_RETURN, 1, {}},
        {0, LWDK_PAD_ENTER, 1, {}},
        {0, KEY_ESCAPE, 0, {}},
        {PANF_PASSALLKEYS, LWDK_RETURN, 1, {LWDK_RETURN}},
        {PANF_PASSALLKEYS, LWDK_PAD_ENTER, 1, {LWDK_PAD_ENTER}},
        {PANF_PASSALLKEYS, KEY_ESCAPE, 0, {KEY_ESCAPE}},
    };
    pf->set(panel, PAN_USERKEYS, reinterpret_cast<void *>(&leaveKeys));
    for (const Case &t : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << t.flags << ", key " << t.key);
        keys.clear();
        int rounds = 0;
        host.onHandle([&](LWPanelID p) {
            if (++rounds == 1)
                user.key(p, t.key);
            else
                user.closeWindow(p);  // the key left it open: Cancel, one round late
        });
        EXPECT_EQ(pf->open(panel, PANF_BLOCKING | PANF_NOBUTT | t.flags), t.answer);
        EXPECT_EQ(rounds, 1);
        EXPECT_EQ(keys, t.toCallback);
    }
    host.onHandle(nullptr);
}

// A pop-up's face shows the item chosen, the last one too; a value outside the items
// shows nothing.
TEST_F(OwnInput, APopupsFaceShowsEveryItemChosenTheLastToo) {
    LWControl *popup = add(k::kPopup);
    auto face = [&](int value) {
        setControlInt(popup, CTL_VALUE, value);
        popup->draw(popup, DR_REFRESH);
        const hostsim::Canvas &canvas = host.panel(panel)->canvas;
        std::vector<hostsim::Rgb> pixels;
        for (int y = hy(popup, 0); y < hy(popup, controlInt(popup, CTL_HOTH)); ++y)
            for (int x = hx(popup, 0); x < hx(popup, controlInt(popup, CTL_HOTW)); ++x) pixels.push_back(canvas.at(x, y));
        return pixels;
    };
    const std::vector<hostsim::Rgb> none = face(-1);
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(kItems[item]);
        EXPECT_NE(face(item), none);
    }
    EXPECT_EQ(face(3), none);
}

}  // namespace
