// Painting the list, the host's draw callback.
//
//   listDraw -> for each visible column: rasterCreate -> header -> header cell
//            -> row slots (shading, expander, cell phases 0..3, separator, drop
//               indicator) -> blitPanel -> rasterDestroy
//            -> filler right of the last column -> vertical bar -> horizontal bar
//
// Each slot copies its row before the first callback: a cell-draw or state callback may
// rebuild the rows, and the slot finishes with the values it started with.
#include <cstdint>

#include "controls/tree_list.h"
#include "draw/colours.h"
#include "draw/draw_target.h"
#include "draw/markers.h"
#include "draw/glyphs/icons.h"
#include "base/shared_records.h"

namespace vesk {
namespace {

constexpr int kHeaderColour = colour::kGrey70;
constexpr int kHeaderSeparator = colour::kGrey40;
constexpr int kRowColour = colour::kGrey80;
constexpr int kSelectedColour = colour::kGreyA0;
constexpr int kRowSeparator = colour::kGrey70;
constexpr int kExpanderColour = colour::kGreyC8;
constexpr int kBarLineColour = colour::kGreyC8;
constexpr int kDropColour = colour::kPaleYellow;
constexpr int kHeaderLine = kHeaderHeight - 1;  // the black line's row, under the header colour
constexpr int kCellPad = 3;             // indent of a cell outside the tree column
constexpr int kTreeIndentExtra = 8;     // tree column: indent = step x depth + this
constexpr int kDropIntoIndent = 10;
constexpr int kDropLineHeight = 2;

// One column being painted.
struct ColumnPaint {
    VeskTreeList *list;
    LWRasterID raster;
    DrawTarget target;
    int column;
    int width;    // the column's full width
    int cut;      // pixels cut off on the left
    int visible;  // the raster's width
    int rowHeight;
    bool disabled;
};

intptr_t cell(const ColumnPaint &p, void *item, int phase, int x, int y, int width, int height) {
    VeskListCellDrawFunc f = p.list->cellDrawFunc;
    if (!f || p.list->destroyed) return 0;
    return f(p.list, p.list->userData, item, p.column, p.raster, phase, x, y, width, height);
}

// After a callback: the list was destroyed by it and is to be left alone.
bool gone(const ColumnPaint &p) { return p.list->destroyed != 0; }

void drawCellText(const ColumnPaint &p, intptr_t text, int x, int y) {
    if (text == VESK_LIST_CELL_CHECK)
        drawIcon(p.target, x, y, VESK_ICON_CHECK, colour::kBlack, colour::kBlack);
    else if (text)
        p.list->rasterFuncs->drawText(p.raster, reinterpret_cast<const char *>(text), colour::kBlack,
                                           x, y);
}

void paintHeader(const ColumnPaint &p) {
    p.target.box(kHeaderColour, 0, 0, p.visible, kHeaderLine);
    p.target.box(colour::kBlack, 0, kHeaderLine, p.visible, 1);
    if (p.list->cellDrawFunc && !cell(p, nullptr, VESK_LIST_CELL_PAINT, -p.cut, 0, p.width, kHeaderHeight)) {
        int left = kCellPad - p.cut;
        int indent = static_cast<int>(cell(p, nullptr, VESK_LIST_CELL_INDENT, left, 0, p.width, kHeaderHeight));
        intptr_t text = cell(p, nullptr, VESK_LIST_CELL_TEXT, 0, 0, indent, p.rowHeight);
        if (gone(p)) return;
        int textY = kHeaderHeight - p.rowHeight;
        drawCellText(p, text, text == VESK_LIST_CELL_CHECK ? left : indent + left, textY);
        cell(p, nullptr, VESK_LIST_CELL_AFTER, 0, 0, p.width, kHeaderHeight);
    }
    if (gone(p)) return;
    p.target.box(kHeaderSeparator, p.width - p.cut - 1, 0, 1, kHeaderHeight);
}

void paintDropIndicator(const ColumnPaint &p, const TreeRow &row, int indent, int y) {
    VeskTreeList *list = p.list;
    const ListDrag &drag = list->press.drag;
    if (list->mouse != ListMouse::Dragging || !drag.target || row.item != drag.target) return;
    if (drag.position == VESK_LIST_DROP_NONE) return;
    if (p.column != list->treeColumn && list->treeColumn != -1) return;
    int x0 = drag.position == VESK_LIST_DROP_INTO ? indent + kDropIntoIndent : indent;
    int y0 = drag.position == VESK_LIST_DROP_BEFORE ? y : y + p.rowHeight - kDropLineHeight;
    p.target.box(kDropColour, x0, y0, p.visible - x0, kDropLineHeight);
}

void paintRow(const ColumnPaint &p, TreeRow row, int y) {
    VeskTreeList *list = p.list;
    bool selected = !p.disabled && list->stateFunc && stateQuery(list, row.item, VESK_LIST_SELECTED);
    if (gone(p)) return;
    p.target.box(selected ? kSelectedColour : kRowColour, 0, y, p.visible, p.rowHeight);

    bool treeCell = p.column == list->treeColumn;
    int indent = treeCell ? kDepthStep * row.depth + kTreeIndentExtra : kCellPad;
    if (list->cellDrawFunc && !cell(p, row.item, VESK_LIST_CELL_PAINT, -p.cut, 0, p.width, kHeaderHeight)) {
        if (treeCell && row.hasChildren && list->stateFunc) {
            bool collapsed = stateQuery(list, row.item, VESK_LIST_COLLAPSED) != 0;
            if (gone(p)) return;
            drawExpander(p.target, expanderSpan(row.depth).centre - p.cut, y + p.rowHeight / 2, 1, 1, kExpanderColour, collapsed, 0);
        }
        int extra = static_cast<int>(
            cell(p, row.item, VESK_LIST_CELL_INDENT, indent - p.cut, y, p.width, kHeaderHeight));
        int x = indent + extra - p.cut;
        intptr_t text = cell(p, row.item, VESK_LIST_CELL_TEXT, x, y, p.width, p.rowHeight);
        if (gone(p)) return;
        drawCellText(p, text, x, y + 1);
        cell(p, row.item, VESK_LIST_CELL_AFTER, x, y, p.width, kHeaderHeight);
    }
    if (gone(p)) return;
    p.target.box(kRowSeparator, 0, y + p.rowHeight - 1, p.visible, 1);
    paintDropIndicator(p, row, indent, y);
}

void paintColumn(ColumnPaint &p, const ListLayout &layout) {
    paintHeader(p);
    int index = layout.topRow;
    // In 64 bits: the last slot may start just under INT_MAX.
    for (long long slotY = kHeaderHeight; slotY < layout.drawnH; slotY += p.rowHeight, ++index) {
        if (gone(p)) return;
        const int y = static_cast<int>(slotY);
        const TreeRow *row = p.list->rows.at(index);  // read afresh: the count may have changed
        if (row)
            paintRow(p, *row, y);
        else
            p.target.box(kRowColour, 0, y, p.visible, p.rowHeight);
    }
}

int widthSum(const VeskTreeList *list) {
    int sum = 0;
    for (int i = 0; i < list->columnWidths.count; ++i) sum += list->columnWidths.block[i];
    return sum;
}

// The panel right of the last column: header band, black line, empty row background.
void paintFiller(VeskTreeList *list, const ListLayout &layout) {
    int total = list->horizontalBar ? list->horizontalBar->maximum : widthSum(list);
    int extent = total - layout.scrollX;
    if (extent >= layout.drawnW) return;
    DrawTarget panel(list->panel, list->panelFuncs->drawFuncs);
    int x = layout.hotX + extent, w = layout.drawnW - extent;
    panel.box(kHeaderColour, x, layout.hotY, w, kHeaderLine);
    panel.box(colour::kBlack, x, layout.hotY + kHeaderLine, w, 1);
    panel.box(kRowColour, x, layout.hotY + kHeaderHeight, w, layout.drawnH - kHeaderHeight);
}

void paintBars(VeskTreeList *list, const ListLayout &layout, int mode) {
    DrawTarget panel(list->panel, list->panelFuncs->drawFuncs);
    if (list->verticalBar)
        scrollDraw(list->control, list->verticalBar, mode);
    else
        panel.box(kBarLineColour, layout.hotX, layout.hotY + layout.hotH - kScrollThickness, layout.hotW + 1, 1);
    if (list->horizontalBar)
        scrollDraw(list->control, list->horizontalBar, mode);
    else
        panel.box(kBarLineColour, layout.hotX + layout.hotW - kScrollThickness, layout.hotY, 1, layout.hotH + 1);
}

}  // namespace

void listDraw(LWControl *, void *object, int mode) {
    VeskTreeList *list = static_cast<VeskTreeList *>(object);
    if (!list || list->destroyed) return;
    ListCall call(list);
    int flags = 0;
    const ListLayout layout = readLayout(list, &flags);
    bool disabled = (flags & CTLF_DISABLE) != 0;
    LWRasterFuncs *rasters = list->rasterFuncs;

    int left = 0;     // the columns before this one, in list pixels
    int blitted = 0;  // the visible widths already copied to the panel
    for (int column = 0; column < list->columnWidths.count; ++column) {
        int width = columnWidth(list, column);  // a callback may have resized it
        int start = left - layout.scrollX;
        left += width;
        int end = left - layout.scrollX;
        if (end < 0) continue;
        if (start > layout.drawnW) break;
        int cut = start < 0 ? -start : 0;
        int cutRight = end > layout.drawnW ? end - layout.drawnW : 0;
        int visible = width - cut - cutRight;
        if (visible <= 0) continue;

        LWRasterID raster = rasters->create(visible, layout.drawnH, 0);
        if (!raster) {  // the host refused: nothing is drawn in this column's place
            blitted += visible;
            continue;
        }
        ColumnPaint p{list, raster, DrawTarget(raster, rasters), column, width, cut, visible,
                      layout.rowHeight, disabled};
        paintColumn(p, layout);
        if (list->destroyed) {  // by a callback: the raster is all that is left to give back
            rasters->destroy(raster);
            return;
        }
        rasters->blitPanel(raster, 0, 0, list->panel, layout.hotX + blitted, layout.hotY,
                           visible, layout.drawnH);
        rasters->destroy(raster);
        blitted += visible;
    }
    paintFiller(list, layout);
    paintBars(list, layout, mode);
}

}  // namespace vesk
