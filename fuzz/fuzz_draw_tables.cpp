// Every RasterDraw and PanelDraw slot with arbitrary ints: nothing may overflow, divide by
// zero or read outside memory, and every drawing answer is exactly 0 or 1. Areas that
// cost one host call per cell or column are kept small so that each input stays quick
// (a checkerboard runs from x to its right edge, which is never below 0).
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "hostsim/testing/null_host.h"
#include "module/tables.h"

namespace nh = hostsim::null_host;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const VeskRasterDraw &r = vesk::kRasterDraw;
    const VeskPanelDraw &p = vesk::kPanelDraw;
    void *raster = nh::raster();
    const void *rf = nh::rasterFuncs();
    int slot = static_cast<unsigned>(in.next()) % 15;
    int a[11];
    for (int &v : a) v = in.coordinate();
    int result = 0;
    switch (slot) {
    case 0: result = r.drawChecker(raster, rf, a[0] % 256, a[1] % 256, a[2] % 64, a[3] % 64, a[4], a[5], a[6], a[7], a[8]); break;
    case 1: result = r.drawHorzGroove(raster, rf, a[0], a[1], a[2], a[3]); break;
    case 2: result = r.drawVertGroove(raster, rf, a[0], a[1], a[2], a[3]); break;
    case 3: result = r.drawBevelFrame(raster, rf, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
    case 4: result = r.drawBevelBox(raster, rf, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    case 5: result = r.drawOutlinedBevelBox(raster, rf, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    case 6: result = r.drawGradientButton(raster, rf, a[0], a[1], a[2], a[3] % 1024, a[4], a[5], a[6], a[7]); break;
    case 7: result = r.drawIcon(raster, rf, a[0], a[1], a[2], a[3], a[4]); break;
    case 8: r.iconWidth(a[0]); r.iconHeight(a[0]); break;
    case 9: result = r.drawExpander(raster, rf, a[0], a[1], a[2], a[3], a[4], a[5], a[6]); break;
    case 10: result = r.drawArrow(raster, rf, a[0], a[1], a[2], a[3], a[4]); break;
    case 11: result = r.drawHorzGradient(raster, rf, a[0], a[1], a[2] % 1024, a[3], a[4], a[5], a[6], a[7], a[8], a[9]); break;
    case 12: result = r.drawVertGradient(raster, rf, a[0], a[1], a[2], a[3] % 1024, a[4], a[5], a[6], a[7], a[8], a[9]); break;
    case 13: result = p.drawChecker(nh::panel(), nh::drawFuncs(), a[0] % 256, a[1] % 256, a[2] % 64, a[3] % 64, a[4], a[5], a[6], a[7], a[8]); break;
    case 14: result = p.drawSizeGrip(nh::panelFuncs(), a[0] ? nh::panel() : nullptr, a[1]); break;
    }
    if (result != 0 && result != 1) std::abort();
    return 0;
}
