// Scene files of arbitrary bytes through the parser: it answers a scene or an error that
// names the file and a line of it; a scene it answers is one the scene services can walk
// (parents before their children, a selection of its items), every item's frame included.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/scene_info.h"
#include "hostsim/scene/scene.h"
#include "hostsim/core/sim_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    hostsim::Scene scene;
    std::string error;
    if (!hostsim::parseScene(text, "f.scene", scene, error)) {
        if (error.rfind("f.scene", 0) != 0) std::abort();
        return 0;
    }
    const int n = static_cast<int>(scene.items.size());
    for (int i = 0; i < n; ++i)
        if (scene.items[static_cast<size_t>(i)].parent >= i) std::abort();
    for (int s : scene.selection)
        if (s < 0 || s >= n) std::abort();
    hostsim::SimHost host;
    host.setScene(scene);
    auto *items = static_cast<LWItemInfo *>(host.global()(kItemInfoName, GFUSE_TRANSIENT));
    int walked = 0;
    for (int type : {LWI_OBJECT, LWI_LIGHT, LWI_CAMERA})
        for (LWItemID id = items->first(type, nullptr); id; id = items->next(id), ++walked)
            for (int param = LWIP_POSITION; param <= LWIP_PIVOT_ROT; ++param) {
                double v[3];
                items->param(id, param, 0, v);
            }
    if (walked != n || !host.misuses().empty()) std::abort();
    return 0;
}
