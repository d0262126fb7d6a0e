// Painting: one raster per visible column, the filler, the bars or their lines.
#include <climits>

#include "draw/draw_target.h"
#include "draw/markers.h"
#include "draw/glyphs/icons.h"
#include "tests/controls/tree_list_fixture.h"

using namespace vesk::testing;
using namespace hostsim::expect;
using hostsim::Call;

namespace {

constexpr int kBlack = 0x01000000, kHeader = 0x01707070, kHeaderLine = 0x01404040;
// kRowLine has the same value as kHeader, so colour alone does not tell a row separator from the
// header's fill. A test that picks boxes by colour has to look at the height too: a separator is 1
// high, the header 17.
constexpr int kRow = 0x01808080, kSelected = 0x01A0A0A0, kRowLine = 0x01707070;
constexpr int kBarLine = 0x01C8C8C8, kDrop = 0x01FFBFFF;

// The log is filtered down to these operations before any comparison. Reads such as ctlGet or
// dispMetrics drop out, and a drawing call whose name is not listed would go uncompared.
const std::initializer_list<const char *> kDrawing = {
    "rasterCreate", "rasterDestroy", "blitPanel", "drawPixel", "drawLine", "drawBox", "drawRGBBox", "drawText"};

// Raster names depend on how many came before: compare them as wildcards.
std::vector<Call> anyRaster(std::vector<Call> calls) {
    for (Call &c : calls) {
        // Only handles whose name starts with "raster" turn into wildcards. A panel handle keeps
        // its name, so painting on the wrong panel still fails a test, and a first argument that
        // is still a handle afterwards marks a box drawn on a panel.
        for (hostsim::Arg &a : c.args)
            if (a.kind == hostsim::Arg::Handle && a.text.rfind("raster", 0) == 0) a = AnyArg();
        // The result of rasterCreate is a name that varies with the rasters made before it. The
        // expected calls are written with an empty result, so the recorded one has to be emptied
        // as well.
        c.result.clear();
    }
    return calls;
}

// Expected call lists are put together from two sources: boxes and texts written out with their
// coordinates, and glyphs and bars recorded by running their own drawing functions. The tests
// therefore pin where and in which state an expander, icon or bar is drawn, not which pixels it
// consists of.
class TreeDrawTest : public TreeListTest {
protected:
    // The drawing calls that f makes, rasters as wildcards.
    std::vector<Call> drawn(const std::function<void()> &f) {
        // Clearing before f keeps out what the setup logged. Clearing again after the copy keeps
        // helper drawings, such as those of expander() or barLike(), out of whatever the test
        // reads from the log next.
        host.log().clear();
        f();
        auto calls = anyRaster(host.log().only(kDrawing));
        host.log().clear();
        return calls;
    }
    std::vector<Call> expander(int x, int y, bool collapsed) {
        // The scratch raster is made before drawn() clears the log, so nothing of its creation
        // gets into the result. It is only 20 x 20 although callers pass y up to 58: what counts
        // is the recorded calls, and their raster argument becomes a wildcard.
        LWRasterID scratch = host.newRaster(20, 20);
        return drawn([&] {
            vesk::drawExpander(vesk::DrawTarget(scratch, host.rasterFuncs()), x, y, 1, 1, 0x01C8C8C8, collapsed, 0);
        });
    }
    std::vector<Call> check(int x, int y) {
        LWRasterID scratch = host.newRaster(20, 20);
        return drawn([&] { vesk::drawIcon(vesk::DrawTarget(scratch, host.rasterFuncs()), x, y, VESK_ICON_CHECK, kBlack, kBlack); });
    }
    // What a scroll bar of the PanelControls table paints with this length and range in
    // the draw mode, moved onto the list's panel at (x, y): what an embedded bar with
    // these values must draw.
    struct BarShape {
        // horizontal selects the create function, and length runs along the bar. x and y are the
        // place on the list's panel that barLike() writes over the position where the standalone
        // bar was drawn.
        bool horizontal;
        int length, x, y;
    };
    // Builds a real standalone bar with the given values, records what it paints and rewrites the
    // recorded calls as if they had gone to the list's panel. The list's embedded bar is thus
    // compared with the scroll bar's own code, and a change in how bars look needs no change here.
    std::vector<Call> barLike(BarShape shape, int maximum, int span, int mode = DR_REFRESH) {
        // The bar gets a panel of its own so that its name identifies the boxes drawn straight on
        // the panel. Boxes drawn into a raster need no rewriting, since only the blit places them.
        LWPanelID own = host.panelFuncs()->create("bar", host.panelFuncs());
        const std::string ownName = host.nameOf(own);
        VeskScrollBar *b = shape.horizontal ? pc.scrollCreateHorizontal(host.global(), own, shape.length)
                                            : pc.scrollCreateVertical(host.global(), own, shape.length);
        pc.scrollSetMax(b, maximum);
        pc.scrollSetSpan(b, span);
        // scrollDraw is called directly because it takes the draw mode. Destroying the bar and its
        // panel comes after the recording, so nothing they log can end up in the result.
        auto calls = drawn([&] { vesk::scrollDraw(static_cast<LWControl *>(pc.scrollControl(b)), b, mode); });
        pc.scrollDestroy(b);
        host.panelFuncs()->destroy(own);
        // In a blitPanel call arguments 3 to 5 are the panel, x and y; in a drawBox call the
        // target is argument 0 and x and y are arguments 2 and 3. The position is replaced, not
        // shifted, which holds only while each of these calls starts at the bar's own origin.
        for (Call &c : calls) {
            if (c.op == "blitPanel") {
                c.args[3] = H(host.nameOf(panel));
                c.args[4] = I(shape.x);
                c.args[5] = I(shape.y);
            } else if (c.op == "drawBox" && c.args[0].kind == hostsim::Arg::Handle && c.args[0].text == ownName) {
                c.args[0] = H(host.nameOf(panel));
                c.args[2] = I(shape.x);
                c.args[3] = I(shape.y);
            }
        }
        return calls;
    }
    // The bars of a list 200 x 100: the vertical one right of the 183 columns' pixels
    // from a pixel above the hot area, 84 long; the horizontal one under the 83 rows'.
    static constexpr BarShape kVertical{false, 84, kHotX + 183, kHotY - 1};
    // The two bars meet without overlapping: the vertical one covers y 10 to 93 and this one
    // starts at y 94 (11 + 83); this one covers x 11 to 193 and the vertical one starts at x 194
    // (11 + 183).
    static constexpr BarShape kHorizontal{true, 183, kHotX, kHotY + 83};
    std::vector<Call> listCalls() {
        return drawn([&] { pc.listRedraw(list); });
    }
    static void append(std::vector<Call> &to, const std::vector<Call> &more) { to.insert(to.end(), more.begin(), more.end()); }
};

TEST_F(TreeDrawTest, SmallListAsExactHostCalls) {
    // Two columns 60 and 40, the tree in column 0; a (selected, checked) with a1, then b
    // collapsed with b1. Hot area 199 x 99 at (11, 11); drawn 183 x 83: five slots.
    make({.widths = {60, 40, 0}, .width = 200, .height = 100});
    Node *a = client.add(nullptr, "a");
    a->selected = a->checked = true;
    client.add(a, "a1");
    Node *b = client.add(nullptr, "b");
    // A collapsed node keeps its children out of the rows, so b1 gets none. The list has the three
    // rows a, a1 and b in five slots.
    b->collapsed = true;
    client.add(b, "b1");
    pc.listRefresh(list);

    // The header takes 18 pixels, 17 of fill and a line, and a row 16, so slots start at y 18, 34,
    // 50, 66 and 82. The fifth one has a single pixel inside the 83 high raster but is still
    // painted at its full 16.
    std::vector<Call> expected = {{"rasterCreate", {I(60), I(83), I(0)}, {}},
                                  Box(kHeader, 0, 0, 60, 17), Box(kBlack, 0, 17, 60, 1),
                                  Text("H0", kBlack, 3, 2), Box(kHeaderLine, 59, 0, 1, 18),
                                  Box(kSelected, 0, 18, 60, 16)};
    // The expander is centred on the row: 18 + 8 = 26 for a, 50 + 8 = 58 for b. It comes after the
    // row's shading and before the text, and a1, which has no children, gets none.
    append(expected, expander(10, 26, false));
    // In the tree column a top-level text starts at x 18 and each further level adds 10, which
    // puts a1 at 28. The separator covers the last pixel line of the row's 16: 18 + 15 = 33.
    append(expected, {Text("a", kBlack, 18, 19), Box(kRowLine, 0, 33, 60, 1),
                      Box(kRow, 0, 34, 60, 16), Text("a1", kBlack, 28, 35), Box(kRowLine, 0, 49, 60, 1),
                      Box(kRow, 0, 50, 60, 16)});
    append(expected, expander(10, 58, true));
    // Slots without a row get their shading but no text and no separator. The raster is then
    // copied to the panel and destroyed before the next column's raster is created, so the columns
    // never hold two rasters at once.
    append(expected, {Text("b", kBlack, 18, 51), Box(kRowLine, 0, 65, 60, 1),
                      Box(kRow, 0, 66, 60, 16), Box(kRow, 0, 82, 60, 16),
                      {"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(11), I(11), I(60), I(83)}, {}},
                      {"rasterDestroy", {AnyArg()}, {}},
                      {"rasterCreate", {I(40), I(83), I(0)}, {}},
                      Box(kHeader, 0, 0, 40, 17), Box(kBlack, 0, 17, 40, 1),
                      Text("H1", kBlack, 3, 2), Box(kHeaderLine, 39, 0, 1, 18),
                      Box(kSelected, 0, 18, 40, 16)});
    // Outside the tree column a cell's content starts at x 3, one pixel below the top of its row.
    // Only a is checked, so the rows of a1 and b show no mark in this column.
    append(expected, check(3, 19));
    // Column 1 is placed right of column 0, at 11 + 60 = 71. The filler then starts at 11 + 100 =
    // 111 and is 183 - 100 = 83 wide; its body is 83 - 18 = 65 high and is one box without row
    // separators.
    append(expected, {Box(kRowLine, 0, 33, 40, 1),
                      Box(kRow, 0, 34, 40, 16), Box(kRowLine, 0, 49, 40, 1),
                      Box(kRow, 0, 50, 40, 16), Box(kRowLine, 0, 65, 40, 1),
                      Box(kRow, 0, 66, 40, 16), Box(kRow, 0, 82, 40, 16),
                      {"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(71), I(11), I(40), I(83)}, {}},
                      {"rasterDestroy", {AnyArg()}, {}},
                      // Filler right of the last column, on the panel: extent 100 of 183.
                      On("panel 1", Box(kHeader, 111, 11, 83, 17)), On("panel 1", Box(kBlack, 111, 28, 83, 1)),
                      On("panel 1", Box(kRow, 111, 29, 83, 65))});
    // Three rows: the vertical bar's maximum 2, its span the (99 - 17 - 18) / 16 = 4
    // rows that fit less 1; the horizontal bar's maximum the widths' sum, its span 183.
    append(expected, barLike(kVertical, 2, 3));
    append(expected, barLike(kHorizontal, 100, 183));
    EXPECT_CALL_LIST(listCalls(), expected);
}

TEST_F(TreeDrawTest, CellPhasesGetTheirPlacesAndTheClientsIndent) {
    make({.widths = {60, 40, 0}, .width = 200, .height = 100});
    client.add(client.add(nullptr, "a"), "a1");
    pc.listRefresh(list);
    // The client adds 5 to the indent and answers 0 to the other phases, which leaves the cell to
    // the list. For row a the place in phase 1 is x 18, and the phases after it get 18 + 5 = 23.
    client.cellAnswer = [](const CellCall &c) -> intptr_t {
        if (c.phase == VESK_LIST_CELL_INDENT) return 5;
        return 0;
    };
    client.cellCalls.clear();
    pc.listRedraw(list);
    void *a = client.find("a"), *a1 = client.find("a1");
    // Twelve calls are four phases each for the header, a and a1, in that order; the calls of
    // column 1 follow them. For the header the indent does not move x: phase 2 gets x 0 and the 5
    // where the other calls have the column's width.
    std::vector<CellCall> column0(client.cellCalls.begin(), client.cellCalls.begin() + 12);
    EXPECT_EQ(column0, (std::vector<CellCall>{
                           {nullptr, 0, 0, 0, 0, 60, 18}, {nullptr, 0, 1, 3, 0, 60, 18},
                           {nullptr, 0, 2, 0, 0, 5, 16}, {nullptr, 0, 3, 0, 0, 60, 18},
                           {a, 0, 0, 0, 0, 60, 18}, {a, 0, 1, 18, 18, 60, 18},
                           {a, 0, 2, 23, 18, 60, 16}, {a, 0, 3, 23, 18, 60, 18},
                           {a1, 0, 0, 0, 0, 60, 18}, {a1, 0, 1, 28, 34, 60, 18},
                           {a1, 0, 2, 33, 34, 60, 16}, {a1, 0, 3, 33, 34, 60, 18}}));
}

TEST_F(TreeDrawTest, ACellTheClientPaintsGetsOnlyItsShadingAndSeparator) {
    make({.widths = {60, 0}, .width = 200, .height = 100});
    client.add(client.add(nullptr, "a"), "a1");
    pc.listRefresh(list);
    // The comparison yields 1 in the paint phase, which tells the list that the client has painted
    // the cell. The loop below checks that no further phase is asked for such a cell, be it the
    // header's or a row's.
    client.cellAnswer = [](const CellCall &c) -> intptr_t { return c.phase == VESK_LIST_CELL_PAINT; };
    client.cellCalls.clear();
    auto calls = listCalls();
    for (const CellCall &c : client.cellCalls) EXPECT_EQ(c.phase, VESK_LIST_CELL_PAINT);
    // The first twelve calls reach up to the blit of the only column. Row a has a child, yet there
    // is no expander among them and no text, while the shading, the header's lines and the
    // separators remain the list's own work.
    std::vector<Call> column(calls.begin(), calls.begin() + 12);
    EXPECT_CALLS(column, {{"rasterCreate", {I(60), I(83), I(0)}, {}}, Box(kHeader, 0, 0, 60, 17),
                          Box(kBlack, 0, 17, 60, 1), Box(kHeaderLine, 59, 0, 1, 18),
                          Box(kRow, 0, 18, 60, 16), Box(kRowLine, 0, 33, 60, 1),
                          Box(kRow, 0, 34, 60, 16), Box(kRowLine, 0, 49, 60, 1),
                          Box(kRow, 0, 50, 60, 16), Box(kRow, 0, 66, 60, 16), Box(kRow, 0, 82, 60, 16),
                          {"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(11), I(11), I(60), I(83)}, {}}});
}

TEST_F(TreeDrawTest, WithoutATreeColumnEveryCellIsIndentedThreeAndNoArrowIsDrawn) {
    // Without bars, so that any pixel or line would be an arrow.
    make({.widths = {60, 40, 0}, .treeColumn = -1, .horizontalBar = false, .verticalBar = false});
    client.add(client.add(nullptr, "a"), "a1");
    pc.listRefresh(list);
    auto calls = listCalls();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const Call &c) { return c.op == "drawPixel" || c.op == "drawLine"; }));
    std::vector<Call> rowTexts;
    // The header texts H0 and H1 go through drawText as well, so the first letter picks out the
    // rows. Both rows start at x 3: without a tree column the depth of a1 adds nothing.
    for (const Call &c : calls)
        if (c.op == "drawText" && c.args[1].text[0] == 'a') rowTexts.push_back(c);
    EXPECT_CALLS(rowTexts, {Text("a", kBlack, 3, 19), Text("a1", kBlack, 3, 35)});
}

TEST_F(TreeDrawTest, ADisabledListDrawsEveryRowUnselectedWithoutAsking) {
    make({.widths = {60, 0}});
    flat(3);
    // The client would call each row selected if it were asked, so a missing selected colour can
    // only come from the list not asking. Other state queries may still arrive, which is why the
    // loop below tests the kind of query and not an empty record.
    for (Node &n : client.nodes) n.selected = true;
    pc.listRefresh(list);
    hostControl()->flags = CTLF_DISABLE;
    client.stateCalls.clear();
    auto calls = listCalls();
    for (auto &[item, query] : client.stateCalls) EXPECT_NE(query, VESK_LIST_SELECTED);
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const Call &c) {
        return c.op == "drawBox" && c.args[1].value == kSelected;
    }));
    pc.listSetStateFunc(list, nullptr);  // no state function: not selected either
    // The list is enabled again, so that the missing state function alone keeps the rows
    // unselected in the second half.
    hostControl()->flags = 0;
    calls = listCalls();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const Call &c) {
        return c.op == "drawBox" && c.args[1].value == kSelected;
    }));
}

TEST_F(TreeDrawTest, AListWithoutColumnsDrawsTheFillerAndTheBarsOrTheirLines) {
    // Hot area 199 x 99 at (11, 11).
    for (bool bars : {true, false}) {
        SCOPED_TRACE(bars);
        // A new panel has a new name, so the expected boxes take it from the host and don't spell
        // out "panel 1".
        freshPanel();
        make({.widths = {0}, .horizontalBar = bars, .verticalBar = bars, .width = 200, .height = 100});
        std::vector<Call> expected;
        if (bars) {
            expected = {On(host.nameOf(panel), Box(kHeader, 11, 11, 183, 17)), On(host.nameOf(panel), Box(kBlack, 11, 28, 183, 1)),
                        On(host.nameOf(panel), Box(kRow, 11, 29, 183, 65))};
            append(expected, barLike(kVertical, 1, 1));  // as created: no refresh yet
            append(expected, barLike(kHorizontal, 0, 183));
        } else {
            // Without bars nothing is taken off for them: the filler is 200 wide and its body 99 -
            // 18 = 81 high, from y 29 to 109. The two lines lie inside that area and would be
            // covered if they were drawn before the filler.
            expected = {On(host.nameOf(panel), Box(kHeader, 11, 11, 200, 17)), On(host.nameOf(panel), Box(kBlack, 11, 28, 200, 1)),
                        On(host.nameOf(panel), Box(kRow, 11, 29, 200, 81)),
                        On(host.nameOf(panel), Box(kBarLine, 11, 93, 200, 1)),    // in place of the vertical bar
                        On(host.nameOf(panel), Box(kBarLine, 193, 11, 1, 100))};  // in place of the horizontal bar
        }
        EXPECT_CALL_LIST(listCalls(), expected);
        // A press finds no column.
        EXPECT_EQ(press(20, rowY(0)), list);
        EXPECT_TRUE(client.selects.empty() && client.clicks.empty());
        freshPanel();
    }
}

TEST_F(TreeDrawTest, HorizontalScrollingCutsColumnsAtBothEnds) {
    // Drawn width 183. Each column: raster width, blit x, phase-0 x (minus the left cut).
    struct Column {
        // width is what remains of the column inside the view. phase0X is where the whole cell
        // would start within that raster, so it is 0 or the negative left cut.
        int width, blitX, phase0X;
        bool operator==(const Column &) const = default;
    };
    struct Case {
        std::vector<int> widths;
        int scrollX;
        std::vector<Column> columns;
    };
    const Case cases[] = {
        {{60, 40, 0}, 0, {{60, 11, 0}, {40, 71, 0}}},
        {{60, 40, 0}, 20, {{40, 11, -20}, {40, 51, 0}}},
        {{60, 40, 0}, 60, {{40, 11, 0}}},        // column 0 ends at the view's edge: nothing left of it
        {{60, 40, 0}, 70, {{30, 11, -10}}},
        {{150, 100, 0}, 0, {{150, 11, 0}, {33, 161, 0}}},  // cut on the right
        {{100, 83, 50, 0}, 0, {{100, 11, 0}, {83, 111, 0}}},  // column 2 starts at the edge
        {{100, 84, 50, 0}, 0, {{100, 11, 0}, {83, 111, 0}}},
    };
    // With widths 60 and 40 scrolled by 20, column 0 keeps 60 - 20 = 40 pixels at the view's edge
    // x 11 and its cell starts at -20; column 1 follows at 11 + 40 = 51. A column with no visible
    // pixel gets neither a raster nor a call to the client.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scrollX);
        client = Client{};
        make({.widths = c.widths, .width = 200, .height = 100});
        flat(1);
        pc.listRefresh(list);
        scrollColumnsTo(c.scrollX);
        client.cellCalls.clear();
        auto calls = listCalls();
        std::vector<int> rasterWidths, blitX;
        for (const Call &k : calls) {
            // The bars create and blit rasters too, so the drawn height of 83 is used to pick out
            // those of the columns.
            if (k.op == "rasterCreate" && k.args[1].value == 83) rasterWidths.push_back(static_cast<int>(k.args[0].value));
            if (k.op == "blitPanel" && k.args[7].value == 83) blitX.push_back(static_cast<int>(k.args[4].value));
        }
        std::vector<int> phase0;
        // The header is painted once in each drawn column, so its paint calls give exactly one x
        // per column, in drawing order.
        for (const CellCall &k : client.cellCalls)
            if (k.phase == VESK_LIST_CELL_PAINT && !k.item) phase0.push_back(k.x);
        std::vector<Column> got;
        // The three records are joined by index up to the shortest one. A column that lacks its
        // raster, its blit or its paint call makes the result too short and fails the comparison.
        for (size_t i = 0; i < rasterWidths.size() && i < blitX.size() && i < phase0.size(); ++i)
            got.push_back({rasterWidths[i], blitX[i], phase0[i]});
        EXPECT_EQ(got, c.columns);
        freshPanel();
    }
}

TEST_F(TreeDrawTest, SlotsOutsideTheRowsDrawAsEmptySlots) {
    // Five slots; rows r0..r2. Which row each slot shows (by its text), "" for empty.
    struct Case {
        int topRow;
        std::vector<std::string> slots;
    };
    const Case cases[] = {
        {0, {"r0", "r1", "r2", "", ""}},
        {2, {"r2", "", "", "", ""}},
        {-2, {"", "", "r0", "r1", "r2"}},
        {3, {"", "", "", "", ""}},
        {INT_MAX, {"", "", "", "", ""}},
        {INT_MIN, {"", "", "", "", ""}},
        {INT_MAX - 1, {"", "", "", "", ""}},
    };
    make({.widths = {60, 0}, .width = 200, .height = 100});
    flat(3);
    pc.listRefresh(list);
    // The top row is used as given: at -2 the slots stand for rows -2 to 2, so r0 appears in the
    // third. With INT_MAX - 1 adding the slot number passes INT_MAX from slot 2 on, and such a sum
    // must not wrap round to a real row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.topRow);
        pc.listScrollToRow(list, c.topRow);
        auto calls = listCalls();
        // Slots start out as "" and are filled from the texts. A row's text is one pixel below the
        // top of its slot, so y 19, 35 and 51 give slots 0, 1 and 2; the header's text at y 2 is
        // left out by the bound 18.
        std::vector<std::string> slots(5);
        for (const Call &k : calls)
            if (k.op == "drawText" && k.args[4].value > 18) slots[(k.args[4].value - 19) / 16] = k.args[1].text;
        EXPECT_EQ(slots, c.slots);
        // Every slot is shaded; only the slots showing rows get a separator.
        int shaded = 0, separators = 0;
        for (const Call &k : calls) {
            // A first argument that is still a handle means a box on the panel, which is the
            // filler or a bar. Only the boxes inside the column's raster are counted.
            if (k.op != "drawBox" || k.args[0].kind == hostsim::Arg::Handle) continue;
            if (k.args[1].value == kRow && k.args[5].value == 16) ++shaded;
            // The height is needed here because the header's fill has the same colour as a
            // separator.
            if (k.args[1].value == kRowLine && k.args[5].value == 1) ++separators;
        }
        EXPECT_EQ(shaded, 5);
        EXPECT_EQ(separators, static_cast<int>(std::count_if(c.slots.begin(), c.slots.end(), [](auto &s) { return !s.empty(); })));
    }
}

TEST_F(TreeDrawTest, DropIndicatorUnderTheTargetRowByPosition) {
    // Target r1 (slot 1, y 34) at depth 1: indent 18 in the tree column, 3 elsewhere.
    struct Case {
        int treeColumn, position;
        std::vector<Call> indicators;  // in raster order: column 0, then column 1
    };
    // The bar is 2 high, at the row's top (34) for before and on its last two lines (34 + 16 - 2 =
    // 48) for after and into. Into starts 10 further right, and the bar runs to the column's end:
    // 60 - 28 = 32. It appears in the tree column alone, or in every column when there is none.
    const Case cases[] = {
        {0, VESK_LIST_DROP_INTO, {Box(kDrop, 28, 48, 32, 2)}},
        {0, VESK_LIST_DROP_AFTER, {Box(kDrop, 18, 48, 42, 2)}},
        {0, VESK_LIST_DROP_BEFORE, {Box(kDrop, 18, 34, 42, 2)}},
        {0, VESK_LIST_DROP_NONE, {}},
        {1, VESK_LIST_DROP_BEFORE, {Box(kDrop, 18, 34, 22, 2)}},
        {-1, VESK_LIST_DROP_INTO, {Box(kDrop, 13, 48, 47, 2), Box(kDrop, 13, 48, 27, 2)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        client = Client{};
        make({.widths = {60, 40, 0}, .treeColumn = c.treeColumn, .width = 200, .height = 100});
        flat(3);
        pc.listRefresh(list);
        // r0 dragged onto r1, where the drop function takes r1 at the case's position.
        static int position;
        position = c.position;
        pc.listSetDropFunc(list, [](VeskTreeList *, void *ud, void *, void *, int *p, int) -> void * {
            *p = position;
            return Client::of(ud).find("r1");
        });
        // From the first row to the second is 16 pixels, enough to turn the press into a drag. The
        // same move stores r1 and the position that the redraw then shows.
        press(50, rowY(0));
        move(50, rowY(1));
        auto calls = listCalls();
        std::vector<Call> indicators;
        for (const Call &k : calls)
            if (k.op == "drawBox" && k.args[1].value == kDrop) indicators.push_back(k);
        EXPECT_CALL_LIST(indicators, c.indicators);
        // The function is taken away first, so the release has none to call and the rows stay as
        // they are. What is checked after it is only that the indicator has gone.
        pc.listSetDropFunc(list, nullptr);
        releaseAt(50, rowY(1));  // only while dragging
        calls = listCalls();
        // rasterDestroy has a single argument, so the count is tested before argument 1 is read.
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const Call &k) { return k.args.size() > 1 && k.args[1].value == kDrop; }));
        freshPanel();
    }
}

TEST_F(TreeDrawTest, DrawReadsTheHotAreaAndFlagsBeforeTheTextHeight) {
    make({.widths = {60, 0}});
    flat(1);
    pc.listRefresh(list);
    host.log().clear();
    pc.listRedraw(list);
    auto reads = host.log().only({"ctlGet", "dispMetrics"});
    // The check has to stop the test here: resize(6) on a shorter list would fill it up with empty
    // calls and hide the real reason for the failure.
    ASSERT_GE(reads.size(), 6u);
    reads.resize(6);
    const std::string c = host.nameOf(listControl());
    EXPECT_CALLS(reads, {CtlGet(c, 5), CtlGet(c, 6), CtlGet(c, 7), CtlGet(c, 8), CtlGet(c, 12),
                         {"dispMetrics", {}, {}}});
}

TEST_F(TreeDrawTest, OnlyTheBarsReceiveTheDrawMode) {
    make({.widths = {60, 40, 0}, .width = 200, .height = 100});
    flat(2);
    pc.listRefresh(list);
    // Two rows make the vertical maximum 1; the span 3 and the horizontal values come from the
    // same geometry as in the first drawing test.
    auto barsIn = [&](int mode) {
        std::vector<Call> calls = barLike(kVertical, 1, 3, mode);
        append(calls, barLike(kHorizontal, 100, 183, mode));
        return calls;
    };
    auto refreshed = drawn([&] { vesk::listDraw(listControl(), list, DR_REFRESH); });
    const size_t barCalls = barsIn(DR_REFRESH).size();
    ASSERT_GT(refreshed.size(), barCalls);
    // The bars are painted last, so cutting their number of calls off the end leaves the header,
    // rows and filler. The assertion above keeps that cut inside the list.
    std::vector<Call> ownPainting(refreshed.begin(), refreshed.end() - static_cast<long>(barCalls));
    // The list's own painting has to be identical in each mode, and only the tail may differ. The
    // braces around DR_ERASE turn it into an int, so that the initializer list has one element
    // type.
    for (int mode : {int{DR_ERASE}, 1, 2}) {
        SCOPED_TRACE(mode);
        std::vector<Call> expected = ownPainting;
        append(expected, barsIn(mode));
        EXPECT_CALL_LIST(drawn([&] { vesk::listDraw(listControl(), list, mode); }), expected);
    }
}

TEST_F(TreeDrawTest, ALeftCutShiftsEveryCellPlaceButTheTextsOfTheRows) {
    // Columns 60 and 40 scrolled by 20: column 0 shows 40 pixels, cut 20 on the left.
    // The client's indent is 5 everywhere; the header answers a text or a check mark.
    for (bool headerCheck : {false, true}) {
        SCOPED_TRACE(headerCheck);
        client = Client{};
        make({.widths = {60, 40, 0}, .width = 200, .height = 100});
        client.add(client.add(nullptr, "a"), "a1");
        pc.listRefresh(list);
        scrollColumnsTo(20);
        // The header is the call without an item. A text is answered as a pointer cast to
        // intptr_t, and for a row it points into the node's own name, so the node has to live
        // until the drawing is done.
        client.cellAnswer = [&](const CellCall &c) -> intptr_t {
            if (c.phase == VESK_LIST_CELL_INDENT) return 5;
            if (c.phase != VESK_LIST_CELL_TEXT) return 0;
            if (!c.item) return headerCheck ? VESK_LIST_CELL_CHECK : reinterpret_cast<intptr_t>("H");
            return reinterpret_cast<intptr_t>(nodeOf(c.item)->name.c_str());
        };
        client.cellCalls.clear();
        auto calls = listCalls();
        void *a = client.find("a"), *a1 = client.find("a1");
        std::vector<CellCall> column0;
        for (const CellCall &c : client.cellCalls)
            if (c.column == 0) column0.push_back(c);
        EXPECT_EQ(column0, (std::vector<CellCall>{
                               {nullptr, 0, 0, -20, 0, 60, 18}, {nullptr, 0, 1, -17, 0, 60, 18},
                               {nullptr, 0, 2, 0, 0, 5, 16}, {nullptr, 0, 3, 0, 0, 60, 18},
                               {a, 0, 0, -20, 0, 60, 18}, {a, 0, 1, -2, 18, 60, 18},
                               {a, 0, 2, 3, 18, 60, 16}, {a, 0, 3, 3, 18, 60, 18},
                               {a1, 0, 0, -20, 0, 60, 18}, {a1, 0, 1, 8, 34, 60, 18},
                               {a1, 0, 2, 13, 34, 60, 16}, {a1, 0, 3, 13, 34, 60, 18}}));

        // The header's check mark sits at the cell's left edge, its text after the indent.
        std::vector<Call> expected = {{"rasterCreate", {I(40), I(83), I(0)}, {}},
                                      Box(kHeader, 0, 0, 40, 17), Box(kBlack, 0, 17, 40, 1)};
        // The header's content starts at 3 - 20 = -17. The check mark is drawn there, while the
        // text also gets the client's indent: -17 + 5 = -12.
        append(expected, headerCheck ? check(-17, 2) : std::vector<Call>{Text("H", kBlack, -12, 2)});
        append(expected, {Box(kHeaderLine, 39, 0, 1, 18), Box(kRow, 0, 18, 40, 16)});
        // The expander moves with the cut, 10 - 20 = -10, but not with the client's indent. The
        // text of a gets both: 18 + 5 - 20 = 3, and a1 is again 10 further right at 13.
        append(expected, expander(-10, 26, false));
        append(expected, {Text("a", kBlack, 3, 19), Box(kRowLine, 0, 33, 40, 1),
                          Box(kRow, 0, 34, 40, 16), Text("a1", kBlack, 13, 35), Box(kRowLine, 0, 49, 40, 1),
                          Box(kRow, 0, 50, 40, 16), Box(kRow, 0, 66, 40, 16), Box(kRow, 0, 82, 40, 16),
                          {"blitPanel", {AnyArg(), I(0), I(0), H(host.nameOf(panel)), I(11), I(11), I(40), I(83)}, {}},
                          {"rasterDestroy", {AnyArg()}, {}}});
        ASSERT_GE(calls.size(), expected.size());
        EXPECT_CALL_LIST(std::vector<Call>(calls.begin(), calls.begin() + static_cast<long>(expected.size())), expected);
        freshPanel();
    }
}

TEST_F(TreeDrawTest, TheFillerStartsAtTheBarsMaximumOrTheSumOfTheWidths) {
    // Drawn width 183 with a vertical bar, 200 without; hot x 11. The bar's maximum is the
    // sum of the widths, unless a width once took it below its minimum, 0: column 1 at
    // -100 keeps it at 0 (not -40), and back at 40 it is 140.
    struct Case {
        bool bars;
        int width1, scrollX;
        bool clamped;
        int fillerX, fillerWidth;  // 0 width: no filler
    };
    const Case cases[] = {
        {true, 40, 0, false, 111, 83},
        {true, 90, 0, false, 161, 33},
        {true, 90, 30, false, 131, 63},
        {true, 123, 0, false, 0, 0},  // ends at the view's right edge
        {true, 40, 0, true, 151, 43},  // the bar's maximum, not the widths
        {false, 40, 0, false, 111, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bars << " " << c.width1 << " " << c.scrollX << " " << c.clamped);
        freshPanel();
        make({.widths = {60, c.width1, 0}, .horizontalBar = c.bars, .verticalBar = c.bars, .width = 200, .height = 100});
        if (c.scrollX) scrollColumnsTo(c.scrollX);
        if (c.clamped) {
            // The maximum is moved by the change of the width and not summed up anew. From 100 the
            // first call would give 100 - 140 = -40, which is held at 0; the second adds 140 and
            // leaves 140, so the filler starts at 11 + 140 = 151 and is 183 - 140 = 43 wide.
            pc.listSetColumnWidth(list, 1, -100);
            pc.listSetColumnWidth(list, 1, 40);
        }
        // A horizontal bar takes 16 of the 99 pixels of the hot area, and the filler's body loses
        // the header's 18 from what is left.
        const int drawnHeight = c.bars ? 83 : 99;
        std::vector<Call> filler;
        // Boxes in the columns' rasters are left out by their target, and the lines that stand in
        // for missing bars by their colour. What remains on the panel is the filler's three boxes,
        // or nothing when the columns reach the right edge.
        for (const Call &k : listCalls())
            if (k.op == "drawBox" && k.args[0].kind == hostsim::Arg::Handle && k.args[0].text == host.nameOf(panel) &&
                k.args[1].value != kBarLine)
                filler.push_back(k);
        std::vector<Call> expected;
        if (c.fillerWidth)
            expected = {On(host.nameOf(panel), Box(kHeader, c.fillerX, 11, c.fillerWidth, 17)),
                        On(host.nameOf(panel), Box(kBlack, c.fillerX, 28, c.fillerWidth, 1)),
                        On(host.nameOf(panel), Box(kRow, c.fillerX, 29, c.fillerWidth, drawnHeight - 18))};
        EXPECT_CALL_LIST(filler, expected);
    }
}

}  // namespace
