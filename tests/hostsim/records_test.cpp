// The client's records as the host reads and answers them: a value record whose type
// word is not the kind's is refused before any of its fields is read, a string is read
// as far as bufLen says, and every control attribute answers its own value.
#include <climits>
#include <cstring>

#include "tests/hostsim/own_fixture.h"

namespace vesk::testing {
namespace {

// A record whose every byte past the type word is garbage: read as a string, its buffer
// would point nowhere.
LWValue garbageRecord(int type) {
    LWValue v;
    std::memset(&v, 0x5A, sizeof v);
    v.type = type;
    return v;
}

std::string valueLogged(hostsim::SimHost &host) { return host.log().calls().back().result; }

TEST_F(OwnPanel, AValueRecordOfAnotherTypeIsAMisuseAndNothingOfItIsRead) {
    for (const char *kind : kValueKinds) {
        SCOPED_TRACE(kind);
        LWControl *c = add(kind);
        char before[32] = {};
        LWValue v{};
        v.str = {LWT_STRING, before, static_cast<int>(sizeof before)};
        c->get(c, CTL_VALUE, &v);
        const int type = v.type;
        const std::string shown = valueLogged(host);

        LWValue wrong = garbageRecord(type == LWT_STRING ? LWT_INTEGER : LWT_STRING);
        c->set(c, CTL_VALUE, &wrong);
        const std::string why = std::string(kind) + "'s value record must have the type word " +
                                std::to_string(type) + ", not " + std::to_string(wrong.type);
        EXPECT_EQ(host.takeMisuses(), std::vector<std::string>{"ctlSet: " + why});
        c->get(c, CTL_VALUE, &v);
        EXPECT_EQ(valueLogged(host), shown) << "the value changed";
        if (type == LWT_STRING) {
            c->get(c, CTL_VALUE, &wrong);  // a get would write through the buffer
            EXPECT_EQ(host.takeMisuses(), std::vector<std::string>{"ctlGet: " + why});
        }
    }
}

// A label is a string record too, on every kind: one of another type, or a string whose
// buffer has no end inside bufLen, is read no further than it may be.
TEST_F(OwnPanel, ALabelRecordOfAnotherTypeIsAMisuseAndNothingOfItIsRead) {
    for (const char *kind : {k::kEdit, k::kHSlide, k::kArea}) {
        SCOPED_TRACE(kind);
        LWControl *c = add(kind, "Samples");
        LWValue wrong = garbageRecord(LWT_INTEGER);
        c->set(c, CTL_LABEL, &wrong);
        c->get(c, CTL_LABEL, &wrong);
        const std::string why = "a label record must have the type word 1, not 2";
        EXPECT_EQ(host.takeMisuses(), (std::vector<std::string>{"ctlSet: " + why, "ctlGet: " + why}));

        char unended[3] = {'a', 'b', 'c'};
        LWValue in{};
        in.str = {LWT_STRING, unended, static_cast<int>(sizeof unended)};
        c->set(c, CTL_LABEL, &in);
        char label[16] = {};
        LWValue out{};
        out.str = {LWT_STRING, label, static_cast<int>(sizeof label)};
        c->get(c, CTL_LABEL, &out);
        EXPECT_STREQ(label, "abc");
        EXPECT_TRUE(host.takeMisuses().empty());
    }
}

TEST_F(OwnPanel, AStringSetReadsUpToBufLenOrItsEndAndAGetWritesInsideTheBuffer) {
    LWControl *edit = add(k::kEdit);
    struct Case { int bufLen; const char *stored; };
    const Case sets[] = {{0, "abcdef"}, {-1, "abcdef"}, {3, "abc"}, {6, "abcdef"}, {40, "abcdef"}};
    for (const Case &t : sets) {
        SCOPED_TRACE(t.bufLen);
        char text[] = "abcdef";
        LWValue in{};
        in.str = {LWT_STRING, text, t.bufLen};
        edit->set(edit, CTL_VALUE, &in);
        char out[16] = {};
        LWValue got{};
        got.str = {LWT_STRING, out, static_cast<int>(sizeof out)};
        edit->get(edit, CTL_VALUE, &got);
        EXPECT_STREQ(out, t.stored);
    }
}

TEST_F(OwnPanel, EveryControlAttributeAnswersItsOwnValue) {
    LWControl *first = add(k::kHSlide);
    LWControl *c = add(k::kHSlide, "Samples");
    const hostsim::Control *s = sim(c);
    setControlInt(c, CTL_RANGEMIN, -7);
    setControlInt(c, CTL_RANGEMAX, 90);
    setControlInt(c, CTL_VALUE, 12);
    onEvent(c, +[](LWControl *, void *) {});
    user.click(panel, s->hotX() + 2, s->hotY() + 3, 0, MOUSE_RIGHT);
    c->draw(c, DR_GHOST);
    ASSERT_NE(first, c);

    const int y = controlInt(first, CTL_Y) + controlInt(first, CTL_H) + 4;  // one under the other, 4 apart
    struct Case { int attribute; long long answer; };
    const Case ints[] = {
        {CTL_X, 10}, {CTL_Y, y}, {CTL_W, s->width()}, {CTL_H, s->height()}, {CTL_VALUE, -7},
        {CTL_HOTX, 10 + s->labelWidth + 1}, {CTL_HOTY, y + 1}, {CTL_HOTW, 100}, {CTL_HOTH, s->hotH},
        {CTL_LABELWIDTH, s->labelWidth}, {CTL_MOUSEX, s->hotX() + 2}, {CTL_MOUSEY, s->hotY() + 3},
        {CTL_FLAGS, CTLF_DISABLE}, {CTL_RANGEMIN, -7}, {CTL_RANGEMAX, 90}, {CTL_MOUSEBUTTON, MOUSEBUTTON_RIGHT},
    };
    for (const Case &t : ints) {
        SCOPED_TRACE(t.attribute);
        EXPECT_EQ(controlInt(c, t.attribute), t.answer);
    }
    EXPECT_GT(s->labelWidth, 0);
    const void *pointers[][2] = {
        {reinterpret_cast<void *>(CTL_USERDATA), &items},
        {reinterpret_cast<void *>(CTL_PANEL), panel},
        {reinterpret_cast<void *>(CTL_PANFUN), pf},
        {reinterpret_cast<void *>(CTL_USERDRAW), nullptr},
    };
    for (auto &[attribute, answer] : pointers) {
        const int a = static_cast<int>(reinterpret_cast<intptr_t>(attribute));
        SCOPED_TRACE(a);
        LWValue v{};
        c->get(c, a, &v);
        EXPECT_EQ(v.ptr.ptr, answer);
    }
    char label[16] = {};
    LWValue v{};
    v.str = {LWT_STRING, label, static_cast<int>(sizeof label)};
    c->get(c, CTL_LABEL, &v);
    EXPECT_STREQ(label, "Samples");
}

TEST_F(OwnPanel, ALabelGetWritesWhatFitsInsideTheBufferWithItsEnd) {
    LWControl *c = add(k::kEdit, "Samples");
    struct Case { int bufLen; const char *read; } cases[] = {{16, "Samples"}, {8, "Samples"}, {4, "Sam"}, {1, ""}, {0, "xxxxxxx"}};
    for (const Case &t : cases) {
        SCOPED_TRACE(t.bufLen);
        char label[16] = "xxxxxxx";
        LWValue v{};
        v.str = {LWT_STRING, label, t.bufLen};
        c->get(c, CTL_LABEL, &v);
        EXPECT_STREQ(label, t.read);
    }
}

void drawPanel(LWPanelID, void *, int) {}
void panelCall(LWPanelID, void *) {}
int panelKeys(LWPanelID, void *, int) { return 0; }
void panelMouse(LWPanelID, void *, int, int, int) {}

// Every callback a client sets on a panel is got back, the last attribute (the wheel's) as
// well; the one past it is no attribute.
TEST_F(OwnPanel, EveryPanelCallbackSetIsGotBack) {
    const std::pair<int, void *> callbacks[] = {
        {PAN_USERDRAW, reinterpret_cast<void *>(&drawPanel)},   {PAN_USERACTIVATE, reinterpret_cast<void *>(&panelCall)},
        {PAN_USEROPEN, reinterpret_cast<void *>(&panelCall)},   {PAN_USERCLOSE, reinterpret_cast<void *>(&panelCall)},
        {PAN_USERKEYS, reinterpret_cast<void *>(&panelKeys)},   {PAN_USERKEYUPS, reinterpret_cast<void *>(&panelKeys)},
        {PAN_MOUSEBUTTON, reinterpret_cast<void *>(&panelMouse)}, {PAN_MOUSEMOVE, reinterpret_cast<void *>(&panelMouse)},
        {PAN_MOUSEWHEEL, reinterpret_cast<void *>(&panelMouse)},
    };
    for (auto [attribute, fn] : callbacks) {
        SCOPED_TRACE(attribute);
        pf->set(panel, attribute, fn);
        void *got = nullptr;
        pf->get(panel, attribute, &got);
        EXPECT_EQ(got, fn);
    }
    EXPECT_TRUE(host.takeMisuses().empty());
    int past = 0;
    pf->get(panel, PAN_MOUSEWHEEL + 1, &past);
    EXPECT_EQ(host.takeMisuses(), std::vector<std::string>{"panelGet: no panel attribute " + std::to_string(PAN_MOUSEWHEEL + 1)});
}

}  // namespace
}  // namespace vesk::testing
