// The host's C tables: thin trampolines onto the current SimHost. Every slot of every
// table is filled and logged.
#include "hostsim/pixels/font.h"
#include "hostsim/pixels/host_look.h"
#include "hostsim/core/sim_host.h"

namespace hostsim {
namespace {

// Looked up anew in each call and never stored, because constructing or destroying a SimHost
// changes which one is current. With none alive, current() prints a message and aborts.
SimHost &host() { return SimHost::current(); }

Arg I(long long v) { return Arg::integer(v); }

// The call is built only when the log keeps, streams or shows it: a light host's drawing
// costs nothing to log.
#define LOG_CALL(h, ...) ((h).log().wanted() ? (h).log().record(__VA_ARGS__) : (h).log().count())

// ---- Drawing, shared by rasters and panels -----------------------------------------
template <bool kRaster>
struct Draw {
    using Target = void *;  // both tables' drawing operations take an untyped handle

    // The handle is an untyped pointer, so the template flag tells canvasOf() whether to treat it
    // as a raster or a panel. op is the operation's name as the log spells it.
    static Canvas &canvas(Target t, const char *op) { return host().canvasOf(t, kRaster, op); }

    static void pixel(Target t, int c, int x, int y) {
        SimHost &h = host();
        // Logged before the handle is looked up, so the call precedes anything the lookup records
        // about it, and the other drawing operations keep this order. When the log wants nothing,
        // nameOf() is not evaluated either, so an unknown pointer uses up no "ptr" number.
        LOG_CALL(h, {"drawPixel", {Arg::handle(h.nameOf(t)), I(c), I(x), I(y)}, {}});
        canvas(t, "drawPixel").pixel(resolveColour(c), x, y);
    }
    static void rgbPixel(Target t, int r, int g, int b, int x, int y) {
        SimHost &h = host();
        LOG_CALL(h, {"drawRGBPixel", {Arg::handle(h.nameOf(t)), I(r), I(g), I(b), I(x), I(y)}, {}});
        // The canvas is fetched before the colour is checked, so trouble with the handle comes up
        // first. A component outside 0 to 255, such as 300, is recorded as a misuse by rgbPaint(),
        // which still returns a colour, so the pixel is painted all the same.
        Canvas &cv = canvas(t, "drawRGBPixel");
        cv.pixel(h.rgbPaint("drawRGBPixel", r, g, b), x, y);
    }
    static void line(Target t, int c, int x1, int y1, int x2, int y2) {
        SimHost &h = host();
        LOG_CALL(h, {"drawLine", {Arg::handle(h.nameOf(t)), I(c), I(x1), I(y1), I(x2), I(y2)}, {}});
        canvas(t, "drawLine").line(resolveColour(c), x1, y1, x2, y2);
    }
    static void box(Target t, int c, int x, int y, int w, int hh) {
        SimHost &h = host();
        LOG_CALL(h, {"drawBox", {Arg::handle(h.nameOf(t)), I(c), I(x), I(y), I(w), I(hh)}, {}});
        canvas(t, "drawBox").box(resolveColour(c), x, y, w, hh);
    }
    static void rgbBox(Target t, int r, int g, int b, int x, int y, int w, int hh) {
        SimHost &h = host();
        LOG_CALL(h, {"drawRGBBox", {Arg::handle(h.nameOf(t)), I(r), I(g), I(b), I(x), I(y), I(w), I(hh)}, {}});
        Canvas &cv = canvas(t, "drawRGBBox");
        cv.box(h.rgbPaint("drawRGBBox", r, g, b), x, y, w, hh);
    }
    // Unlike the other operations, this one takes the handle in its own type. The tables below
    // instantiate it with LWRasterID and LWPanelID to fit the signature of each slot.
    template <typename Handle>
    static void border(Handle t, int indent, int x, int y, int w, int hh) {
        SimHost &h = host();
        LOG_CALL(h, {"drawBorder", {Arg::handle(h.nameOf(t)), I(indent), I(x), I(y), I(w), I(hh)}, {}});
        drawHostBorder(canvas(t, "drawBorder"), indent, x, y, w, hh);
    }
    static void text(Target t, const char *s, int c, int x, int y) {
        SimHost &h = host();
        LOG_CALL(h, {"drawText", {Arg::handle(h.nameOf(t)), Arg::string(s), I(c), I(x), I(y)}, {}});
        Canvas &cv = canvas(t, "drawText");
        // A null string is logged as null, then recorded as a misuse, and nothing is drawn. The
        // check has to come before cv.text(), whose std::string parameter cannot be built from a
        // null pointer.
        if (h.textGiven("drawText", s)) cv.text(resolveColour(c), x, y, s);
    }
};

using RasterDraw = Draw<true>;
using PanelDraw = Draw<false>;

const LWDisplayMetrics *dispMetrics() {
    SimHost &h = host();
    LOG_CALL(h, {"dispMetrics", {}, {}});
    return &h.displayMetrics();
}

int panelTextWidth(LWPanelID p, const char *s) {
    SimHost &h = host();
    // Called only for its check, the result being unused: a live panel passes, a destroyed one is
    // recorded as a misuse and the measuring goes on, and any other pointer aborts.
    h.clientPanel(p, "textWidth");
    int w = h.textGiven("textWidth", s) ? textWidth(s) : 0;
    // Logged after measuring, because the width is part of the line. A null text therefore records
    // its misuse first and then appears as textWidth(panel 1, null) -> 0.
    LOG_CALL(h, {"textWidth", {Arg::handle(h.nameOf(p)), Arg::string(s)}, std::to_string(w)});
    return w;
}

void rasterErase(LWRasterID r, int x, int y, int w, int hh) {
    SimHost &h = host();
    // Logged under its own name and without a colour, so a search of the log for drawBox does not
    // find erasures, although the painting is a box in the background colour.
    LOG_CALL(h, {"eraseBox", {Arg::handle(h.nameOf(r)), I(x), I(y), I(w), I(hh)}, {}});
    h.canvasOf(r, true, "eraseBox").box(resolveColour(LWP_BACKGROUND), x, y, w, hh);
}

}  // namespace

// The tables are per process, like the host's; they reach whichever SimHost is current.
LWRasterFuncs gRasterFuncs = {
    RasterDraw::pixel, RasterDraw::rgbPixel, RasterDraw::line, RasterDraw::box, RasterDraw::rgbBox,
    rasterErase, RasterDraw::border<LWRasterID>, RasterDraw::text,
    [](int w, int h, int flags) { return host().rasterCreate(w, h, flags); },
    [](LWRasterID r) { host().rasterDestroy(r); },
    [](LWRasterID r, int sx, int sy, LWPanelID p, int x, int y, int w, int h) {
        host().blitPanel(r, sx, sy, p, x, y, w, h);
    },
    [](LWRasterID r, int sx, int sy, LWRasterID to, int x, int y, int w, int h) {
        host().blitRaster(r, sx, sy, to, x, y, w, h);
    },
};

// Entries fill the slots by position, so their order must follow the struct's. gPanelFuncs below
// stores this table's address, which is why it is defined first.
DrawFuncs gDrawFuncs = {
    PanelDraw::pixel, PanelDraw::rgbPixel, PanelDraw::line, PanelDraw::box, PanelDraw::rgbBox,
    PanelDraw::border<LWPanelID>, panelTextWidth, PanelDraw::text, dispMetrics,
};

// Not const, because the client writes to the last two slots; the SimHost constructor sets both
// back to null, so a new host does not start with values left from an earlier one. The lambdas
// capture nothing, as they must to convert to plain function pointers, and reach the host through
// host() instead. The second argument of the first slot is ignored.
LWPanelFuncs gPanelFuncs = {
    [](const char *title, LWPanelFuncs *) { return host().panelCreate(title); },
    [](LWPanelID p) { host().panelDestroy(p); },
    [](LWPanelID p, int flags) { return host().panelOpen(p, flags); },
    [](LWPanelID p, int flags) { return host().panelHandle(p, flags); },
    [](LWPanelID p, int mode) { host().panelDraw(p, mode); },
    [](LWPanelID p) { host().panelClose(p); },
    [](LWPanelID p, int a, void *out) { host().panelGet(p, a, out); },
    [](LWPanelID p, int a, void *in) { host().panelSet(p, a, in); },
    [](LWPanelID p, const char *kind, LWPanControlDesc *d, const char *label) {
        return host().addControl(p, kind, d, label);
    },
    [](LWPanelID p, LWControl *c) { return host().nextControl(p, c); },
    &gDrawFuncs,
    nullptr,  // user_data: the client's
    nullptr,  // globalFun: the client stores its global function here
};

ContextMenuFuncs gContextMenuFuncs = {
    [](LWPanControlDesc *d, void *ud) { return host().menuCreate(d, ud); },
    [](void *m, LWPanelID p, int cur) { return host().menuDeploy(m, p, cur); },
    [](void *m) { host().menuDestroy(m); },
};

// The first three slots share one signature and the last four another, so two swapped entries
// would still compile and show up only as the wrong MessageKind. The questions return the host's
// answer; the plain messages return nothing.
LWMessageFuncs gMessageFuncs = {
    [](const char *a, const char *b) { host().message(MessageKind::Info, a, b); },
    [](const char *a, const char *b) { host().message(MessageKind::Error, a, b); },
    [](const char *a, const char *b) { host().message(MessageKind::Warning, a, b); },
    [](const char *t, const char *a, const char *b) { return host().question(MessageKind::OkCancel, t, a, b); },
    [](const char *t, const char *a, const char *b) { return host().question(MessageKind::YesNo, t, a, b); },
    [](const char *t, const char *a, const char *b) { return host().question(MessageKind::YesNoCancel, t, a, b); },
    [](const char *t, const char *a, const char *b) { return host().question(MessageKind::YesNoAll, t, a, b); },
};

// These three sit outside the unnamed namespace, so other source files can link to them. Each
// turns the client's LWControl pointer into the host's own control object through
// SimHost::control() and passes the remaining arguments on unchanged.
void controlDrawTrampoline(LWControl *c, int mode) { host().controlDraw(SimHost::control(c), mode); }
void controlGetTrampoline(LWControl *c, int a, LWValue *v) { host().controlGet(SimHost::control(c), a, v); }
void controlSetTrampoline(LWControl *c, int a, LWValue *v) { host().controlSet(SimHost::control(c), a, v); }

}  // namespace hostsim
