// Rows with a selection: ListBoxControl (one column of names), MultiListBoxControl (up to
// eight columns) and TreeControl (every node, indented by depth, its value the selected
// node). Items are asked from the client's callbacks, with the control's user data, at
// every draw and press, so the list follows the client's data.
//
// The scroll column on the right: a press on its upper or lower square scrolls by one
// row, on the rest of it by a page, towards the press. A press on a row selects it and
// fires the event; below the last item it does nothing.
#include <algorithm>

#include "hostsim/font.h"
#include "hostsim/own_kinds.h"
#include "hostsim/own_look.h"

namespace hostsim {
namespace {

constexpr int kMaxColumns = 8;
constexpr int kTreeIndent = 12;
constexpr int kMaxTreeDepth = 64;  // a client's cyclic tree must not run forever
// The depth limit alone does not bound a tree that branches: two children under every node would
// give over 10^19 rows in 64 levels.
constexpr int kMaxTreeRows = 10000;

// One line as drawn, built afresh for each draw and press. The indent is in pixels.
struct Row {
    std::vector<std::string> cells;
    int indent = 0;
    void *node = nullptr;  // the tree's
};

// The drawing, scrolling and hit testing shared by the list boxes and the tree. A subclass turns
// the client's data into rows and keeps the selection; this class keeps only the scroll position
// and the row geometry. Draw and press use the same rectangles, so a press lands on the row that
// is seen there.
class Rows : public OwnControl {
public:
    void draw(const OwnPaint &p) const override {
        look::well(p.canvas, p.hot, p.ghosted ? look::style().info : look::style().edit);
        // The whole list is asked for, though only the rows from top_ on are drawn.
        std::vector<Row> rows = this->rows(p.userData);
        std::vector<int> widths = columns(p.userData);
        Rect body = rowsArea(p.hot);
        for (int k = 0; k < visible_; ++k) {
            int index = top_ + k;
            if (index >= static_cast<int>(rows.size())) break;
            Rect r{body.x, body.y + k * rowH_, body.w, rowH_};
            bool selected = isSelected(index, rows[index]);
            if (selected) p.canvas.box(look::style().selection, r.x, r.y, r.w, r.h);
            Rgb colour = p.ghosted ? look::style().ghostText : selected ? look::style().selectionText : look::style().text;
            int x = r.x + rows[index].indent;
            for (size_t c = 0; c < rows[index].cells.size(); ++c) {
                // A cell without a column width takes the rest of its row. Otherwise the row's
                // right edge cuts it: with 100 pixels and two columns of 60, the second gets 40.
                int w = c < widths.size() ? widths[c] : r.x + r.w - x;
                look::textIn(p.canvas, {x, r.y, std::min(w, r.x + r.w - x), r.h}, rows[index].cells[c], colour,
                             p.textHeight);
                x += w;
            }
        }
        Rect bar = scrollColumn(p.hot);
        look::well(p.canvas, bar, look::style().info);
        Rect up = square(bar, true), down = square(bar, false);
        look::face(p.canvas, up, false);
        look::face(p.canvas, down, false);
        Rgb mark = p.ghosted ? look::style().ghostText : look::style().mark;
        look::arrowUp(p.canvas, up.x + up.w / 2, up.y + up.h / 2, mark);
        look::arrowDown(p.canvas, down.x + down.w / 2, down.y + down.h / 2, mark);
    }

    void press(OwnHost &host, Rect hot, int x, int y) override {
        // Asked again rather than kept from the last draw, so the index below is checked against
        // the client's present count.
        std::vector<Row> rows = this->rows(host.userData());
        int count = static_cast<int>(rows.size());
        Rect bar = scrollColumn(hot);
        if (bar.contains(x, y)) {
            // The end squares are tested first; what is left of the column pages up in its upper
            // half and down in its lower.
            int step = square(bar, true).contains(x, y) ? -1 : square(bar, false).contains(x, y) ? 1
                     : y < bar.y + bar.h / 2                ? -visible_
                                                            : visible_;
            // With 20 items and 6 visible, a page down from 10 aims at 16 and stops at 14. The
            // inner max keeps the upper limit from going below 0 when the items all fit. Scrolling
            // leaves the value alone, so no event is fired.
            top_ = std::clamp(top_ + step, 0, std::max(count - visible_, 0));
            return;
        }
        Rect body = rowsArea(hot);
        if (!body.contains(x, y)) return;
        // The test above keeps y - body.y from being negative. With rows 14 high and top_ at 5, a
        // press 30 pixels down is row 2, item 7.
        int index = top_ + (y - body.y) / rowH_;
        if (index >= count) return;
        // The selection is set before the event, so value() already answers the new row. Pressing
        // the selected row again fires too.
        select(index, rows[index]);
        host.changed();
    }

protected:
    // At least one row is shown whatever the description says. Each row is the text height plus 2,
    // with 4 more for the margins: 6 rows of 12 pixel text make 88.
    Rows(int width, int visible, int top, int th)
        : OwnControl(width, std::max(visible, 1) * (th + 2) + 4), visible_(std::max(visible, 1)),
          top_(std::max(top, 0)), rowH_(th + 2) {}

    virtual std::vector<Row> rows(void *userData) const = 0;
    virtual std::vector<int> columns(void *) const { return {}; }
    virtual bool isSelected(int index, const Row &row) const = 0;
    virtual void select(int index, const Row &row) = 0;

private:
    Rect scrollColumn(Rect hot) const { return {hot.x + hot.w - look::kScrollZone, hot.y, look::kScrollZone, hot.h}; }
    // Ends one pixel short of the scroll column.
    Rect rowsArea(Rect hot) const { return {hot.x + 2, hot.y + 2, hot.w - look::kScrollZone - 3, hot.h - 4}; }
    Rect square(Rect bar, bool upper) const {
        return {bar.x, upper ? bar.y : bar.y + bar.h - bar.w, bar.w, bar.w};
    }

    int visible_, top_, rowH_;
};

// The value is a row's index, not its item, so the selection stays at its place when the client's
// items move.
class ListBox : public Rows {
public:
    ListBox(const OwnDescription &d, bool multi, int th)
        : Rows(d.width, d.visible, d.top, th), source_(d.source), multi_(multi) {}

    OwnValue value() const override { return OwnValue::integer(selected_); }
    void setValue(const OwnValue &v) override { selected_ = v.i[0]; }

private:
    std::vector<Row> rows(void *data) const override {
        std::vector<Row> out;
        int n = source_.count ? source_.count(data) : 0;
        // No usable column widths give 0 here; the loop below still asks for one cell a row.
        int columns = multi_ ? static_cast<int>(this->columns(data).size()) : 1;
        for (int k = 0; k < n; ++k) {
            Row row;
            for (int c = 0; c < std::max(columns, 1); ++c) {
                const char *text = multi_ ? (source_.cell ? source_.cell(data, k, c) : nullptr)
                                          : (source_.name ? source_.name(data, k) : nullptr);
                // A null text becomes an empty cell, so later rows keep their index. The text is
                // copied at once, before the callback is called again.
                row.cells.push_back(text ? text : "");
            }
            out.push_back(std::move(row));
        }
        return out;
    }
    std::vector<int> columns(void *data) const override {
        std::vector<int> out;
        for (int c = 0; multi_ && source_.columnWidth && c < kMaxColumns; ++c) {
            int w = source_.columnWidth(data, c);
            // The first width of 0 or less ends the columns: 80, 40, 0 makes two.
            if (w <= 0) break;
            out.push_back(w);
        }
        return out;
    }
    bool isSelected(int index, const Row &) const override { return index == selected_; }
    void select(int index, const Row &) override { selected_ = index; }

    ItemSource source_;
    bool multi_;
    // No row has index -1, so nothing is selected at first.
    int selected_ = -1;
};

class Tree : public Rows {
public:
    // The height is turned into whole rows, rounded down: 100 with 12 pixel text gives 96 / 14 = 6
    // rows, and the control becomes 88 high.
    Tree(const OwnDescription &d, int th) : Rows(d.width, std::max((d.height - 4) / (th + 2), 1), 0, th), source_(d.source) {}

    OwnValue value() const override { return OwnValue::pointer(selected_); }
    void setValue(const OwnValue &v) override { selected_ = v.p; }

private:
    std::vector<Row> rows(void *data) const override {
        std::vector<Row> out;
        // walk() calls both without a test of its own; only the name callback may be missing.
        if (source_.treeCount && source_.treeChild) walk(data, nullptr, 0, out);
        return out;
    }
    // The root is the null node.
    void walk(void *data, void *node, int depth, std::vector<Row> &out) const {
        if (depth >= kMaxTreeDepth) return;
        int n = source_.treeCount(data, node);
        // The row limit is tested at every level, so once it is reached the whole walk unwinds.
        for (int k = 0; k < n && static_cast<int>(out.size()) < kMaxTreeRows; ++k) {
            void *child = source_.treeChild(data, node, k);
            int flags = 0;
            const char *name = source_.treeName ? source_.treeName(data, child, &flags) : nullptr;
            // A node goes in before its children, which puts them right below it, 12 pixels
            // further in for each level.
            out.push_back({{name ? name : ""}, depth * kTreeIndent, child});
            walk(data, child, depth + 1, out);
        }
    }
    // Null means no selection, so it must not match a row whose node is null.
    bool isSelected(int, const Row &row) const override { return selected_ && row.node == selected_; }
    void select(int, const Row &row) override { selected_ = row.node; }

    ItemSource source_;
    void *selected_ = nullptr;
};

}  // namespace

std::unique_ptr<OwnControl> makeListBox(const OwnDescription &d, bool multi, int th) {
    return std::make_unique<ListBox>(d, multi, th);
}
std::unique_ptr<OwnControl> makeTree(const OwnDescription &d, int th) { return std::make_unique<Tree>(d, th); }

}  // namespace hostsim
