// SimHost's rasters: made for tests and clients, created and destroyed by the raster
// table, blitted onto panels and rasters; and the canvas a drawing call paints.
//
//   newRaster / rasterCreate / rasterDestroy
//   blitPanel / blitRaster
//   canvasOf                            a raster's or a panel's canvas, checked
#include "hostsim/core/sim_host.h"

#include "hostsim/core/sim_host_shared.h"

namespace hostsim {

LWRasterID SimHost::newRaster(int width, int height) {
    auto r = std::make_unique<Raster>();
    r->canvas = newCanvas(width, height, 0x000000);
    Raster *raw = r.get();
    rasters_[raw] = std::move(r);
    nameHandle(raw, "raster");
    return raw;
}

LWRasterID SimHost::rasterCreate(int w, int h, int flags) {
    const bool tooLarge = !pictureFits(w, h);
    if (tooLarge || refuseRasters_.take()) {
        record("rasterCreate", {I(w), I(h), I(flags)}, "null");
        if (tooLarge)
            misuse("rasterCreate", "no raster of " + std::to_string(w) + " x " + std::to_string(h) +
                                       " can be made: the host answers null");
        return nullptr;
    }
    LWRasterID id = newRaster(w, h);
    record("rasterCreate", {I(w), I(h), I(flags)}, nameOf(id));
    if (flags != 0) misuse("rasterCreate", "flags must be 0, not " + std::to_string(flags));
    if (w < 1 || h < 1)
        misuse("rasterCreate", "the size must be at least 1 x 1, not " + std::to_string(w) + " x " + std::to_string(h));
    return id;
}

void SimHost::rasterDestroy(LWRasterID id) {
    record("rasterDestroy", {handleArg(id)});
    rasters_.erase(liveRaster(id, "rasterDestroy"));
    forget(id);
}

void SimHost::blitPanel(LWRasterID r, int sx, int sy, LWPanelID p, int x, int y, int w, int h) {
    record("blitPanel", {handleArg(r), I(sx), I(sy), handleArg(p), I(x), I(y), I(w), I(h)});
    clientPanel(p, "blitPanel")->canvas.blit(liveRaster(r, "blitPanel")->canvas, sx, sy, x, y, w, h);
}

void SimHost::blitRaster(LWRasterID r, int sx, int sy, LWRasterID to, int x, int y, int w, int h) {
    record("blitRaster", {handleArg(r), I(sx), I(sy), handleArg(to), I(x), I(y), I(w), I(h)});
    Canvas copy = liveRaster(r, "blitRaster")->canvas;  // the same raster may be both
    liveRaster(to, "blitRaster")->canvas.blit(copy, sx, sy, x, y, w, h);
}

Canvas &SimHost::canvasOf(void *target, bool isRaster, const char *op) {
    return isRaster ? liveRaster(static_cast<LWRasterOpaque *>(target), op)->canvas
                    : clientPanel(target, op)->canvas;  // a destroyed panel's: nobody sees it
}

}  // namespace hostsim
