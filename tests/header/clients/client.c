/* A C89 client whose own names are those the module's must not take. */
#include "vesk_panels.h"

/* Shares the module's unprefixed name, so a header that declared ScrollBar itself would stop this
   from compiling. */
struct ScrollBar {
    int position;
};
typedef struct TreeList {
    int rows;
} TreeList;
enum ClientGlyph { ARROW_UP = 7, ICON_CHECK = 9, LIST_SELECTED = 3 };
/* A type name where the module has a constant, so an unprefixed macro or enumerator of this name
   would clash. */
typedef int LIST_CELL_CHECK;

/* The tables keep their slot counts. */
typedef char RasterSlots[sizeof(VeskRasterDraw) == 14 * sizeof(void *) ? 1 : -1];
/* A different member count makes the array size -1, which the compiler rejects. C89 has no static
   assertion. */
typedef char PanelDrawSlots[sizeof(VeskPanelDraw) == 15 * sizeof(void *) ? 1 : -1];
typedef char ControlSlots[sizeof(VeskPanelControls) == 45 * sizeof(void *) ? 1 : -1];
typedef char ToolSlots[sizeof(VeskPanelTools) == 20 * sizeof(void *) ? 1 : -1];
typedef char ProgressSlots[sizeof(VeskPanelProgress) == 31 * sizeof(void *) ? 1 : -1];

/* Assigned without a cast below, so signature and calling convention must match the callback type. */
static intptr_t VESK_CALL cell(VeskTreeList *list, void *userData, void *item, int column,
                               void *raster, int phase, int x, int y, int width, int height) {
    (void)list, (void)userData, (void)item, (void)column, (void)raster;
    (void)x, (void)y, (void)width, (void)height;
    return phase == VESK_LIST_CELL_TEXT ? VESK_LIST_CELL_CHECK : 0;
}

int clientSetUp(const VeskPanelControls *controls, VeskTreeList *list, struct ScrollBar *own) {
    TreeList mine;
    mine.rows = own->position + ARROW_UP + ICON_CHECK + LIST_SELECTED;
    controls->listSetCellDrawFunc(list, cell);
    return mine.rows + VESK_ICON_CHECK + VESK_ARROW_UP;
}
