// The look of the host's own controls: every kind on one sheet, rendered and ghosted, and
// erased back to the panel.
#include "hostsim/testing/expect_image.h"
#include "hostsim/pixels/font.h"
#include "tests/hostsim/own_fixture.h"

namespace {

using namespace vesk::testing;

// Both helpers of the tests live here: buildSheet() adds the controls to the fixture's panel and
// records them in `sheet`, so a test calls it first and then walks the same controls through the
// draw modes.
class OwnLook : public OwnPanel {
protected:
    // Every kind, labelled with its name, showing a value.
    void buildSheet() {
        std::vector<const char *> kinds(std::begin(kValueKinds), std::end(kValueKinds));
        kinds.insert(kinds.end(), std::begin(kPlainKinds), std::end(kPlainKinds));
        for (const char *kind : kinds) {
            std::string name = kind;
            // The label drops as many characters as "Control" has, seven, without checking what
            // they are: a kind of 12 characters keeps its first 5.
            sheet.push_back(add(kind, name.substr(0, name.size() - std::string("Control").size()).c_str()));
        }
        for (LWControl *c : sheet) {
            std::string kind = sim(c)->kind;
            // Plain kinds are given no value; they stay on the sheet as they were added.
            if (isKindIn(kPlainKinds, kind.c_str())) continue;
            // A tree's value is a node pointer, so it is set through v.ptr and skips the number
            // and string choices below.
            if (kind == k::kTree) {
                LWValue node{};
                node.ptr = {LWT_POINTER, reinterpret_cast<void *>(3)};
                c->set(c, CTL_VALUE, &node);
                continue;
            }
            char text[] = "Sample";
            LWValue v{};
            // The integer triple is the default, and the first branch that matches replaces it.
            // Order matters: the kinds compared by constant before the "Float" search get their
            // own value even if their name contains that word, and the description's type decides
            // only for kinds that nothing above has matched.
            v.ivec = {LWT_VINT, {200, 60, 120}, 0};
            if (kind.find("FVec") != std::string::npos)
                v.fvec = {LWT_VFLOAT, {1.5, -2.25, 0.5}, 0};
            else if (kind == k::kPercent || kind == k::kMiniDistance)
                v.flt = {LWT_FLOAT, 70, 0};
            else if (kind == k::kAngle)
                v.flt = {LWT_FLOAT, 1.5707963267948966, 0};  // 90 degrees
            else if (kind.find("Float") != std::string::npos)
                v.flt = {LWT_FLOAT, 1.5, 0};
            else if (kind == k::kDragArea || kind == k::kDragButton)
                v.ivec = {LWT_VINT, {1, 0, 0}, 0};
            else if (descriptionOf(kind.c_str()).type == LWT_STRING)
                v.str = {LWT_STRING, text, sizeof text};
            else if (descriptionOf(kind.c_str()).type == LWT_RANGE)
                v.intv = {LWT_INTEGER, 70, 0};
            else if (descriptionOf(kind.c_str()).type != LWT_VINT)
                v.intv = {LWT_INTEGER, 1, 0};
            c->set(c, CTL_VALUE, &v);
        }
    }
    std::vector<LWControl *> sheet;
};

TEST_F(OwnLook, EveryKindRenderedAndGhostedOnOneSheet) {
    if (!hostsim::fontIsReal()) GTEST_SKIP() << "no real font: the text would be placeholder cells";
    buildSheet();
    host.redrawPanel(host.panel(panel));
    EXPECT_IMAGE(host.panel(panel)->canvas, VESK_TEST_DATA "/images/own_controls.png");
    // No redraw comes between the two images, so the ghosts go over the rendered sheet.
    for (LWControl *c : sheet) c->draw(c, DR_GHOST);
    EXPECT_IMAGE(host.panel(panel)->canvas, VESK_TEST_DATA "/images/own_controls_ghosted.png");
}

TEST_F(OwnLook, ErasingLeavesThePanelAndAGhostKeepsTheShape) {
    buildSheet();
    host.redrawPanel(host.panel(panel));
    // A copy, not a reference: the draws below change the panel's canvas, and the last check needs
    // it as it was.
    const hostsim::Canvas rendered = host.panel(panel)->canvas;
    // Taken near the panel's corner, which works only while no control paints that pixel.
    const hostsim::Rgb background = rendered.at(1, 1);
    for (LWControl *c : sheet) {
        hostsim::Control *s = sim(c);
        SCOPED_TRACE(s->kind);
        c->draw(c, DR_GHOST);
        EXPECT_TRUE(controlInt(c, CTL_FLAGS) & CTLF_DISABLE);
        c->draw(c, DR_ERASE);
        EXPECT_TRUE(controlInt(c, CTL_FLAGS) & CTLF_INVISIBLE);
        const hostsim::Canvas &now = host.panel(panel)->canvas;
        // Counts the pixels of the hot area that differ from the background; the right and bottom
        // bounds are exclusive.
        int painted = 0;
        for (int y = s->hotY(); y < s->hotY() + s->hotH; ++y)
            for (int x = s->hotX(); x < s->hotX() + s->hotW; ++x) painted += now.at(x, y) != background;
        EXPECT_EQ(painted, 0);
        // Rendering clears both the disabled and the invisible flag, and puts the control back
        // before the next one is tried.
        c->draw(c, DR_RENDER);
        EXPECT_EQ(controlInt(c, CTL_FLAGS), 0);
    }
    // The whole panel is compared, so a trace left outside a hot area fails here too.
    EXPECT_TRUE(host.panel(panel)->canvas == rendered);
}

// A refresh shows the control as it is, whatever the client drew over its hot area in
// between: every kind the host draws paints that area whole, or has it cleared first (the
// drawing areas' insides are the client's).
TEST_F(OwnLook, ARefreshPaintsOverWhatWasDrawnOnTheHotArea) {
    buildSheet();
    pf->open(panel, PANF_NOBUTT);
    const hostsim::Canvas rendered = host.panel(panel)->canvas;
    DrawFuncs *df = host.drawFuncs();
    for (LWControl *c : sheet) {
        hostsim::Control *s = sim(c);
        if (!s->own) continue;
        SCOPED_TRACE(s->kind);
        // The fill covers the whole hot area, so a pixel the refresh misses keeps this colour and
        // the canvases differ.
        df->drawRGBBox(panel, 255, 0, 255, s->hotX(), s->hotY(), s->hotW, s->hotH);
        c->draw(c, DR_REFRESH);
        const bool same = host.panel(panel)->canvas == rendered;
        EXPECT_TRUE(same);
        if (!same) host.redrawPanel(host.panel(panel));  // the next kind starts clean
    }
}

}  // namespace
