// The host's own control kinds: created from their descriptions, values set and read back
// in each kind's shape, every attribute answering, strings kept inside the client's buffer.
#include <cstring>
#include <memory>

#include "tests/hostsim/own_fixture.h"

namespace {

using namespace vesk::testing;
using namespace hostsim::expect;

// Each of these makers writes the type word along with the value. The read-back test relies on
// that: it takes set.type both to ask for the answer in the same shape and to pick the fields it
// compares.
LWValue integer(int v) {
    LWValue r{};
    r.intv = {LWT_INTEGER, v, 0};
    return r;
}
LWValue real(double v) {
    LWValue r{};
    r.flt = {LWT_FLOAT, v, 0};
    return r;
}
LWValue ivec(int a, int b, int c) {
    LWValue r{};
    r.ivec = {LWT_VINT, {a, b, c}, 0};
    return r;
}
LWValue fvec(double a, double b, double c) {
    LWValue r{};
    r.fvec = {LWT_VFLOAT, {a, b, c}, 0};
    return r;
}
// An array and not a literal pointer, because the value's buffer pointer is not const. Its sizeof
// is 6, the five letters and the closing null, so the null lies inside the length given.
char kHello[] = "hello";
LWValue text() {
    LWValue r{};
    r.str = {LWT_STRING, kHello, static_cast<int>(sizeof kHello)};
    return r;
}

// One kind's round trip. The type word inside set decides the shape of the read, so a case needs
// no separate field for it.
struct ValueCase {
    const char *kind;
    LWValue set;
    const char *readBack;  // the ctlGet answer in the log
};

class OwnValues : public OwnPanel {};

// Sets a value on a fresh control of each kind, reads it back and compares the logged answer.
// Where readBack differs from set, the kind holds the value inside limits: 150 on the horizontal
// slider comes back as 100, the top of its range.
TEST_F(OwnValues, EveryKindReadsBackInItsShapeWhatWasSet) {
    const ValueCase cases[] = {
        {k::kButton, integer(7), "7"},
        {k::kBool, integer(1), "1"},
        {k::kBoolButton, integer(1), "1"},
        {k::kNum, integer(-42), "-42"},
        {k::kNumInfo, integer(5), "5"},
        {k::kFloat, real(2.5), "2.5"},
        {k::kFloatInfo, real(-0.125), "-0.125"},
        {k::kVec, ivec(1, -2, 3), "1, -2, 3"},
        {k::kVecInfo, ivec(4, 5, 6), "4, 5, 6"},
        {k::kRGB, ivec(10, 200, 255), "10, 200, 255"},
        {k::kMiniRGB, ivec(300, -1, 5), "255, 0, 5"},  // colour components are 0 to 255
        {k::kMiniHSV, ivec(1, 2, 3), "1, 2, 3"},
        {k::kRGBVec, ivec(9, 8, 7), "9, 8, 7"},
        {k::kFVec, fvec(0.5, -1.25, 3), "0.5, -1.25, 3.0"},
        {k::kFVecInfo, fvec(1, 2, 3), "1.0, 2.0, 3.0"},
        {k::kSlider, integer(40), "40"},
        {k::kHSlide, integer(150), "100"},  // held inside its range
        {k::kVSlide, integer(-5), "0"},
        {k::kUnboundSlide, integer(1000), "1000"},
        {k::kMiniSlider, integer(60), "60"},
        {k::kPercent, real(150), "150.0"},  // the range bounds the track only
        {k::kAngle, real(-1.5), "-1.5"},    // radians, whatever the range in degrees
        {k::kMiniDistance, real(0.25), "0.25"},
        {k::kDragButton, ivec(3, -4, 2), "3, -4, 2"},
        {k::kDragArea, ivec(7, 8, 0), "7, 8, 0"},
        {k::kEdit, text(), "\"hello\""},
        {k::kInfo, text(), "\"hello\""},
        {k::kFile, text(), "\"hello\""},
        {k::kFileButton, text(), "\"hello\""},
        {k::kLoad, text(), "\"hello\""},
        {k::kLoadButton, text(), "\"hello\""},
        {k::kSave, text(), "\"hello\""},
        {k::kSaveButton, text(), "\"hello\""},
        {k::kDir, text(), "\"hello\""},
        {k::kDirButton, text(), "\"hello\""},
        {k::kChoice, integer(2), "2"},
        {k::kTabChoice, integer(1), "1"},
        {k::kPopup, integer(2), "2"},
        {k::kPopDown, integer(1), "1"},
        {k::kCustomPopup, integer(3), "3"},
        {k::kListBox, integer(4), "4"},
        {k::kMultiListBox, integer(2), "2"},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.kind);
        LWControl *control = add(c.kind);
        // The case is const and set takes a pointer to a modifiable value, so a copy is passed.
        LWValue set = c.set;
        control->set(control, CTL_VALUE, &set);
        char buf[32] = "untouched";
        LWValue got{};
        // The shapes share their leading type word, so filling the string shape serves every kind:
        // a string kind gets a real buffer to fill, and the others find the type they are asked to
        // answer in.
        got.str = {c.set.type, buf, static_cast<int>(sizeof buf)};
        // Clearing after the set leaves the get as the one call in the log, which makes index 0
        // below the right entry.
        host.log().clear();
        control->get(control, CTL_VALUE, &got);
        // This must stop the test when it fails, since the next line indexes the first call.
        ASSERT_EQ(host.log().calls().size(), 1u);
        EXPECT_EQ(host.log().calls()[0].result, c.readBack);
        // The log holds formatted text, so floats are also compared as numbers in the client's own
        // value. Integer and integer-vector kinds fall to the default and rest on the log text
        // alone.
        switch (c.set.type) {
        case LWT_FLOAT: EXPECT_EQ(got.flt.value, c.set.flt.value); break;
        case LWT_VFLOAT:
            for (int i = 0; i < 3; ++i) EXPECT_EQ(got.fvec.val[i], c.set.fvec.val[i]);
            break;
        case LWT_STRING:
            EXPECT_EQ(got.str.buf, buf);  // filled, not replaced
            EXPECT_STREQ(buf, "hello");
            break;
        default: break;
        }
    }
}

// The tree is tested apart because its value is a pointer. The 3 merely makes a recognisable
// non-null id; the test compares it and never reads through it.
TEST_F(OwnValues, TheTreeAnswersTheNodeItWasGiven) {
    LWControl *tree = add(k::kTree);
    void *node = reinterpret_cast<void *>(3);
    LWValue v{};
    v.ptr = {LWT_POINTER, node};
    tree->set(tree, CTL_VALUE, &v);
    LWValue got{};
    got.type = LWT_POINTER;
    tree->get(tree, CTL_VALUE, &got);
    EXPECT_EQ(got.ptr.ptr, node);
}

TEST_F(OwnValues, SlidersAnswerTheirRangeAndHoldTheValueInsideANewOne) {
    LWControl *slider = add(k::kSlider);
    setControlInt(slider, CTL_VALUE, 80);
    EXPECT_EQ(controlInt(slider, CTL_RANGEMIN), 0);
    EXPECT_EQ(controlInt(slider, CTL_RANGEMAX), 100);
    // The value is 80 in 0 to 100 here. Lowering the maximum to 50 pulls it down to 50, and
    // raising the minimum to 10 then leaves it alone, as 50 already lies inside 10 to 50.
    setControlInt(slider, CTL_RANGEMAX, 50);
    setControlInt(slider, CTL_RANGEMIN, 10);
    EXPECT_EQ(controlInt(slider, CTL_RANGEMIN), 10);
    EXPECT_EQ(controlInt(slider, CTL_RANGEMAX), 50);
    EXPECT_EQ(controlInt(slider, CTL_VALUE), 50);
}

TEST_F(OwnValues, EveryKindAnswersEveryAttribute) {
    std::vector<const char *> kinds(std::begin(kValueKinds), std::end(kValueKinds));
    kinds.insert(kinds.end(), std::begin(kPlainKinds), std::end(kPlainKinds));
    for (const char *kind : kinds) {
        SCOPED_TRACE(kind);
        LWControl *c = add(kind);
        host.log().clear();
        for (int attribute = CTL_X; attribute <= CTL_MOUSEBUTTON; ++attribute) {
            if (attribute == CTL_ACTIVATE) continue;  // set only
            char buf[16] = {};
            LWValue v{};
            // Every attribute is asked with a string buffer in place, so one that answers with
            // text has somewhere to write.
            v.str = {LWT_STRING, buf, static_cast<int>(sizeof buf)};
            c->get(c, attribute, &v);
        }
        // The loop runs over 23 consecutive attributes and skips one. An attribute added between
        // the two ends changes this count.
        EXPECT_EQ(host.log().only({"ctlGet"}).size(), 22u);
        // What the kind does not have is the client's misuse, and said so.
        std::vector<std::string> expected;
        if (isKindIn(kPlainKinds, kind)) expected.push_back(std::string("ctlGet: ") + kind + " has no value");
        // Two messages, because the loop asks for both the range's minimum and its maximum. They
        // follow the value's message, and the comparison below depends on that order.
        if (!isKindIn(kRangeKinds, kind))
            for (int i = 0; i < 2; ++i) expected.push_back(std::string("ctlGet: ") + kind + " has no range");
        EXPECT_EQ(host.takeMisuses(), expected);
        // The hot area, of the kind's size, lies in the box, right of the label.
        const int x = controlInt(c, CTL_X), y = controlInt(c, CTL_Y), hotX = controlInt(c, CTL_HOTX), hotY = controlInt(c, CTL_HOTY);
        EXPECT_GT(controlInt(c, CTL_HOTW), 0);
        EXPECT_GT(controlInt(c, CTL_HOTH), 0);
        EXPECT_GE(hotX, x + controlInt(c, CTL_LABELWIDTH));
        EXPECT_GE(hotY, y);
        EXPECT_LE(hotX + controlInt(c, CTL_HOTW), x + controlInt(c, CTL_W));
        EXPECT_LE(hotY + controlInt(c, CTL_HOTH), y + controlInt(c, CTL_H));
        LWValue data{};
        c->get(c, CTL_USERDATA, &data);
        EXPECT_EQ(data.ptr.ptr, &items);
    }
}

// Under AddressSanitizer a byte past either buffer stops the test.
TEST_F(OwnValues, StringsStayInsideTheClientsBuffer) {
    LWControl *edit = add(k::kEdit);
    const char source[] = "abcdefgh";  // set reads at most bufLen bytes: no terminator needed
    auto exact = std::make_unique<char[]>(5);
    // Five letters without a null, in an allocation of exactly five bytes: looking for a
    // terminator would read past its end.
    std::memcpy(exact.get(), source, 5);
    LWValue in{};
    in.str = {LWT_STRING, exact.get(), 5};
    edit->set(edit, CTL_VALUE, &in);

    struct Case { int bufLen; const char *expected; };
    // The value held is \"abcde\". Eight bytes take it whole, four take three letters and the
    // null, and one has room for the null alone.
    const Case cases[] = {{8, "abcde"}, {4, "abc"}, {1, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bufLen);
        auto out = std::make_unique<char[]>(c.bufLen);
        LWValue got{};
        got.str = {LWT_STRING, out.get(), c.bufLen};
        edit->get(edit, CTL_VALUE, &got);
        EXPECT_STREQ(out.get(), c.expected);
    }
    // With length 0 there is no room even for a terminator, so nothing may be written. The array
    // has no null of its own, hence memcmp.
    char untouched[4] = {'x', 'y', 'z', 'w'};
    LWValue none{};
    none.str = {LWT_STRING, untouched, 0};
    edit->get(edit, CTL_VALUE, &none);
    EXPECT_EQ(std::memcmp(untouched, "xyzw", 4), 0);
}

TEST_F(OwnValues, TheLogNamesTheKindAndTheValueInItsShape) {
    LWControl *fvecControl = add(k::kFVec);
    host.log().clear();
    LWValue v = fvec(0.5, 1, -2);
    fvecControl->set(fvecControl, CTL_VALUE, &v);
    // The vector is logged as three separate arguments after the control and the attribute,
    // without its type word. The same entry is then checked as printed text, where the attribute
    // is 4 and the whole number 1 shows as 1.0.
    EXPECT_CALLS(host.log().calls(), {{"ctlSet", {H("control 1"), I(CTL_VALUE), hostsim::Arg::real(0.5),
                                                  hostsim::Arg::real(1), hostsim::Arg::real(-2)}, {}}});
    EXPECT_EQ(host.log().calls()[0].str(), "ctlSet(control 1, 4, 0.5, 1.0, -2.0)");
}

}  // namespace
