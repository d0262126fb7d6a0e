/*
 * Vesk Panels: client interface.
 *
 * Ask your global-service function for one of the five names below; the answer is a
 * constant table of plain functions that stays valid while the module is loaded:
 *
 *     const VeskPanelDraw *draw = (const VeskPanelDraw *)global(VESK_PANEL_DRAW, GFUSE_TRANSIENT);
 *     draw->drawBevelBox(panel, panelFuncs->drawFuncs, 10, 10, 80, 20, 1, 1, light, dark, fill);
 *
 * Host handles and tables are passed as untyped pointers so that this header can sit
 * beside the host SDK's own headers: pass your LWRasterID, LWPanelID, LWControl *,
 * LWRasterFuncs *, DrawFuncs * and LWPanelFuncs * as they are.
 *
 * Coordinates are panel or raster pixels, x to the right, y downward. Colours are host
 * colour values: 0x01RRGGBB, or a host palette code. Entries answer exactly 1 or 0, null
 * for a failed creation, and refuse a null object by answering 0 before any host call.
 *
 * All entries and callbacks run on the host's interface thread and must not overlap.
 */
#ifndef VESK_PANELS_H
#define VESK_PANELS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VESK_PANEL_TOOLS "Vesk_PanelTools"
#define VESK_PANEL_CONTROLS "Vesk_PanelControls"
#define VESK_PANEL_PROGRESS "Vesk_PanelProgress"
#define VESK_PANEL_DRAW "Vesk_PanelDraw"
#define VESK_RASTER_DRAW "Vesk_RasterDraw"

/* The host's global-service function. */
typedef void *(*VeskGlobalFunc)(const char *serviceName, int use);

/* ---- Glyphs ------------------------------------------------------------------------ */

/* Icons: drawn in a 14 by 14 cell whose top-left corner is (x, y), except the three
 * centred ones (14, 15, 16), which are centred on (x, y). */
enum VeskIconGlyph {
    VESK_ICON_MOVIE_CAMERA = 0,
    VESK_ICON_BONE = 1,
    VESK_ICON_CUBE = 2,
    VESK_ICON_SPOTLIGHT = 3,
    VESK_ICON_CHECK = 4,
    VESK_ICON_DOT = 5,
    VESK_ICON_SQUARE = 6,
    VESK_ICON_DOT_LATTICE = 7,
    VESK_ICON_STAR_SQUARE = 8,
    VESK_ICON_CROSS_SQUARE = 9,
    VESK_ICON_SOLID_SQUARE = 10,
    VESK_ICON_T_SQUARE = 11,
    VESK_ICON_PADLOCK = 12,
    VESK_ICON_SWIRL = 13,
    VESK_ICON_PLUS = 14,
    VESK_ICON_GRIP_HORIZONTAL = 15,
    VESK_ICON_GRIP_VERTICAL = 16,
    VESK_ICON_TWO_FRAMES = 17,
    VESK_ICON_TWO_BLOCKS = 18
};

/* Arrows, centred on (x, y). 16 is not used. */
enum VeskArrowGlyph {
    VESK_ARROW_UP = 0,
    VESK_ARROW_DOWN = 1,
    VESK_ARROW_LEFT = 2,
    VESK_ARROW_RIGHT = 3,
    VESK_ARROW_UP_NARROW = 4,
    VESK_ARROW_DOWN_NARROW = 5,
    VESK_ARROW_LEFT_NARROW = 6,
    VESK_ARROW_RIGHT_NARROW = 7,
    VESK_ARROW_DOUBLE_UP = 8,
    VESK_ARROW_DOUBLE_DOWN = 9,
    VESK_ARROW_DOUBLE_LEFT = 10,
    VESK_ARROW_DOUBLE_RIGHT = 11,
    VESK_ARROW_PAIR_VERTICAL_A = 12,
    VESK_ARROW_PAIR_HORIZONTAL_OUT = 13,
    VESK_ARROW_PAIR_VERTICAL_B = 14,
    VESK_ARROW_PAIR_HORIZONTAL_IN = 15,
    VESK_ARROW_DROP_DOWN = 17
};

enum VeskArrowStyle {
    VESK_ARROW_STYLE_SOLID = 0,
    VESK_ARROW_STYLE_OUTLINE = 1,
    VESK_ARROW_STYLE_OPEN = 2
};

/* ---- Vesk_RasterDraw and Vesk_PanelDraw -------------------------------------------- */

/* Slots 0 to 13 are the same in both tables; the first two arguments name the target:
 * a raster and its LWRasterFuncs, or a panel and its DrawFuncs. */
#define VESK_DRAW_ENTRIES                                                                   \
    int (*drawChecker)(void *target, const void *funcs, int x, int y, int width, int height, \
                       int cellWidth, int cellHeight, int colourA, int colourB, int flags);  \
    int (*drawHorzGroove)(void *target, const void *funcs, int x, int y, int length,         \
                          int thickness);                                                    \
    int (*drawVertGroove)(void *target, const void *funcs, int x, int y, int length,         \
                          int thickness);                                                    \
    int (*drawBevelFrame)(void *target, const void *funcs, int x, int y, int width,          \
                          int height, int horzBand, int vertBand, int light, int dark);      \
    int (*drawBevelBox)(void *target, const void *funcs, int x, int y, int width,            \
                        int height, int horzBand, int vertBand, int light, int dark,         \
                        int fill);                                                           \
    int (*drawOutlinedBevelBox)(void *target, const void *funcs, int x, int y, int width,    \
                                int height, int horzBand, int vertBand, int light, int dark, \
                                int fill);                                                   \
    int (*drawGradientButton)(void *target, const void *funcs, int x, int y, int width,      \
                              int height, int red, int green, int blue, int pressed);        \
    int (*drawIcon)(void *target, const void *funcs, int x, int y, int type, int mainColour, \
                    int secondColour);                                                       \
    int (*iconWidth)(int type);                                                              \
    int (*iconHeight)(int type);                                                             \
    int (*drawExpander)(void *target, const void *funcs, int x, int y, int width,            \
                        int height, int colour, int collapsed, int shape);                   \
    int (*drawArrow)(void *target, const void *funcs, int x, int y, int type, int style,     \
                     int colour);                                                            \
    int (*drawHorzGradient)(void *target, const void *funcs, int x, int y, int width,        \
                            int height, int startRed, int startGreen, int startBlue,         \
                            int endRed, int endGreen, int endBlue);                          \
    int (*drawVertGradient)(void *target, const void *funcs, int x, int y, int width,        \
                            int height, int startRed, int startGreen, int startBlue,         \
                            int endRed, int endGreen, int endBlue);

typedef struct VeskRasterDraw {
    VESK_DRAW_ENTRIES
} VeskRasterDraw;

typedef struct VeskPanelDraw {
    VESK_DRAW_ENTRIES
    /* Resize grip in the panel's bottom-right corner, lit while the mouse is within 20
     * pixels of it and hover is set. panelFuncs is your LWPanelFuncs. */
    int (*drawSizeGrip)(const void *panelFuncs, void *panel, int hover);
} VeskPanelDraw;

#undef VESK_DRAW_ENTRIES

/* ---- Vesk_PanelControls ------------------------------------------------------------ */

typedef struct VeskMenuButton VeskMenuButton;
typedef struct VeskScrollBar VeskScrollBar;
typedef struct VeskTreeList VeskTreeList;

/* Menu button: callbacks get the button and the data given to menuSetCallback (0 before). */
typedef void (*VeskMenuSelectFunc)(VeskMenuButton *button, void *data, int index);
typedef int (*VeskMenuCountFunc)(VeskMenuButton *button, void *data);
typedef const char *(*VeskMenuNameFunc)(VeskMenuButton *button, void *data, int index);

/* Scroll bar: called with the callback data and the new position after every change made
 * with the mouse. */
typedef void (*VeskScrollChangeFunc)(void *data, int position);

/* Tree list. Items are nonzero client values. As a parent, 0 is the root; as the item of
 * a cell, 0 is the header; as the item of a click, (void *)-1 is the space below the last
 * row. Every callback gets the list and its user data first.
 *
 * Callbacks may call back into the list (refresh, redraw, setters, scrolling, events):
 * the list looks its rows up afresh after every callback, and a refresh made from inside
 * a row collection replaces that collection. Destroying the list from inside one of its
 * own callbacks is an error: the list is still in use when the callback returns.
 *
 * listScrollToRow takes any index; slots outside the rows draw empty and count as the
 * space below the last row. listFirstRow answers the address of the first row's record,
 * whose first member is that row's item (void *), or null when the list has no rows or
 * has a horizontal bar whose position is not below the number of rows; the address is
 * valid until the next refresh. */
enum VeskListStateQuery { VESK_LIST_SELECTED = 0, VESK_LIST_HAS_CHILDREN = 1, VESK_LIST_COLLAPSED = 2 };
enum VeskListSelectAction {
    VESK_LIST_SELECT_ONLY = 0,
    VESK_LIST_SELECT_ADD = 1,
    VESK_LIST_DESELECT = 2,
    VESK_LIST_COLLAPSE = 3,
    VESK_LIST_EXPAND = 4,
    VESK_LIST_BATCH_END = 5
};
enum VeskListDropPosition { VESK_LIST_DROP_INTO = 0, VESK_LIST_DROP_AFTER = 1, VESK_LIST_DROP_BEFORE = 2,
                        VESK_LIST_DROP_NONE = 3 };
enum VeskListCellPhase { VESK_LIST_CELL_PAINT = 0, VESK_LIST_CELL_INDENT = 1, VESK_LIST_CELL_TEXT = 2,
                     VESK_LIST_CELL_AFTER = 3 };
/* Answer of VESK_LIST_CELL_TEXT asking for a check mark instead of a text. */
#define VESK_LIST_CELL_CHECK ((intptr_t)-1)

typedef int (*VeskListStateFunc)(VeskTreeList *list, void *userData, void *item, int query);
typedef void *(*VeskListNextChildFunc)(VeskTreeList *list, void *userData, void *parent,
                                   void *previous);
typedef void *(*VeskListChildAtFunc)(VeskTreeList *list, void *userData, void *parent, int index);
/* Phase 0: nonzero when you painted the cell yourself. 1: extra indent before the text.
 * 2: the text (const char *), 0 for none, VESK_LIST_CELL_CHECK for a check mark. 3: ignored.
 * raster is the column's off-screen LWRasterID; x, y are in it. */
typedef intptr_t (*VeskListCellDrawFunc)(VeskTreeList *list, void *userData, void *item, int column,
                                     void *raster, int phase, int x, int y, int width,
                                     int height);
/* 1 handled, 2 handled and ignore the rest of the press, 3 handled and end the press. */
typedef int (*VeskListClickFunc)(VeskTreeList *list, void *userData, void *item, int column,
                             int qualifiers, int x, int y, int reserved);
typedef int (*VeskListSelectFunc)(VeskTreeList *list, void *userData, void *item, int column,
                              int action);
/* Answer the item to drop onto (0 refuses); you may rewrite *position. */
typedef void *(*VeskListDropFunc)(VeskTreeList *list, void *userData, void *dragged, void *target,
                              int *position, int commit);
typedef int (*VeskListColumnWidthFunc)(VeskTreeList *list, void *userData, int column, int width);

/* Mouse events: pass each event of your panel through scrollEvent / listEvent with the
 * pointer the previous call returned (null at first) and keep the pointer it returns.
 * Qualifier 0x80: button down; 1: toggle; 2: range. */
#define VESK_MOUSE_DOWN 0x80
#define VESK_QUAL_TOGGLE 1
#define VESK_QUAL_RANGE 2

typedef struct VeskPanelControls {
    VeskMenuButton *(*menuCreate)(VeskGlobalFunc global, void *panel, int width, const char *label,
                              const char **items);
    VeskMenuButton *(*menuCreateFunc)(VeskGlobalFunc global, void *panel, int width,
                                  const char *label, VeskMenuNameFunc nameFunc,
                                  VeskMenuCountFunc countFunc);
    void (*menuSetCallback)(VeskMenuButton *button, VeskMenuSelectFunc select, void *data);
    int (*menuDeploy)(VeskMenuButton *button, int force);
    void *(*menuControl)(VeskMenuButton *button);
    void (*menuDestroy)(VeskMenuButton *button);

    VeskScrollBar *(*scrollCreateHorizontal)(VeskGlobalFunc global, void *panel, int length);
    VeskScrollBar *(*scrollCreateVertical)(VeskGlobalFunc global, void *panel, int length);
    void (*scrollSetCallback)(VeskScrollBar *bar, VeskScrollChangeFunc change, void *data);
    int (*scrollGetPosition)(VeskScrollBar *bar);
    void (*scrollSetPosition)(VeskScrollBar *bar, int position);
    int (*scrollGetSpan)(VeskScrollBar *bar);
    void (*scrollSetSpan)(VeskScrollBar *bar, int span);
    int (*scrollGetMin)(VeskScrollBar *bar);
    int (*scrollGetMax)(VeskScrollBar *bar);
    void (*scrollSetMin)(VeskScrollBar *bar, int value);
    void (*scrollSetMax)(VeskScrollBar *bar, int value);
    void (*scrollSetRange)(VeskScrollBar *bar, int minimum, int maximum);
    void *(*scrollEvent)(VeskScrollBar *bar, void *captured, int qualifiers, int x, int y);
    void *(*scrollControl)(VeskScrollBar *bar);
    void (*scrollDestroy)(VeskScrollBar *bar);

    VeskTreeList *(*listCreate)(VeskGlobalFunc global, void *panel, int width, int height,
                            const int *columnWidths, int treeColumn, int horizontalBar,
                            int verticalBar);
    void (*listSetUserData)(VeskTreeList *list, void *userData);
    void (*listSetStateFunc)(VeskTreeList *list, VeskListStateFunc func);
    void (*listSetClickFunc)(VeskTreeList *list, VeskListClickFunc func);
    void (*listSetSelectFunc)(VeskTreeList *list, VeskListSelectFunc func);
    void (*listSetDropFunc)(VeskTreeList *list, VeskListDropFunc func);
    void (*listSetCellDrawFunc)(VeskTreeList *list, VeskListCellDrawFunc func);
    void (*listSetSpareFunc)(VeskTreeList *list, void *spare);
    void (*listSetColumnWidthFunc)(VeskTreeList *list, VeskListColumnWidthFunc func);
    void (*listSetNextChildFunc)(VeskTreeList *list, VeskListNextChildFunc func);
    void (*listSetChildAtFunc)(VeskTreeList *list, VeskListChildAtFunc func);
    void (*listRefresh)(VeskTreeList *list);
    void (*listRedraw)(VeskTreeList *list);
    int (*listRowCount)(VeskTreeList *list);
    void *(*listFirstRow)(VeskTreeList *list);
    int (*listVisibleRows)(VeskTreeList *list);
    void (*listScrollToItem)(VeskTreeList *list, void *item);
    void (*listScrollToRow)(VeskTreeList *list, int row);
    int (*listRowHeight)(VeskTreeList *list);
    int (*listGetColumnWidth)(VeskTreeList *list, int column);
    void (*listSetColumnWidth)(VeskTreeList *list, int column, int width);
    void *(*listEvent)(VeskTreeList *list, void *captured, int qualifiers, int x, int y);
    void *(*listControl)(VeskTreeList *list);
    void (*listDestroy)(VeskTreeList *list);
} VeskPanelControls;

/* ---- Vesk_PanelTools --------------------------------------------------------------- */

/* Controls are your LWControl pointers; lists are null-terminated arrays of them. Gaps
 * get 7 added (0 asks for the standard spacing) unless noted. Each entry answers 1 when
 * it ran and 0 when it refused a null argument before any host call. */
typedef struct VeskPanelTools {
    int (*alignLabels)(void *a, void *b, int gap);
    int (*alignLabelsList)(void **list, int gap);
    int (*alignLeft)(void *a, void *b);
    int (*alignLeftList)(void **list);
    int (*alignCenter)(void *a, void *b, int gap);
    int (*alignCenterList)(void **list, int gap); /* gap used as given; 0 means 7 */
    int (*placeBelow)(void *a, void *b, int gap);
    int (*placeBelowList)(void **list, int gap);
    int (*placeRight)(void *a, void *b, int gap);
    int (*placeRightList)(void **list, int gap);
    int (*alignRight)(void *a, void *b, int inset, int below, int gap);
    int (*alignRightList)(void **list, int inset, int below, int gap);
    int (*alignPanelRight)(const void *panelFuncs, void *panel, void *control, int margin);
    /* margin used as given (no 7 added); the list is stacked whatever below says */
    int (*alignPanelRightList)(const void *panelFuncs, void *panel, void **list, int margin,
                               int below, int gap);
    int (*placeRightBottom)(void *a, void *b, int gap);
    int (*placeRightBottomList)(void **list, int gap);
    int (*placeAbove)(void *a, void *b, int gap);
    int (*placeAboveList)(void **list, int gap);
    int (*moveBy)(void *control, int dx, int dy);
    int (*moveByList)(void **list, int dx, int dy);
} VeskPanelTools;

/* ---- Vesk_PanelProgress ------------------------------------------------------------ */

typedef struct VeskProgressPanel VeskProgressPanel;

typedef struct VeskPanelProgress {
    int (*reserved0)(void);
    void (*reserved1)(void *);
    int (*reserved2)(void);
    void (*reserved3)(void *);
    int (*reserved4)(void);
    void (*reserved5)(void *);
    const char *(*reserved6)(void);
    void (*reserved7)(void *);
    void (*reserved8)(void *);
    void (*reserved9)(void *);
    void (*reserved10)(void *);
    int (*reserved11)(void);
    void (*reserved12)(void *);
    VeskProgressPanel *(*newProgress)(VeskGlobalFunc global);
    int (*openProgress)(VeskProgressPanel *progress, const char *title);
    void (*closeProgress)(VeskProgressPanel *progress);
    int (*isProgressOpen)(VeskProgressPanel *progress);
    int (*checkAbort)(VeskProgressPanel *progress);
    int (*updateProgress)(VeskProgressPanel *progress, int value, const char *text);
    void (*setAbortText)(VeskProgressPanel *progress, const char *title, const char *line1,
                         const char *line2);
    int (*getProgressTotal)(VeskProgressPanel *progress);
    void (*setProgressTotal)(VeskProgressPanel *progress, int total);
    int (*getProgressValue)(VeskProgressPanel *progress);
    void (*setProgressValue)(VeskProgressPanel *progress, int value);
    const char *(*getProgressText)(VeskProgressPanel *progress);
    void (*setProgressText)(VeskProgressPanel *progress, const char *text);
    void (*incrementProgress)(VeskProgressPanel *progress);
    void (*reserved27)(void *);
    void (*setProgressValueText)(VeskProgressPanel *progress, int value, const char *text);
    void *(*getHostPanel)(VeskProgressPanel *progress);
    void (*freeProgress)(VeskProgressPanel *progress);
} VeskPanelProgress;

#ifdef __cplusplus
}
#endif

#endif /* VESK_PANELS_H */
