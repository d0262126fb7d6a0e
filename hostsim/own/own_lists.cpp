// Rows with a selection: ListBoxControl (one column of names), MultiListBoxControl (up to
// kMultiListMaxColumns columns under a header row of their titles) and TreeControl (the
// nodes shown, indented by depth, its value the selected node). Items are asked from the
// client's callbacks, with the control's user data, at every draw and press, so the list
// follows the client's data; a list asks only for the rows it shows.
//
// List boxes and multi-lists show nothing until the client has set their user data: the
// host finishes setting them up on that set. They start at their first item.
//
// The scroll column on the right: a press on its upper or lower square scrolls by one
// row, on the rest of it by a page, towards the press. A press on a row selects it and
// fires the event; below the last item it does nothing.
//
// The tree: the info callback reports a node's flags (asked with 0) and stores the flags
// handed to it; an expanded node shows its children. A node with children has an expander
// left of its name: a press on it hands the node its flags with the expanded bit
// toggled. With a move callback, a node pressed and dragged onto another row moves: onto
// a row's upper half it goes before that row, onto its lower half it becomes that row's
// last child, below the last row the root's last child.
#include <algorithm>
#include <set>
#include <utility>

#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

constexpr int kTreeIndent = 12;
constexpr int kExpander = 9;          // the expander's square, left of the name
constexpr int kMaxTreeDepth = 64;     // a client's cyclic tree must not run forever
constexpr int kMaxTreeRows = 10000;
// No display is larger: keeps the hot area, and every sum of its coordinates, in range
// whatever width, number of rows or column widths a client asks for.
constexpr int kMaxSide = 2048;
constexpr int kMinWidth = look::kScrollZone + 8;

struct Row {
    std::vector<std::string> cells;
    int indent = 0;
    // The tree's.
    void *node = nullptr;
    void *parent = nullptr;
    int place = 0;  // among the parent's children
    int flags = 0;
    bool hasChildren = false;
};

// The rows from first on, at most n of them, and how many rows there are in all.
struct Slice {
    std::vector<Row> rows;
    int total = 0;
};

class Rows : public OwnControl {
public:
    void draw(const OwnPaint &p) const override {
        look::well(p.canvas, p.hot, p.ghosted ? look::style().info : look::style().edit);
        drawScrollColumn(p);
        if (unfinished()) return;
        Rect body = rowsArea(p.hot);
        Slice s = slice(p.userData);
        std::vector<int> widths = columns(p.userData);
        if (header_) drawHeader(p, headerArea(p.hot), widths);
        for (int k = 0; k < static_cast<int>(s.rows.size()); ++k) {
            const Row &row = s.rows[k];
            Rect r{body.x, body.y + k * rowH_, body.w, rowH_};
            bool selected = isSelected(row, first(s.total) + k);
            if (selected) p.canvas.box(look::style().selection, r.x, r.y, r.w, r.h);
            Rgb colour = p.ghosted ? look::style().ghostText : selected ? look::style().selectionText : look::style().text;
            drawRow(p, r, row, first(s.total) + k, widths, colour);
        }
    }

    void press(OwnHost &host, Rect hot, int x, int y) override {
        if (unfinished()) return;
        Rect bar = scrollColumn(hot);
        if (bar.contains(x, y)) {
            int total = slice(host.userData()).total;
            int step = square(bar, true).contains(x, y) ? -1 : square(bar, false).contains(x, y) ? 1
                     : y < bar.y + bar.h / 2                ? -visible_
                                                            : visible_;
            top_ = std::clamp(first(total) + step, 0, std::max(total - visible_, 0));
            return;
        }
        Rect body = rowsArea(hot);
        if (!body.contains(x, y)) return;
        Slice s = slice(host.userData());
        int k = (y - body.y) / rowH_;
        if (k >= static_cast<int>(s.rows.size())) return;
        pressedRow(host, hot, x, y, s.rows[k], first(s.total) + k);
    }

protected:
    Rows(int width, int visible, int th, bool header)
        : OwnControl(0, 0), visible_(std::clamp(visible, 1, (kMaxSide - 4) / (th + 2) - 1)), rowH_(th + 2),
          header_(header) {
        resize(std::clamp(width, kMinWidth, kMaxSide), (visible_ + (header ? 1 : 0)) * rowH_ + 4);
    }

    // Rows [first, first + n) of all the rows, and their number (or, for the tree, at
    // least first + 2n: enough to scroll a page on).
    virtual Slice rows(void *userData, int first, int n) const = 0;
    virtual std::vector<int> columns(void *) const { return {}; }
    virtual std::vector<std::string> titles(void *, int) const { return {}; }
    virtual bool isSelected(const Row &row, int index) const = 0;
    virtual void select(const Row &row, int index) = 0;

    // A press on a shown row: it selects the row and fires the event.
    virtual void pressedRow(OwnHost &host, Rect, int, int, const Row &row, int index) {
        select(row, index);
        host.changed();
    }
    virtual void drawRow(const OwnPaint &p, Rect r, const Row &row, int, const std::vector<int> &widths,
                         Rgb colour) const {
        int x = r.x + row.indent;
        for (size_t c = 0; c < row.cells.size() && x < r.x + r.w; ++c) {
            int w = c < widths.size() ? std::min(widths[c], r.x + r.w - x) : r.x + r.w - x;
            look::textIn(p.canvas, {x, r.y, w, r.h}, row.cells[c], colour, p.textHeight);
            x += w;
        }
    }

    Slice slice(void *userData) const {
        Slice s = rows(userData, top_, visible_);
        // The client's data may have shrunk under the top row: show the last page.
        if (top_ > 0 && top_ > std::max(s.total - visible_, 0)) s = rows(userData, first(s.total), visible_);
        return s;
    }
    int first(int total) const { return std::min(top_, std::max(total - visible_, 0)); }
    int shownEnd() const { return top_ + visible_; }  // past the last row that can show
    Rect rowsArea(Rect hot) const {
        int headerH = header_ ? rowH_ : 0;
        return {hot.x + 2, hot.y + 2 + headerH, hot.w - look::kScrollZone - 3, hot.h - 4 - headerH};
    }
    int rowHeight() const { return rowH_; }

private:
    Rect headerArea(Rect hot) const { return {hot.x + 2, hot.y + 2, hot.w - look::kScrollZone - 3, rowH_}; }
    Rect scrollColumn(Rect hot) const { return {hot.x + hot.w - look::kScrollZone, hot.y, look::kScrollZone, hot.h}; }
    Rect square(Rect bar, bool upper) const {
        return {bar.x, upper ? bar.y : bar.y + bar.h - bar.w, bar.w, bar.w};
    }

    // A raised face per column with its title.
    void drawHeader(const OwnPaint &p, Rect r, const std::vector<int> &widths) const {
        std::vector<std::string> names = titles(p.userData, static_cast<int>(std::max<size_t>(widths.size(), 1)));
        int x = r.x;
        for (size_t c = 0; c < names.size() && x < r.x + r.w; ++c) {
            int w = c < widths.size() ? std::min(widths[c], r.x + r.w - x) : r.x + r.w - x;
            look::face(p.canvas, {x, r.y, w, r.h}, false);
            look::textIn(p.canvas, {x, r.y, w, r.h}, names[c], look::textColour(p.ghosted), p.textHeight);
            x += w;
        }
    }

    void drawScrollColumn(const OwnPaint &p) const {
        Rect bar = scrollColumn(p.hot);
        look::well(p.canvas, bar, look::style().info);
        Rect up = square(bar, true), down = square(bar, false);
        look::face(p.canvas, up, false);
        look::face(p.canvas, down, false);
        Rgb mark = p.ghosted ? look::style().ghostText : look::style().mark;
        look::arrowUp(p.canvas, up.x + up.w / 2, up.y + up.h / 2, mark);
        look::arrowDown(p.canvas, down.x + down.w / 2, down.y + down.h / 2, mark);
    }

    int visible_, top_ = 0, rowH_;
    bool header_;
};

class ListBox : public Rows {
public:
    ListBox(const OwnDescription &d, bool multi, int th)
        : Rows(d.width, d.visible, th, multi), source_(d.source), multi_(multi) {}

    OwnValue value() const override { return OwnValue::integer(selected_); }
    void setValue(const OwnValue &v) override { selected_ = v.i[0]; }
    void userDataSet() override { setUp_ = true; }
    bool unfinished() const override { return !setUp_; }

private:
    Slice rows(void *data, int first, int n) const override {
        Slice s;
        s.total = source_.count ? std::max(source_.count(data), 0) : 0;
        int columns = std::max(static_cast<int>(this->columns(data).size()), 1);
        for (int k = first; k < s.total && k - first < n; ++k) {
            Row row;
            for (int c = 0; c < columns; ++c) row.cells.push_back(cell(data, k, c));
            s.rows.push_back(std::move(row));
        }
        return s;
    }
    std::string cell(void *data, int item, int column) const {
        const char *text = multi_ ? (source_.cell ? source_.cell(data, item, column) : nullptr)
                                  : (source_.name ? source_.name(data, item) : nullptr);
        return text ? text : "";
    }
    std::vector<int> columns(void *data) const override {
        std::vector<int> out;
        for (int c = 0; multi_ && source_.columnWidth && c < kMultiListMaxColumns; ++c) {
            int w = source_.columnWidth(data, c);
            if (w <= 0) break;
            out.push_back(std::min(w, kMaxSide));
        }
        return out;
    }
    std::vector<std::string> titles(void *data, int columns) const override {
        std::vector<std::string> out;
        for (int c = 0; c < columns; ++c) out.push_back(cell(data, -1, c));
        return out;
    }
    bool isSelected(const Row &, int index) const override { return index == selected_; }
    void select(const Row &, int index) override { selected_ = index; }

    ItemSource source_;
    bool multi_;
    bool setUp_ = false;
    int selected_ = -1;
};

class Tree : public Rows {
public:
    Tree(const OwnDescription &d, int th)
        : Rows(d.width, (std::clamp(d.height, 0, kMaxSide) - 4) / (th + 2), th, false), source_(d.source) {}

    OwnValue value() const override { return OwnValue::pointer(selected_); }
    void setValue(const OwnValue &v) override { selected_ = v.p; }

    void drag(OwnHost &host, Rect hot, int x, int y) override {
        if (!pressed_ || !source_.treeMove) return;
        drop_ = dropAt(host.userData(), hot, x, y);
        dragging_ = dragging_ || drop_.valid;
    }

    void release(OwnHost &host, Rect hot, int x, int y) override {
        bool dragged = std::exchange(dragging_, false);
        void *node = std::exchange(pressed_, nullptr);
        drop_ = {};
        if (!dragged || !node) return;
        Drop d = dropAt(host.userData(), hot, x, y, node);
        if (!d.valid) return;
        host.nodeMoved(node, d.parent, d.index);
        source_.treeMove(host.userData(), node, d.parent, d.index);
    }

private:
    enum class Where { Before, Into, After };  // the row marked: before it, into it, after the last
    struct Drop {
        bool valid = false;
        void *parent = nullptr;
        int index = 0;
        int mark = -1;  // the row the drop is marked on
        Where where = Where::Before;
    };

    // The walk stops a page past the rows asked for: a tree asks for the nodes it shows,
    // not for all of them.
    Slice rows(void *data, int first, int n) const override {
        std::vector<Row> all;
        int rows = std::min(first + 2 * n, kMaxTreeRows);
        if (source_.treeCount && source_.treeChild) walk(data, nullptr, 0, rows, all);
        Slice s;
        s.total = static_cast<int>(all.size());
        for (int k = first; k < s.total && k - first < n; ++k) s.rows.push_back(std::move(all[k]));
        return s;
    }
    // The root is the null node; only expanded nodes are walked into.
    void walk(void *data, void *node, int depth, int rows, std::vector<Row> &out) const {
        if (depth >= kMaxTreeDepth) return;
        int n = source_.treeCount(data, node);
        for (int k = 0; k < n && static_cast<int>(out.size()) < rows; ++k) {
            Row row;
            row.node = source_.treeChild(data, node, k);
            row.parent = node;
            row.place = k;
            row.indent = depth * kTreeIndent;
            row.flags = flagsOf(data, row.node, row.cells);
            row.hasChildren = source_.treeCount(data, row.node) > 0;
            bool open = row.hasChildren && (row.flags & kTreeNodeExpanded);
            void *child = row.node;
            out.push_back(std::move(row));
            if (open) walk(data, child, depth + 1, rows, out);
        }
    }
    // The info callback asked with 0: the node's name and flags. A collapse that left no
    // flag set cannot be handed to the client (0 asks), so this host keeps it.
    int flagsOf(void *data, void *node, std::vector<std::string> &cells) const {
        int flags = 0;
        const char *name = source_.treeName ? source_.treeName(data, node, &flags) : nullptr;
        cells = {name ? name : ""};
        if (!(flags & kTreeNodeExpanded)) collapsed_.erase(node);
        return collapsed_.count(node) ? flags & ~kTreeNodeExpanded : flags;
    }

    void pressedRow(OwnHost &host, Rect hot, int x, int y, const Row &row, int index) override {
        if (row.hasChildren && expander(hot, row, y).contains(x, y)) {
            toggle(host, row);
            return;
        }
        pressed_ = row.node;  // first: the event callback may take the panel down
        Rows::pressedRow(host, hot, x, y, row, index);
    }
    void toggle(OwnHost &host, const Row &row) {
        int flags = row.flags ^ kTreeNodeExpanded;
        if (flags == 0) {
            collapsed_.insert(row.node);
            return;
        }
        collapsed_.erase(row.node);
        host.flagsHanded(row.node, flags);
        if (source_.treeName) source_.treeName(host.userData(), row.node, &flags);
    }
    // The expander of the row whose band holds y.
    Rect expander(Rect hot, const Row &row, int y) const {
        Rect body = rowsArea(hot);
        int top = body.y + (y - body.y) / rowHeight() * rowHeight();
        return {body.x + row.indent + 2, top + (rowHeight() - kExpander) / 2, kExpander, kExpander};
    }

    void drawRow(const OwnPaint &p, Rect r, const Row &row, int index, const std::vector<int> &widths,
                 Rgb colour) const override {
        int x = r.x + row.indent + 2;
        if (row.hasChildren) {
            Rect e{x, r.y + (r.h - kExpander) / 2, kExpander, kExpander};
            look::well(p.canvas, e, look::style().edit);
            Rgb mark = p.ghosted ? look::style().ghostText : look::style().mark;
            p.canvas.box(mark, e.x + 2, e.y + kExpander / 2, kExpander - 4, 1);
            if (!(row.flags & kTreeNodeExpanded)) p.canvas.box(mark, e.x + kExpander / 2, e.y + 2, 1, kExpander - 4);
        }
        Row named = row;
        named.indent += kExpander + 2;
        Rows::drawRow(p, r, named, index, widths, colour);
        if (!dragging_ || !drop_.valid || drop_.mark != index) return;
        Rgb m = look::style().focus;
        if (drop_.where != Where::After) p.canvas.box(m, r.x, r.y, r.w, 1);
        if (drop_.where != Where::Before) p.canvas.box(m, r.x, r.y + r.h - 1, r.w, 1);
    }

    // Where a node dropped at (x, y) goes; not valid onto itself, into its own subtree,
    // back to its own place, or outside the rows.
    Drop dropAt(void *data, Rect hot, int x, int y, void *node = nullptr) const {
        if (!node) node = pressed_;
        Rect body = rowsArea(hot);
        if (!body.contains(x, y)) return {};
        Slice all = rows(data, 0, shownEnd());  // a node's ancestors come before it
        int index = first(all.total) + (y - body.y) / rowHeight();
        Drop d;
        if (index >= all.total) {
            d.parent = nullptr;
            d.index = source_.treeCount(data, nullptr);
            d.mark = all.total - 1;
            d.where = Where::After;
        } else {
            const Row &target = all.rows[index];
            bool into = (y - body.y) % rowHeight() >= rowHeight() / 2;
            d.parent = into ? target.node : target.parent;
            d.index = into ? source_.treeCount(data, target.node) : target.place;
            d.mark = index;
            d.where = into ? Where::Into : Where::Before;
        }
        // Not into itself or below itself: the parent's line of ancestors must miss the node.
        for (void *up = d.parent; up; up = parentOf(all.rows, up))
            if (up == node) return {};
        const Row *from = rowOf(all.rows, node);
        if (!from) return {};
        if (from->parent == d.parent) {
            if (from->place < d.index) --d.index;
            if (from->place == d.index) return {};
        }
        d.valid = true;
        return d;
    }
    static const Row *rowOf(const std::vector<Row> &rows, void *node) {
        for (const Row &r : rows)
            if (r.node == node) return &r;
        return nullptr;
    }
    static void *parentOf(const std::vector<Row> &rows, void *node) {
        const Row *r = rowOf(rows, node);
        return r ? r->parent : nullptr;
    }

    bool isSelected(const Row &row, int) const override { return selected_ && row.node == selected_; }
    void select(const Row &row, int) override { selected_ = row.node; }

    ItemSource source_;
    void *selected_ = nullptr;
    void *pressed_ = nullptr;  // the node pressed, which a drag moves
    bool dragging_ = false;
    Drop drop_;
    mutable std::set<void *> collapsed_;
};

}  // namespace

std::unique_ptr<OwnControl> makeListBox(const OwnDescription &d, bool multi, int th) {
    return std::make_unique<ListBox>(d, multi, th);
}
std::unique_ptr<OwnControl> makeTree(const OwnDescription &d, int th) { return std::make_unique<Tree>(d, th); }

}  // namespace hostsim
