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
enum IconGlyph {
    ICON_MOVIE_CAMERA = 0,
    ICON_BONE = 1,
    ICON_CUBE = 2,
    ICON_SPOTLIGHT = 3,
    ICON_CHECK = 4,
    ICON_DOT = 5,
    ICON_SQUARE = 6,
    ICON_DOT_LATTICE = 7,
    ICON_STAR_SQUARE = 8,
    ICON_CROSS_SQUARE = 9,
    ICON_SOLID_SQUARE = 10,
    ICON_T_SQUARE = 11,
    ICON_PADLOCK = 12,
    ICON_SWIRL = 13,
    ICON_PLUS = 14,
    ICON_GRIP_HORIZONTAL = 15,
    ICON_GRIP_VERTICAL = 16,
    ICON_TWO_FRAMES = 17,
    ICON_TWO_BLOCKS = 18
};

/* Arrows, centred on (x, y). 16 is not used. */
enum ArrowGlyph {
    ARROW_UP = 0,
    ARROW_DOWN = 1,
    ARROW_LEFT = 2,
    ARROW_RIGHT = 3,
    ARROW_UP_NARROW = 4,
    ARROW_DOWN_NARROW = 5,
    ARROW_LEFT_NARROW = 6,
    ARROW_RIGHT_NARROW = 7,
    ARROW_DOUBLE_UP = 8,
    ARROW_DOUBLE_DOWN = 9,
    ARROW_DOUBLE_LEFT = 10,
    ARROW_DOUBLE_RIGHT = 11,
    ARROW_PAIR_VERTICAL_A = 12,
    ARROW_PAIR_HORIZONTAL_OUT = 13,
    ARROW_PAIR_VERTICAL_B = 14,
    ARROW_PAIR_HORIZONTAL_IN = 15,
    ARROW_DROP_DOWN = 17
};

enum ArrowStyle {
    ARROW_STYLE_SOLID = 0,
    ARROW_STYLE_OUTLINE = 1,
    ARROW_STYLE_OPEN = 2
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

/* Destruction order: the host frees a panel's controls with the panel. Destroy a tree list
 * before its panel (listDestroy detaches the list from its control). Destroy a menu button
 * or a standalone scroll bar after its panel, once it will neither draw nor send events.
 * A control may also be destroyed from inside any of its own callbacks: it leaves its
 * host control at once and is freed when the call under way returns, which makes no
 * further callback (menuDeploy then answers -1 unless the choice was already reported;
 * scrollEvent and listEvent answer null). */

typedef struct MenuButton MenuButton;
typedef struct ScrollBar ScrollBar;
typedef struct TreeList TreeList;

/* Menu button: callbacks get the button and the data given to menuSetCallback (0 before). */
typedef void (*MenuSelectFunc)(MenuButton *button, void *data, int index);
typedef int (*MenuCountFunc)(MenuButton *button, void *data);
typedef const char *(*MenuNameFunc)(MenuButton *button, void *data, int index);

/* Scroll bar: called with the callback data and the new position after every change made
 * with the mouse. */
typedef void (*ScrollChangeFunc)(void *data, int position);

/* Tree list. Items are nonzero client values. As a parent, 0 is the root; as the item of
 * a cell, 0 is the header; as the item of a click, (void *)-1 is the space below the last
 * row. Every callback gets the list and its user data first.
 *
 * Callbacks may call back into the list (refresh, redraw, setters, scrolling, events):
 * the list looks its rows up afresh after every callback, and a refresh made from inside
 * a row collection replaces that collection.
 *
 * listScrollToRow takes any index; slots outside the rows draw empty and count as the
 * space below the last row. listFirstRow answers the address of the first row's record,
 * whose first member is that row's item (void *), or null when the list has no rows or
 * has a horizontal bar whose position is not below the number of rows; the address is
 * valid until the next refresh. */
enum ListStateQuery { LIST_SELECTED = 0, LIST_HAS_CHILDREN = 1, LIST_COLLAPSED = 2 };
enum ListSelectAction {
    LIST_SELECT_ONLY = 0,
    LIST_SELECT_ADD = 1,
    LIST_DESELECT = 2,
    LIST_COLLAPSE = 3,
    LIST_EXPAND = 4,
    LIST_BATCH_END = 5
};
enum ListDropPosition { LIST_DROP_INTO = 0, LIST_DROP_AFTER = 1, LIST_DROP_BEFORE = 2,
                        LIST_DROP_NONE = 3 };
enum ListCellPhase { LIST_CELL_PAINT = 0, LIST_CELL_INDENT = 1, LIST_CELL_TEXT = 2,
                     LIST_CELL_AFTER = 3 };
/* Answer of LIST_CELL_TEXT asking for a check mark instead of a text. */
#define LIST_CELL_CHECK ((intptr_t)-1)

typedef int (*ListStateFunc)(TreeList *list, void *userData, void *item, int query);
typedef void *(*ListNextChildFunc)(TreeList *list, void *userData, void *parent,
                                   void *previous);
typedef void *(*ListChildAtFunc)(TreeList *list, void *userData, void *parent, int index);
/* Phase 0: nonzero when you painted the cell yourself. 1: extra indent before the text.
 * 2: the text (const char *), 0 for none, LIST_CELL_CHECK for a check mark. 3: ignored.
 * raster is the column's off-screen LWRasterID; x, y are in it. */
typedef intptr_t (*ListCellDrawFunc)(TreeList *list, void *userData, void *item, int column,
                                     void *raster, int phase, int x, int y, int width,
                                     int height);
/* 1 handled, 2 handled and ignore the rest of the press, 3 handled and end the press. */
typedef int (*ListClickFunc)(TreeList *list, void *userData, void *item, int column,
                             int qualifiers, int x, int y, int reserved);
typedef int (*ListSelectFunc)(TreeList *list, void *userData, void *item, int column,
                              int action);
/* Answer the item to drop onto (0 refuses); you may rewrite *position. */
typedef void *(*ListDropFunc)(TreeList *list, void *userData, void *dragged, void *target,
                              int *position, int commit);
typedef int (*ListColumnWidthFunc)(TreeList *list, void *userData, int column, int width);

/* Mouse events: pass each event of your panel through scrollEvent / listEvent with the
 * pointer the previous call returned (null at first) and keep the pointer it returns.
 * Qualifier 0x80: button down; 1: toggle; 2: range. */
#define VESK_MOUSE_DOWN 0x80
#define VESK_QUAL_TOGGLE 1
#define VESK_QUAL_RANGE 2

typedef struct VeskPanelControls {
    MenuButton *(*menuCreate)(VeskGlobalFunc global, void *panel, int width, const char *label,
                              const char **items);
    MenuButton *(*menuCreateFunc)(VeskGlobalFunc global, void *panel, int width,
                                  const char *label, MenuNameFunc nameFunc,
                                  MenuCountFunc countFunc);
    void (*menuSetCallback)(MenuButton *button, MenuSelectFunc select, void *data);
    int (*menuDeploy)(MenuButton *button, int force);
    void *(*menuControl)(MenuButton *button);
    void (*menuDestroy)(MenuButton *button);

    ScrollBar *(*scrollCreateHorizontal)(VeskGlobalFunc global, void *panel, int length);
    ScrollBar *(*scrollCreateVertical)(VeskGlobalFunc global, void *panel, int length);
    void (*scrollSetCallback)(ScrollBar *bar, ScrollChangeFunc change, void *data);
    int (*scrollGetPosition)(ScrollBar *bar);
    void (*scrollSetPosition)(ScrollBar *bar, int position);
    int (*scrollGetSpan)(ScrollBar *bar);
    void (*scrollSetSpan)(ScrollBar *bar, int span);
    int (*scrollGetMin)(ScrollBar *bar);
    int (*scrollGetMax)(ScrollBar *bar);
    void (*scrollSetMin)(ScrollBar *bar, int value);
    void (*scrollSetMax)(ScrollBar *bar, int value);
    void (*scrollSetRange)(ScrollBar *bar, int minimum, int maximum);
    void *(*scrollEvent)(ScrollBar *bar, void *captured, int qualifiers, int x, int y);
    void *(*scrollControl)(ScrollBar *bar);
    void (*scrollDestroy)(ScrollBar *bar);

    TreeList *(*listCreate)(VeskGlobalFunc global, void *panel, int width, int height,
                            const int *columnWidths, int treeColumn, int horizontalBar,
                            int verticalBar);
    void (*listSetUserData)(TreeList *list, void *userData);
    void (*listSetStateFunc)(TreeList *list, ListStateFunc func);
    void (*listSetClickFunc)(TreeList *list, ListClickFunc func);
    void (*listSetSelectFunc)(TreeList *list, ListSelectFunc func);
    void (*listSetDropFunc)(TreeList *list, ListDropFunc func);
    void (*listSetCellDrawFunc)(TreeList *list, ListCellDrawFunc func);
    void (*listSetSpareFunc)(TreeList *list, void *spare);
    void (*listSetColumnWidthFunc)(TreeList *list, ListColumnWidthFunc func);
    void (*listSetNextChildFunc)(TreeList *list, ListNextChildFunc func);
    void (*listSetChildAtFunc)(TreeList *list, ListChildAtFunc func);
    void (*listRefresh)(TreeList *list);
    void (*listRedraw)(TreeList *list);
    int (*listRowCount)(TreeList *list);
    void *(*listFirstRow)(TreeList *list);
    int (*listVisibleRows)(TreeList *list);
    void (*listScrollToItem)(TreeList *list, void *item);
    void (*listScrollToRow)(TreeList *list, int row);
    int (*listRowHeight)(TreeList *list);
    int (*listGetColumnWidth)(TreeList *list, int column);
    void (*listSetColumnWidth)(TreeList *list, int column, int width);
    void *(*listEvent)(TreeList *list, void *captured, int qualifiers, int x, int y);
    void *(*listControl)(TreeList *list);
    void (*listDestroy)(TreeList *list);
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

typedef struct ProgressPanel ProgressPanel;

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
    ProgressPanel *(*newProgress)(VeskGlobalFunc global);
    int (*openProgress)(ProgressPanel *progress, const char *title);
    void (*closeProgress)(ProgressPanel *progress);
    int (*isProgressOpen)(ProgressPanel *progress);
    int (*checkAbort)(ProgressPanel *progress);
    int (*updateProgress)(ProgressPanel *progress, int value, const char *text);
    void (*setAbortText)(ProgressPanel *progress, const char *title, const char *line1,
                         const char *line2);
    int (*getProgressTotal)(ProgressPanel *progress);
    void (*setProgressTotal)(ProgressPanel *progress, int total);
    int (*getProgressValue)(ProgressPanel *progress);
    void (*setProgressValue)(ProgressPanel *progress, int value);
    const char *(*getProgressText)(ProgressPanel *progress);
    void (*setProgressText)(ProgressPanel *progress, const char *text);
    void (*incrementProgress)(ProgressPanel *progress);
    void (*reserved27)(void *);
    void (*setProgressValueText)(ProgressPanel *progress, int value, const char *text);
    void *(*getHostPanel)(ProgressPanel *progress);
    void (*freeProgress)(ProgressPanel *progress);
} VeskPanelProgress;

#ifdef __cplusplus
}
#endif

#endif /* VESK_PANELS_H */
