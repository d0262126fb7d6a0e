/*
 * Vesk Panels: client interface.
 *
 * Ask your global-service function for one of the five names below; the answer is a
 * constant table of plain functions that stays valid while the module is loaded:
 *
 *     const VeskPanelDraw *draw = (const VeskPanelDraw *)global(VESK_PANEL_DRAW, GFUSE_TRANSIENT);
 *     draw->drawBevelBox(panel, panelFuncs->drawFuncs, 10, 10, 80, 20, 1, 1, light, dark, fill);
 *
 * The global-service function answers null when the module is not loaded. Release a name
 * you acquired (use 1) with use 2, as for any host service; the tables hold no state, so
 * nothing else depends on it.
 *
 * Host handles and tables are passed as untyped pointers so that this header can sit
 * beside the host SDK's own headers: pass your LWRasterID, LWPanelID, LWControl *,
 * LWRasterFuncs *, DrawFuncs * and LWPanelFuncs * as they are.
 *
 * Conventions that hold for every entry unless its comment says otherwise:
 * - Coordinates are panel or raster pixels, x to the right, y downward; a box is its
 *   top-left pixel and its width and height. Nothing is clipped by the module: the host
 *   clips to the raster or panel.
 * - Colours are host colour values: a packed RGB colour 0x01000000 | red << 16 |
 *   blue << 8 | green (the host's byte order, 0x01RRBBGG), or a host palette code.
 *   Entries that take red, green and blue as three integers use them 0 to 255 unclamped.
 * - Flag arguments count as set when nonzero.
 * - Drawing entries answer 1 when they ran, 0 when they refused their arguments. Getters
 *   answer the value asked for (a width, an index, a position, a pointer), creating
 *   entries a new object or null.
 * - An entry given a null object does nothing, makes no host call and answers 0 (or null,
 *   or -1 where -1 means "nothing chosen").
 * - Texts handed to the controls stay yours and are used where they are (not copied), so
 *   they must live as long as the object that shows them; texts handed to the progress
 *   panel are copied.
 * - You own every object you create through a table until you destroy it through the
 *   same table. The module never removes a host control from a panel.
 *
 * All entries and callbacks run on the host's interface thread and must not overlap: the
 * module keeps a few module-wide values (one value record for control gets and sets, one
 * control description, the origin of the one scroll-bar thumb drag under way).
 */
#ifndef VESK_PANELS_H
#define VESK_PANELS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The calling convention of every function type below: cdecl on 32-bit Windows, as the
 * host calls its plug-ins; no mark on 64-bit Windows, which has one convention, nor
 * elsewhere (the platform's own). */
#if defined(_WIN32) && !defined(_WIN64)
#define VESK_CALL __cdecl
#else
#define VESK_CALL
#endif

#define VESK_PANEL_TOOLS "Vesk_PanelTools"
#define VESK_PANEL_CONTROLS "Vesk_PanelControls"
#define VESK_PANEL_PROGRESS "Vesk_PanelProgress"
#define VESK_PANEL_DRAW "Vesk_PanelDraw"
#define VESK_RASTER_DRAW "Vesk_RasterDraw"

/* The host's global-service function, the one the host gave your plug-in: answers the
 * service table of that name, or null. use: 0 take, 1 acquire, 2 release. Creating entries
 * keep it and acquire the host services they need through it (released at destruction). */
typedef void *(VESK_CALL *VeskGlobalFunc)(const char *serviceName, int use);

/* ---- Glyphs ------------------------------------------------------------------------ */

/* Icons for drawIcon, iconWidth and iconHeight. Each is drawn in a 14 by 14 cell whose
 * top-left corner is (x, y), except VESK_ICON_PLUS (5 by 5) and the two grips (10 by 21
 * and 21 by 10), which are centred on (x, y). The main colour draws the icon; the second
 * colour fills the bodies of the movie camera, bone, cube, spotlight and T square and the
 * light ridges of the grips. Other numbers draw nothing. */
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

/* Arrows for drawArrow, centred on (x, y). 16 is not used and draws nothing, as does any
 * number outside the list. */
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

/* Arrow styles: a filled triangle, its outline, or the open chevron. VESK_ARROW_DROP_DOWN
 * looks the same in every style; another style number draws nothing. */
enum VeskArrowStyle {
    VESK_ARROW_STYLE_SOLID = 0,
    VESK_ARROW_STYLE_OUTLINE = 1,
    VESK_ARROW_STYLE_OPEN = 2
};

/* drawChecker flags. Cells are counted from (x, y) in rows and columns from 0; the A cells
 * are those whose row and column differ in parity, the B cells the others. Always drawn:
 * the A cells of the even rows. With VESK_CHECKER_EVEN_B also the B cells of the even rows
 * and the A cells of the odd rows; with VESK_CHECKER_ODD_B also the B cells of the odd
 * rows. Both flags give the whole board. */
#define VESK_CHECKER_ODD_B 1
#define VESK_CHECKER_EVEN_B 2

/* drawExpander shapes: the solid narrow arrow (right when collapsed, down when expanded,
 * centred on (x, y); width and height only need to be at least 1), or a minus sign in the
 * box (x, y, width, height) that gains a vertical bar when collapsed. */
#define VESK_EXPANDER_ARROW 0
#define VESK_EXPANDER_SIGN 1

/* ---- Vesk_RasterDraw and Vesk_PanelDraw -------------------------------------------- */

/* Slots 0 to 13 are the same in both tables. The first two arguments name the target: a
 * raster and its LWRasterFuncs (RasterDraw), or a panel and its DrawFuncs, the drawFuncs
 * member of your LWPanelFuncs (PanelDraw). Every shape is drawn with the target's own
 * drawPixel, drawLine, drawBox and drawRGBBox, in one call of this module, and keeps no
 * pointer. A panel is drawn on at once: draw from your control's or panel's draw callback,
 * or your drawing is painted over at the host's next redraw. */
#define VESK_DRAW_ENTRIES                                                                   \
    /* Checkerboard of cellWidth by cellHeight cells over the box, cells cut at its right  \
     * and bottom edges, in colours A and B as VESK_CHECKER_* flags say. Draws nothing     \
     * when a cell size is below 1. Answers 1. */                                          \
    int (VESK_CALL *drawChecker)(void *target, const void *funcs, int x, int y, int width,  \
                                 int height, int cellWidth, int cellHeight, int colourA,    \
                                 int colourB, int flags);                                   \
    /* Etched line running right from (x, y), length pixels long: three stripes of         \
     * thickness / 3 pixels (at least 1), dark grey one row above, black on y, light grey  \
     * one row below (the outer two one pixel shorter at each end). Answers 1. */           \
    int (VESK_CALL *drawHorzGroove)(void *target, const void *funcs, int x, int y,          \
                                    int length, int thickness);                             \
    /* The same running down from (x, y): length is along the line, thickness across it,   \
     * in the same order as drawHorzGroove. Answers 1. */                                   \
    int (VESK_CALL *drawVertGroove)(void *target, const void *funcs, int x, int y,          \
                                    int length, int thickness);                             \
    /* Bevelled frame inside the box: top band horzBand rows and left band vertBand        \
     * columns in light, bottom and right bands in dark (the dark right band is drawn      \
     * before the light left one, the dark bottom band last). Answers 1. */                 \
    int (VESK_CALL *drawBevelFrame)(void *target, const void *funcs, int x, int y,          \
                                    int width, int height, int horzBand, int vertBand,      \
                                    int light, int dark);                                   \
    /* drawBevelFrame, then the inside filled with fill. Answers 1. */                      \
    int (VESK_CALL *drawBevelBox)(void *target, const void *funcs, int x, int y, int width, \
                                  int height, int horzBand, int vertBand, int light,        \
                                  int dark, int fill);                                      \
    /* drawBevelBox one pixel inside the box, and a one-pixel black frame around it.       \
     * Answers 1. */                                                                        \
    int (VESK_CALL *drawOutlinedBevelBox)(void *target, const void *funcs, int x, int y,    \
                                          int width, int height, int horzBand,              \
                                          int vertBand, int light, int dark, int fill);     \
    /* Button face: a 0x01505050 frame and a vertical gradient inside it, from the colour  \
     * (red, green, blue) down to 44 darker when released, from 60 darker up to the colour \
     * when pressed. Answers 1. */                                                          \
    int (VESK_CALL *drawGradientButton)(void *target, const void *funcs, int x, int y,      \
                                        int width, int height, int red, int green,          \
                                        int blue, int pressed);                             \
    /* Icon type (VeskIconGlyph) at (x, y) as placed under VeskIconGlyph. Answers 1, also  \
     * for a type that draws nothing. */                                                    \
    int (VESK_CALL *drawIcon)(void *target, const void *funcs, int x, int y, int type,      \
                              int mainColour, int secondColour);                            \
    /* Nominal width of icon type: 14, or 5, 10 and 21 for the plus and the two grips; 0   \
     * for a type outside the catalogue. No target, no host call. */                        \
    int (VESK_CALL *iconWidth)(int type);                                                   \
    /* Nominal height, as iconWidth: 14, or 5, 21 and 10; 0 outside the catalogue. */       \
    int (VESK_CALL *iconHeight)(int type);                                                  \
    /* Expand/collapse marker in colour, shape VESK_EXPANDER_ARROW or VESK_EXPANDER_SIGN   \
     * (another shape draws nothing). Answers 0 and draws nothing when width or height is  \
     * below 1, else 1. */                                                                  \
    int (VESK_CALL *drawExpander)(void *target, const void *funcs, int x, int y, int width, \
                                  int height, int colour, int collapsed, int shape);        \
    /* Arrow type (VeskArrowGlyph) in style (VeskArrowStyle) centred on (x, y). Answers 1, \
     * also for a type or style that draws nothing. */                                      \
    int (VESK_CALL *drawArrow)(void *target, const void *funcs, int x, int y, int type,     \
                               int style, int colour);                                      \
    /* Gradient from left to right: one column per pixel of width, column i in start +     \
     * (end - start) * i / width (truncated) per component. Answers 1. */                   \
    int (VESK_CALL *drawHorzGradient)(void *target, const void *funcs, int x, int y,        \
                                      int width, int height, int startRed, int startGreen,  \
                                      int startBlue, int endRed, int endGreen,              \
                                      int endBlue);                                         \
    /* The same from top to bottom, one row per pixel of height. Answers 1. */              \
    int (VESK_CALL *drawVertGradient)(void *target, const void *funcs, int x, int y,        \
                                      int width, int height, int startRed, int startGreen,  \
                                      int startBlue, int endRed, int endGreen,              \
                                      int endBlue);

/* Vesk_RasterDraw, 14 slots: the shapes on a raster (an LWRasterID and its LWRasterFuncs). */
typedef struct VeskRasterDraw {
    VESK_DRAW_ENTRIES
} VeskRasterDraw;

/* Vesk_PanelDraw, 15 slots: the shapes straight on a panel (an LWPanelID and its
 * DrawFuncs), and the size grip. */
typedef struct VeskPanelDraw {
    VESK_DRAW_ENTRIES
    /* Resize grip: four dark and four light diagonal ridges in the panel's bottom-right
     * corner, read from the panel's width and height. The light ridges are lit while hover
     * is set and the mouse is within 20 pixels of that corner. panelFuncs is your
     * LWPanelFuncs. Answers 0 for a null panel or panelFuncs, else 1. */
    int (VESK_CALL *drawSizeGrip)(const void *panelFuncs, void *panel, int hover);
} VeskPanelDraw;

#undef VESK_DRAW_ENTRIES

/* ---- Vesk_PanelControls ------------------------------------------------------------ */

/* The three controls, opaque: created and destroyed through the table only.
 *
 * Destroying: destroy a tree list before its panel (listDestroy detaches the list from its
 * control). A menu button or a standalone scroll bar stays the draw callback of its host
 * control, which stays on the panel: destroy it once its panel is destroyed, or at least
 * never let the panel draw again after.
 *
 * A control may also be destroyed from inside any of its own callbacks: it leaves its
 * host control at once and is freed when the call under way returns, which makes no
 * further callback (menuDeploy then answers -1 unless the choice was already reported;
 * scrollEvent and listEvent answer null). */
typedef struct VeskMenuButton VeskMenuButton;
typedef struct VeskScrollBar VeskScrollBar;
typedef struct VeskTreeList VeskTreeList;

/* Menu button: the user chose item index; called after the button made it its current
 * item. data is what menuSetCallback was given. */
typedef void (VESK_CALL *VeskMenuSelectFunc)(VeskMenuButton *button, void *data, int index);
/* Menu button made by menuCreateFunc: the number of items, asked each time the menu opens.
 * data is what menuSetCallback was given, null before. */
typedef int (VESK_CALL *VeskMenuCountFunc)(VeskMenuButton *button, void *data);
/* Menu button made by menuCreateFunc: the text of item index (0 to the count less 1),
 * which must stay valid until the menu closes; data as for the count. */
typedef const char *(VESK_CALL *VeskMenuNameFunc)(VeskMenuButton *button, void *data,
                                                  int index);

/* Scroll bar: the position after a change made with the mouse (a page step or a thumb
 * drag step, also one that left the position as it was), with the data scrollSetCallback
 * was given. Positions set by you are not reported. */
typedef void (VESK_CALL *VeskScrollChangeFunc)(void *data, int position);

/* Tree list. Items are your nonzero values (pointers or numbers). As a parent, 0 is the
 * root; as the item of a cell, 0 is the header; as the item of a click, the value -1
 * (all bits set) is the space below the last row. Every callback gets the list and the
 * user data of listSetUserData first; callbacks that are not set are skipped.
 *
 * Callbacks may call back into the list (refresh, redraw, setters, scrolling, events):
 * the list looks its rows up afresh after every callback, and a refresh made from inside
 * a row collection replaces that collection. */

/* listStateFunc queries. */
enum VeskListStateQuery {
    VESK_LIST_SELECTED = 0,     /* nonzero when the item is selected */
    VESK_LIST_HAS_CHILDREN = 1, /* nonzero when it has children */
    VESK_LIST_COLLAPSED = 2     /* nonzero when its children are hidden */
};
/* What a VeskListSelectFunc is asked to do. */
enum VeskListSelectAction {
    VESK_LIST_SELECT_ONLY = 0, /* make the item the only selected one */
    VESK_LIST_SELECT_ADD = 1,  /* add it to the selection */
    VESK_LIST_DESELECT = 2,    /* take it out of the selection */
    VESK_LIST_COLLAPSE = 3,    /* hide its children */
    VESK_LIST_EXPAND = 4,      /* show its children */
    VESK_LIST_BATCH_END = 5    /* the requests of one press are over; item 0 */
};
/* Where a dragged item goes relative to the target. */
enum VeskListDropPosition {
    VESK_LIST_DROP_INTO = 0,   /* as a child */
    VESK_LIST_DROP_AFTER = 1,
    VESK_LIST_DROP_BEFORE = 2,
    VESK_LIST_DROP_NONE = 3    /* no drop */
};
/* The four calls of a VeskListCellDrawFunc for one cell, in this order. */
enum VeskListCellPhase {
    VESK_LIST_CELL_PAINT = 0,  /* nonzero: you painted the cell, skip the rest */
    VESK_LIST_CELL_INDENT = 1, /* extra pixels before the text */
    VESK_LIST_CELL_TEXT = 2,   /* the text */
    VESK_LIST_CELL_AFTER = 3   /* after the text; the answer is ignored */
};
/* Answer of VESK_LIST_CELL_TEXT asking for a black check mark (VESK_ICON_CHECK) instead
 * of a text. */
#ifdef __cplusplus
#define VESK_LIST_CELL_CHECK (static_cast<intptr_t>(-1))
#else
#define VESK_LIST_CELL_CHECK ((intptr_t)-1)
#endif

/* State of item, query a VeskListStateQuery; nonzero means yes. Without a state function
 * every answer is 0: no row is selected, has children or is collapsed. */
typedef int (VESK_CALL *VeskListStateFunc)(VeskTreeList *list, void *userData, void *item,
                                           int query);
/* The child of parent after previous (0: the first child); 0 after the last. Used for the
 * rows in preference to a VeskListChildAtFunc when both are set. */
typedef void *(VESK_CALL *VeskListNextChildFunc)(VeskTreeList *list, void *userData,
                                                 void *parent, void *previous);
/* Child number index (from 0) of parent; 0 past the last. */
typedef void *(VESK_CALL *VeskListChildAtFunc)(VeskTreeList *list, void *userData,
                                               void *parent, int index);
/* One phase (VeskListCellPhase) of the cell of item (0: the header) in column. raster is
 * the column's off-screen LWRasterID, alive for this call only, and x, y are in it; the
 * column's left edge there is negative when the list is scrolled right.
 * In a row: phase 0 gets the column's left edge and y 0 (not the row's top); phase 1 the
 * indent's x and the row's top; phases 2 and 3 the text's x and the row's top. In the
 * header: phases 0 and 1 as in a row, with y 0; phases 2 and 3 x 0 and y 0. width is the
 * column's full width (in the header's phase 2 your phase-1 answer); height is 18, the
 * row height in phase 2.
 * Answers by phase: 0 nonzero when you painted the cell yourself; 1 the extra indent in
 * pixels; 2 the text as a (const char *) cast to intptr_t, 0 for none or
 * VESK_LIST_CELL_CHECK; 3 ignored. The text is drawn in black before the next call and not
 * kept. */
typedef intptr_t (VESK_CALL *VeskListCellDrawFunc)(VeskTreeList *list, void *userData,
                                                   void *item, int column, void *raster,
                                                   int phase, int x, int y, int width,
                                                   int height);
/* A press on item (0: the header, -1: below the last row) in column, before the list acts
 * on it. qualifiers are those given to listEvent; x is from the cell's left edge; y from
 * the row's top (a row or below the rows) or from the header's bottom edge counting up
 * (the header: 18 at its top). reserved is 0. Answer 1 handled (no selection; the press
 * may still become a drag), 2 handled and ignore the rest of the press, 3 handled and end
 * the press now (listEvent answers null); anything else: not handled. */
typedef int (VESK_CALL *VeskListClickFunc)(VeskTreeList *list, void *userData, void *item,
                                           int column, int qualifiers, int x, int y,
                                           int reserved);
/* A request (VeskListSelectAction) for item in column; in a range the column argument is
 * the row index instead, and the batch end gets the index where the range stopped.
 * Selection is yours: the list only asks, and shows what your state function answers.
 * In a range, a nonzero answer stops the range. To the batch end of a plain press answer
 * 0 to let the press go on (it may become a drag), 2 to ignore the rest of the press, 3
 * to end it now; other answers are ignored. After an expand or collapse request the list
 * refreshes itself, whatever you did. */
typedef int (VESK_CALL *VeskListSelectFunc)(VeskTreeList *list, void *userData, void *item,
                                            int column, int action);
/* Dragging dragged over target (a row's item). While dragging (commit 0) answer the item
 * to drop onto, usually target, or 0 to refuse; you may rewrite *position (a
 * VeskListDropPosition), which the drop indicator shows. At the release (commit 1, only
 * when the last answer was an item and the position is not VESK_LIST_DROP_NONE) make the
 * move and answer nonzero: the list then refreshes its rows. */
typedef void *(VESK_CALL *VeskListDropFunc)(VeskTreeList *list, void *userData,
                                            void *dragged, void *target, int *position,
                                            int commit);
/* The user drags column's right border: width is the width proposed; answer the width to
 * use (at least 1 is kept). Without this function widths stop at 5. */
typedef int (VESK_CALL *VeskListColumnWidthFunc)(VeskTreeList *list, void *userData,
                                                 int column, int width);

/* Mouse events for scrollEvent and listEvent: pass each mouse event of your panel (the
 * qualifiers of the panel's mouse callbacks, the pointer in panel pixels) with the pointer
 * the previous call answered (null at first) and keep the pointer it answers: non-null
 * while the control holds the mouse. Bits read: VESK_MOUSE_DOWN (the button is down;
 * absent on the release), VESK_QUAL_TOGGLE (ctrl) and VESK_QUAL_RANGE (shift). */
#define VESK_MOUSE_DOWN 0x80
#define VESK_QUAL_TOGGLE 1
#define VESK_QUAL_RANGE 2

/* Vesk_PanelControls, 45 slots. */
typedef struct VeskPanelControls {
    /* A menu button width pixels wide and one text line high (the host's text height + 4),
     * added to panel as an "AreaControl": the label (not copied; null shows "(unknown)")
     * and a drop-down arrow. Its items are the texts of items up to its null entry; the
     * array and its texts are not copied and must live as long as the button. A click
     * opens the menu unless the control is disabled or hidden. Answers the button, or null
     * for a null global or panel, when the host refuses a service, the control or the
     * menu, or when the heap is exhausted (what was granted is given back). Acquires "LWPanelServices", "RasterServices" and
     * "ContextMenuServices" through global until menuDestroy. */
    VeskMenuButton *(VESK_CALL *menuCreate)(VeskGlobalFunc global, void *panel, int width,
                                            const char *label, const char **items);
    /* As menuCreate, with items from your callbacks, asked each time the menu opens. Note
     * the order: the name function before the count function. */
    VeskMenuButton *(VESK_CALL *menuCreateFunc)(VeskGlobalFunc global, void *panel,
                                                int width, const char *label,
                                                VeskMenuNameFunc nameFunc,
                                                VeskMenuCountFunc countFunc);
    /* The function called when an item is chosen (null: none), and the data it gets, which
     * the count and name functions get too. */
    void (VESK_CALL *menuSetCallback)(VeskMenuButton *button, VeskMenuSelectFunc select,
                                      void *data);
    /* Opens the menu now, on the last item chosen (0 at first), and waits for the user.
     * Unless force is set, does nothing and answers -1 when the control has any state flag
     * (disabled, hidden). Answers the index chosen, which becomes the current item and is
     * passed to the select function first, or -1 when nothing was chosen (nothing is
     * called) or button is null. */
    int (VESK_CALL *menuDeploy)(VeskMenuButton *button, int force);
    /* The button's host control (an LWControl *), to move, ghost or hide; null for null. */
    void *(VESK_CALL *menuControl)(VeskMenuButton *button);
    /* Destroys the context menu, releases the services and frees the button; the host
     * control stays on the panel (see Destroying above). Null is ignored. */
    void (VESK_CALL *menuDestroy)(VeskMenuButton *button);

    /* A horizontal scroll bar length pixels long and 17 high, added to panel as a
     * "CanvasControl" (its hot area is the bar less a one-pixel rim). It starts with
     * minimum 0, maximum 100, span 1 and position 0. It gets the mouse only through
     * scrollEvent. Answers the bar, or null for a null global or panel, when the host
     * refuses a service or the control, or when the heap is exhausted. Acquires
     * "LWPanelServices" and "RasterServices" through global until scrollDestroy. */
    VeskScrollBar *(VESK_CALL *scrollCreateHorizontal)(VeskGlobalFunc global, void *panel,
                                                       int length);
    /* The same standing up: 17 wide and length pixels high. */
    VeskScrollBar *(VESK_CALL *scrollCreateVertical)(VeskGlobalFunc global, void *panel,
                                                     int length);
    /* The function called after each change made with the mouse (null: none) and its data. */
    void (VESK_CALL *scrollSetCallback)(VeskScrollBar *bar, VeskScrollChangeFunc change,
                                        void *data);
    /* The position: from 0 (whatever the minimum) to the range (maximum - minimum) less
     * the span when moved with the mouse; any value you set. 0 for null. */
    int (VESK_CALL *scrollGetPosition)(VeskScrollBar *bar);
    /* Stores the position as given: no clamping (the thumb is drawn clamped), no callback,
     * no redraw. */
    void (VESK_CALL *scrollSetPosition)(VeskScrollBar *bar, int position);
    /* The span: the visible part, one page, in position units. 0 for null. */
    int (VESK_CALL *scrollGetSpan)(VeskScrollBar *bar);
    /* Stores the span as given; no redraw. A span of at least the range fills the track. */
    void (VESK_CALL *scrollSetSpan)(VeskScrollBar *bar, int span);
    /* The minimum. 0 for null. */
    int (VESK_CALL *scrollGetMin)(VeskScrollBar *bar);
    /* The maximum. 0 for null. */
    int (VESK_CALL *scrollGetMax)(VeskScrollBar *bar);
    /* The minimum becomes value, or the maximum when value is above it. No redraw. */
    void (VESK_CALL *scrollSetMin)(VeskScrollBar *bar, int value);
    /* The maximum becomes value, or the minimum when value is below it. No redraw. */
    void (VESK_CALL *scrollSetMax)(VeskScrollBar *bar, int value);
    /* The minimum becomes minimum as given, the maximum the larger of the two. No redraw. */
    void (VESK_CALL *scrollSetRange)(VeskScrollBar *bar, int minimum, int maximum);
    /* One mouse event (see VESK_MOUSE_DOWN). A press on the track before or after the
     * thumb moves one span and ignores the rest of the press; a press on the thumb drags
     * it. The bar redraws itself and calls the change function. Answers the bar while it
     * holds the mouse, captured unchanged when another control holds it, null otherwise
     * (and for a null bar). */
    void *(VESK_CALL *scrollEvent)(VeskScrollBar *bar, void *captured, int qualifiers,
                                   int x, int y);
    /* The bar's host control (an LWControl *); null for null. */
    void *(VESK_CALL *scrollControl)(VeskScrollBar *bar);
    /* Releases the services and frees the bar; the host control stays on the panel (see
     * Destroying above). Null is ignored. */
    void (VESK_CALL *scrollDestroy)(VeskScrollBar *bar);

    /* A tree list width by height pixels, added to panel as a "CanvasControl": an 18-pixel
     * header and rows of the host's text height + 2. columnWidths are the column widths in
     * pixels, read up to the first value below 1 (copied; {0} gives no columns).
     * treeColumn is the column that shows the hierarchy (indent and expand arrows), -1
     * for none. With horizontalBar and verticalBar set, scroll bars 17 pixels thick are
     * drawn inside the size, at the bottom and the right; the list scrolls them itself.
     * A new list has no rows: set your callbacks, then call listRefresh. Answers the list,
     * or null for a null global or panel, when the host refuses a service or the control,
     * or when the heap is exhausted. Acquires
     * "LWPanelServices" and "RasterServices" through global until listDestroy. */
    VeskTreeList *(VESK_CALL *listCreate)(VeskGlobalFunc global, void *panel, int width,
                                          int height, const int *columnWidths,
                                          int treeColumn, int horizontalBar,
                                          int verticalBar);
    /* The value every callback gets after the list. */
    void (VESK_CALL *listSetUserData)(VeskTreeList *list, void *userData);
    /* Sets the state function (null: none). Only stored: call listRefresh or listRedraw. */
    void (VESK_CALL *listSetStateFunc)(VeskTreeList *list, VeskListStateFunc func);
    /* Sets the click function (null: none). */
    void (VESK_CALL *listSetClickFunc)(VeskTreeList *list, VeskListClickFunc func);
    /* Sets the select function (null: none; presses then select nothing). */
    void (VESK_CALL *listSetSelectFunc)(VeskTreeList *list, VeskListSelectFunc func);
    /* Sets the drop function (null: none; rows cannot be dragged). */
    void (VESK_CALL *listSetDropFunc)(VeskTreeList *list, VeskListDropFunc func);
    /* Sets the cell-draw function (null: none; cells stay empty). */
    void (VESK_CALL *listSetCellDrawFunc)(VeskTreeList *list, VeskListCellDrawFunc func);
    /* Stores a pointer that nothing uses. */
    void (VESK_CALL *listSetSpareFunc)(VeskTreeList *list, void *spare);
    /* Sets the column-width function (null: none). */
    void (VESK_CALL *listSetColumnWidthFunc)(VeskTreeList *list,
                                             VeskListColumnWidthFunc func);
    /* Sets the next-child function (null: none). */
    void (VESK_CALL *listSetNextChildFunc)(VeskTreeList *list, VeskListNextChildFunc func);
    /* Sets the child-at function (null: none), used when no next-child function is set. */
    void (VESK_CALL *listSetChildAtFunc)(VeskTreeList *list, VeskListChildAtFunc func);
    /* Rebuilds the rows: the expanded part of your tree, depth first, each parent before
     * its children, walked through the child and state functions. Ends any drag. With a
     * vertical bar, its maximum becomes the row count less 1 (1 without rows) and its span
     * the rows that fit less 1; its position stays. Then redraws, unless the control is
     * hidden. Call it after your tree changed. */
    void (VESK_CALL *listRefresh)(VeskTreeList *list);
    /* Redraws from the rows as they are (also when hidden): after a change of selection,
     * texts or scrolling that leaves the tree as it is. */
    void (VESK_CALL *listRedraw)(VeskTreeList *list);
    /* The number of rows of the last refresh. 0 for null. */
    int (VESK_CALL *listRowCount)(VeskTreeList *list);
    /* The address of the first row's record, whose first member is that row's item (a
     * void *); valid until the next refresh. Null when the list has no rows, or has a
     * horizontal bar whose position is not below the row count. */
    void *(VESK_CALL *listFirstRow)(VeskTreeList *list);
    /* The rows that fit below the header (less the horizontal bar), at most the row count. */
    int (VESK_CALL *listVisibleRows)(VeskTreeList *list);
    /* Scrolls the first row showing item to the top: sets the vertical bar's position to
     * its index. Nothing when no row shows it or there is no vertical bar. No redraw. */
    void (VESK_CALL *listScrollToItem)(VeskTreeList *list, void *item);
    /* Sets the vertical bar's position to row, unchecked: slots outside the rows draw
     * empty and count as the space below the last row. Nothing without a vertical bar.
     * No redraw. */
    void (VESK_CALL *listScrollToRow)(VeskTreeList *list, int row);
    /* The row height in pixels: the host's text height + 2, at least 1. 0 for null. */
    int (VESK_CALL *listRowHeight)(VeskTreeList *list);
    /* The width of column; 0 for a column that does not exist or a null list. */
    int (VESK_CALL *listGetColumnWidth)(VeskTreeList *list, int column);
    /* Sets the width of column (nothing for a column that does not exist); the horizontal
     * bar's maximum moves by the change. No redraw. */
    void (VESK_CALL *listSetColumnWidth)(VeskTreeList *list, int column, int width);
    /* One mouse event (see VESK_MOUSE_DOWN), first offered to the list's bars. In the
     * header: a press within 3 pixels right of a border resizes the column left of it,
     * another press is a click on item 0. On a row: a press on the expander asks to
     * expand or collapse; shift asks for the range from the last row pressed; otherwise
     * the click function, then the select function (ctrl toggles; a press on a selected
     * row selects it alone at the release, unless it became a drag). Moving more than 3
     * pixels with a drop function set drags; dragging over the header or below the rows
     * scrolls one row per event. A disabled or hidden list ignores events and answers
     * null. Answers as scrollEvent. */
    void *(VESK_CALL *listEvent)(VeskTreeList *list, void *captured, int qualifiers, int x,
                                 int y);
    /* The list's host control (an LWControl *); null for null. */
    void *(VESK_CALL *listControl)(VeskTreeList *list);
    /* Destroys the bars, detaches the draw callback from the control, releases the
     * services and frees the list and its rows. Call it before destroying the panel (see
     * Destroying above). Null is ignored. */
    void (VESK_CALL *listDestroy)(VeskTreeList *list);
} VeskPanelControls;

/* ---- Vesk_PanelTools --------------------------------------------------------------- */

/* Vesk_PanelTools, 20 slots: moving the host controls of your panel (your LWControl
 * pointers; a list is a null-terminated array of them, the first its reference).
 *
 * The pair forms move b relative to a and leave a in place (alignLabels may move a). A
 * move writes x, then y, through the control's set, even the coordinate that stays.
 * Gaps are pixels with 7 added (0 asks for the standard spacing) unless noted.
 *
 * Vertical rules measure from the box the host reports, not the one it draws: "below"
 * puts b's top at a's y + height + gap - 5 (the gap + 7, less 12), "above" puts b's
 * bottom at a's y - gap + 5. With gap 0 consecutive controls overlap by 5 pixels of their
 * reported boxes, which is the host's own spacing; ask for a larger gap to part them.
 *
 * Each entry answers 1 when it ran and 0 when it refused a null argument (a null control,
 * list or first element, panel or panelFuncs) before any host call. */
typedef struct VeskPanelTools {
    /* The boundaries between label and field of a and b lined up: the control with the
     * shorter label moves right (a, when its label is not longer than b's, and then b
     * takes a's x); then b below a. */
    int (VESK_CALL *alignLabels)(void *a, void *b, int gap);
    /* Every boundary between label and field at the first control's x + the longest
     * label width; then the list stacked, each below its predecessor. */
    int (VESK_CALL *alignLabelsList)(void **list, int gap);
    /* b's left edge on a's, and b below a with the standard gap. */
    int (VESK_CALL *alignLeft)(void *a, void *b);
    /* Every left edge on the first control's; the list stacked with the standard gap. */
    int (VESK_CALL *alignLeftList)(void **list);
    /* b's centre (x + width / 2, each half truncated) on a's; b below a. */
    int (VESK_CALL *alignCenter)(void *a, void *b, int gap);
    /* Each control centred on its predecessor and placed below it. The gap is used as
     * given (no 7 added), 0 meaning 7. */
    int (VESK_CALL *alignCenterList)(void **list, int gap);
    /* b below a, x unchanged. */
    int (VESK_CALL *placeBelow)(void *a, void *b, int gap);
    /* Each control below its predecessor, x unchanged: a column from the first down. */
    int (VESK_CALL *placeBelowList)(void **list, int gap);
    /* b right of a (at a's x + width + gap), tops aligned. */
    int (VESK_CALL *placeRight)(void *a, void *b, int gap);
    /* Each control right of its predecessor, tops aligned: a row from the first. */
    int (VESK_CALL *placeRightList)(void **list, int gap);
    /* b's right edge at a's right edge less inset (used as given); with below set, b
     * below a. */
    int (VESK_CALL *alignRight)(void *a, void *b, int inset, int below, int gap);
    /* Every right edge, the widest control's included, at the widest control's right
     * edge less inset (the first of equal widths; the first control's x when no width is
     * above 0); with below set, the list stacked. Refuses fewer than two controls. */
    int (VESK_CALL *alignRightList)(void **list, int inset, int below, int gap);
    /* control's right edge margin + 7 pixels in from the panel's right edge (the panel's
     * width read through panelFuncs, your LWPanelFuncs). */
    int (VESK_CALL *alignPanelRight)(const void *panelFuncs, void *panel, void *control,
                                     int margin);
    /* Every right edge margin pixels in (used as given, no 7 added), then the list
     * stacked whatever below says. An empty list is moved nothing and answers 1. */
    int (VESK_CALL *alignPanelRightList)(const void *panelFuncs, void *panel, void **list,
                                         int margin, int below, int gap);
    /* b right of a, bottoms aligned. */
    int (VESK_CALL *placeRightBottom)(void *a, void *b, int gap);
    /* Each control right of its predecessor, bottoms aligned. Refuses fewer than two
     * controls. */
    int (VESK_CALL *placeRightBottomList)(void **list, int gap);
    /* b above a, x unchanged. */
    int (VESK_CALL *placeAbove)(void *a, void *b, int gap);
    /* Each control above its predecessor: a column from the first up. */
    int (VESK_CALL *placeAboveList)(void **list, int gap);
    /* control moved by (dx, dy) pixels, used as given. */
    int (VESK_CALL *moveBy)(void *control, int dx, int dy);
    /* Every control moved by (dx, dy). */
    int (VESK_CALL *moveByList)(void **list, int dx, int dy);
} VeskPanelTools;

/* ---- Vesk_PanelProgress ------------------------------------------------------------ */

/* A progress window, opaque: a non-blocking panel with a bar 400 by 20 and a line of text
 * over it. Created by newProgress, destroyed by freeProgress. */
typedef struct VeskProgressPanel VeskProgressPanel;

/* Vesk_PanelProgress, 31 slots. A loop reports and checks at each step:
 *
 *     VeskProgressPanel *p = progress->newProgress(global);
 *     progress->setProgressTotal(p, count);
 *     if (progress->openProgress(p, "Rebuilding") == 1)
 *         for (i = 0; i < count; ++i) {
 *             work(i);
 *             if (!progress->updateProgress(p, i + 1, name(i))) break;   (0: abort)
 *         }
 *     progress->freeProgress(p);
 *
 * The reserved slots may be called with any arguments: they do nothing and answer 0, or
 * the empty string for reserved6. */
typedef struct VeskPanelProgress {
    /* Reserved: answers 0. */
    int (VESK_CALL *reserved0)(void);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved1)(void *);
    /* Reserved: answers 0. */
    int (VESK_CALL *reserved2)(void);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved3)(void *);
    /* Reserved: answers 0. */
    int (VESK_CALL *reserved4)(void);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved5)(void *);
    /* Reserved: answers the module's empty string. */
    const char *(VESK_CALL *reserved6)(void);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved7)(void *);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved8)(void *);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved9)(void *);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved10)(void *);
    /* Reserved: answers 0. */
    int (VESK_CALL *reserved11)(void);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved12)(void *);
    /* A new progress object, total 100, value 0, no text, not open: no panel yet. Takes
     * "Info Messages 2" and "LWPanelServices" through global (use 0, never released).
     * Answers null for a null global or when the heap is exhausted. */
    VeskProgressPanel *(VESK_CALL *newProgress)(VeskGlobalFunc global);
    /* Builds the panel with title (used by the host as it is) and shows it without
     * waiting. Answers 1 when the object is already open (also after closeProgress: the
     * window is not shown again); -1 when the host made no panel, after showing "Error
     * creating progress panel, aborting"; otherwise what the host's open answered. Opening
     * again after an abort replaces the old panel. 0 for null. */
    int (VESK_CALL *openProgress)(VeskProgressPanel *progress, const char *title);
    /* Closes the window. The object stays open for isProgressOpen and checkAbort (the
     * next check handles the closed window as the user's close: it asks the abort
     * question). */
    void (VESK_CALL *closeProgress)(VeskProgressPanel *progress);
    /* 1 from a successful openProgress until the user confirms an abort, else 0. */
    int (VESK_CALL *isProgressOpen)(VeskProgressPanel *progress);
    /* Redraws the bar, lets the panel handle its events, and answers whether to go on: 1
     * while the work may go on (also when not open), 0 once the user closed the window and
     * answered yes to the abort question (the object is then no longer open). An answer
     * no shows the window again and answers 1. So stop on 0: if (!checkAbort(p)) break;
     * 0 for null. */
    int (VESK_CALL *checkAbort)(VeskProgressPanel *progress);
    /* Stores value and text (copied; null or "" clears it), then checkAbort: its answer. */
    int (VESK_CALL *updateProgress)(VeskProgressPanel *progress, int value, const char *text);
    /* The abort question's title and two lines (each copied; null or "" for the default:
     * "Abort Processing?" for the title and the first line, none for the second). */
    void (VESK_CALL *setAbortText)(VeskProgressPanel *progress, const char *title,
                                   const char *line1, const char *line2);
    /* The total, the value at which the bar is full. 0 for null. */
    int (VESK_CALL *getProgressTotal)(VeskProgressPanel *progress);
    /* Stores the total; a total of 0 shows an empty bar. No redraw. */
    void (VESK_CALL *setProgressTotal)(VeskProgressPanel *progress, int total);
    /* The value. 0 for null. */
    int (VESK_CALL *getProgressValue)(VeskProgressPanel *progress);
    /* Stores the value; the bar shows value / total, values outside 0 to total at the
     * nearer end. No redraw. */
    void (VESK_CALL *setProgressValue)(VeskProgressPanel *progress, int value);
    /* The object's copy of the text, valid until the text is set again or the object is
     * freed; null when there is none. */
    const char *(VESK_CALL *getProgressText)(VeskProgressPanel *progress);
    /* Stores a copy of text (null or "" clears it; the text getProgressText answered may
     * be passed back). No redraw. */
    void (VESK_CALL *setProgressText)(VeskProgressPanel *progress, const char *text);
    /* Adds 1 to the value. No redraw. */
    void (VESK_CALL *incrementProgress)(VeskProgressPanel *progress);
    /* Reserved: does nothing. */
    void (VESK_CALL *reserved27)(void *);
    /* Stores value and a copy of text, as the two setters. No redraw. */
    void (VESK_CALL *setProgressValueText)(VeskProgressPanel *progress, int value,
                                           const char *text);
    /* The host panel (an LWPanelID): null before the first successful openProgress. */
    void *(VESK_CALL *getHostPanel)(VeskProgressPanel *progress);
    /* Closes and destroys the panel and frees the object and its texts. Null is ignored. */
    void (VESK_CALL *freeProgress)(VeskProgressPanel *progress);
} VeskPanelProgress;

#ifdef __cplusplus
}
#endif

#endif /* VESK_PANELS_H */
