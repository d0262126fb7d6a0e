// The host's C tables: thin trampolines onto the current SimHost.
#include "hostsim/sim_host.h"

namespace hostsim {
namespace {

// Looked up afresh on every call, so the tables hold no instance and follow whichever SimHost is
// current at that moment.
SimHost &host() { return SimHost::current(); }

// ---- Drawing, shared by rasters and panels -----------------------------------------
template <bool IsRaster>
struct Draw {
    static void pixel(void *t, int c, int x, int y);
    static void rgbPixel(void *t, int r, int g, int b, int x, int y);
    static void line(void *t, int c, int x1, int y1, int x2, int y2);
    static void box(void *t, int c, int x, int y, int w, int h);
    static void rgbBox(void *t, int r, int g, int b, int x, int y, int w, int h);
    static void text(void *t, const char *s, int c, int x, int y);
};

Arg I(long long v) { return Arg::integer(v); }

// All the drawing functions follow this pattern: the call is logged with its arguments as given,
// then canvasOf finds the target. The record is made first, so the log has the call whatever the
// lookup does with the handle. R tells canvasOf whether the handle is a raster's or a panel's.
template <bool R>
void Draw<R>::pixel(void *t, int c, int x, int y) {
    SimHost &h = host();
    h.log().record({"drawPixel", {Arg::handle(h.nameOf(t)), I(c), I(x), I(y)}, {}});
    h.canvasOf(t, R, "drawPixel").pixel(resolveColour(c), x, y);
}
// The components go through rgbOf instead of resolveColour, and the log keeps the three numbers as
// the caller passed them.
template <bool R>
void Draw<R>::rgbPixel(void *t, int r, int g, int b, int x, int y) {
    SimHost &h = host();
    h.log().record({"drawRGBPixel", {Arg::handle(h.nameOf(t)), I(r), I(g), I(b), I(x), I(y)}, {}});
    h.canvasOf(t, R, "drawRGBPixel").pixel(rgbOf(r, g, b), x, y);
}
template <bool R>
void Draw<R>::line(void *t, int c, int x1, int y1, int x2, int y2) {
    SimHost &h = host();
    h.log().record({"drawLine", {Arg::handle(h.nameOf(t)), I(c), I(x1), I(y1), I(x2), I(y2)}, {}});
    h.canvasOf(t, R, "drawLine").line(resolveColour(c), x1, y1, x2, y2);
}
// The height is called hh because h is the host in these bodies.
template <bool R>
void Draw<R>::box(void *t, int c, int x, int y, int w, int hh) {
    SimHost &h = host();
    h.log().record({"drawBox", {Arg::handle(h.nameOf(t)), I(c), I(x), I(y), I(w), I(hh)}, {}});
    h.canvasOf(t, R, "drawBox").box(resolveColour(c), x, y, w, hh);
}
template <bool R>
void Draw<R>::rgbBox(void *t, int r, int g, int b, int x, int y, int w, int hh) {
    SimHost &h = host();
    h.log().record({"drawRGBBox", {Arg::handle(h.nameOf(t)), I(r), I(g), I(b), I(x), I(y), I(w), I(hh)}, {}});
    h.canvasOf(t, R, "drawRGBBox").box(rgbOf(r, g, b), x, y, w, hh);
}
template <bool R>
void Draw<R>::text(void *t, const char *s, int c, int x, int y) {
    SimHost &h = host();
    h.log().record({"drawText", {Arg::handle(h.nameOf(t)), Arg::string(s), I(c), I(x), I(y)}, {}});
    // A null text is still logged above but draws nothing.
    if (s) h.canvasOf(t, R, "drawText").text(resolveColour(c), x, y, s);
}

// The entries are positional and must stay in the member order of LWDrawOps. The two null ones
// have no function behind them, so a caller must not call through them.
template <bool R>
constexpr LWDrawOps kDrawOps = {Draw<R>::pixel, Draw<R>::rgbPixel, Draw<R>::line, Draw<R>::box,
                                Draw<R>::rgbBox, nullptr, nullptr, Draw<R>::text};

const LWDisplayMetrics *dispMetrics() {
    SimHost &h = host();
    h.log().record({"dispMetrics", {}, {}});
    // Static because the caller receives its address: the pointer stays valid after the return,
    // but the next call refills the same object. Clearing it first leaves every field but
    // textHeight zero.
    static LWDisplayMetrics m;
    m = {};
    m.textHeight = h.textHeight();
    return &m;
}

}  // namespace

// The tables are per process, like the host's; they reach whichever SimHost is current.
LWRasterFuncs gRasterFuncs = {
    kDrawOps<true>,
    [](int w, int h, int flags) { return host().rasterCreate(w, h, flags); },
    [](LWRasterID r) { host().rasterDestroy(r); },
    [](LWRasterID r, int sx, int sy, LWPanelID p, int x, int y, int w, int h) {
        host().blitPanel(r, sx, sy, p, x, y, w, h);
    },
};

// The panel instance of the templates; clients reach it through the last entry of gPanelFuncs.
DrawFuncs gDrawFuncs = {kDrawOps<false>, dispMetrics};

// Positional like the other tables. The get and set entries hand the untyped pointer on untouched,
// so the attribute code alone tells the host what it points to.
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
    nullptr,
    &gDrawFuncs,
};

// The untyped pointer that menuCreate returns is the handle that the other two entries take back.
ContextMenuFuncs gContextMenuFuncs = {
    [](LWPanControlDesc *d, void *ud) { return host().menuCreate(d, ud); },
    [](void *m, LWPanelID p, int cur) { return host().menuDeploy(m, p, cur); },
    [](void *m) { host().menuDestroy(m); },
};

// The three notices share one host function and the two questions another; the name passed first
// is what tells them apart.
LWMessageFuncs gMessageFuncs = {
    [](const char *a, const char *b) { host().message("msgInfo", a, b); },
    [](const char *a, const char *b) { host().message("msgError", a, b); },
    [](const char *a, const char *b) { host().message("msgWarning", a, b); },
    [](const char *t, const char *a, const char *b) { return host().question("msgOkCancel", t, a, b); },
    [](const char *t, const char *a, const char *b) { return host().question("msgYesNo", t, a, b); },
};

// The control trampolines convert the client's LWControl to the host's own Control through the
// static SimHost::control, then forward to the current host.
void controlDrawTrampoline(LWControl *c, int mode) { host().controlDraw(SimHost::control(c), mode); }
void controlGetTrampoline(LWControl *c, int a, LWValue *v) { host().controlGet(SimHost::control(c), a, v); }
void controlSetTrampoline(LWControl *c, int a, LWValue *v) { host().controlSet(SimHost::control(c), a, v); }

}  // namespace hostsim
