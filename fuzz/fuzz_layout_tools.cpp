// Every PanelTools slot with arbitrary ints, null controls and short lists: answers are
// exactly 0 or 1 and no arithmetic overflows.
#include <cstdlib>
#include <initializer_list>

#include "fuzz/fuzz_input.h"
#include "hostsim/testing/null_host.h"
#include "module/tables.h"

namespace nh = hostsim::null_host;

// Ten ints are read in the same order whatever the slot: five attribute values, the slot, the
// flags, then g, h and k. Changing the slot therefore leaves the other arguments as they were.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const VeskPanelTools &t = vesk::kPanelTools;
    // The controls share one record of attributes; seed it with arbitrary geometry.
    LWControl *c = nh::control(0);
    for (int attribute : {0, 1, 2, 3, 9}) {
        LWValue v{};
        v.intv = {LWT_INTEGER, in.next(), 0};
        c->set(c, attribute, &v);
    }
    // The unsigned cast keeps negative ints in range: -1 becomes 4294967295, which gives slot 15.
    int slot = static_cast<unsigned>(in.next()) % 20;
    // Flags of 29 set bits 0, 2, 3 and 4: a is a control, b is null, the list holds three controls
    // and is passed, and panel and pf are null.
    int flags = in.next();
    void *a = (flags & 1) ? nh::control(1) : nullptr;
    void *b = (flags & 2) ? nh::control(2) : nullptr;
    // At most three entries are filled, so a null always follows the last control; the list calls
    // get no length.
    void *list[5] = {};
    int length = (flags >> 2) & 3;
    for (int i = 0; i < length; ++i) list[i] = nh::control(3 + i);
    void **l = (flags & 16) ? list : nullptr;
    void *panel = (flags & 32) ? nh::panel() : nullptr;
    const void *pf = (flags & 64) ? nh::panelFuncs() : nullptr;
    int g = in.next(), h = in.next(), k = in.next();
    int r = 0;
    switch (slot) {
    case 0: r = t.alignLabels(a, b, g); break;
    case 1: r = t.alignLabelsList(l, g); break;
    case 2: r = t.alignLeft(a, b); break;
    case 3: r = t.alignLeftList(l); break;
    case 4: r = t.alignCenter(a, b, g); break;
    case 5: r = t.alignCenterList(l, g); break;
    case 6: r = t.placeBelow(a, b, g); break;
    case 7: r = t.placeBelowList(l, g); break;
    case 8: r = t.placeRight(a, b, g); break;
    case 9: r = t.placeRightList(l, g); break;
    case 10: r = t.alignRight(a, b, g, h, k); break;
    case 11: r = t.alignRightList(l, g, h, k); break;
    case 12: r = t.alignPanelRight(pf, panel, a, g); break;
    case 13: r = t.alignPanelRightList(pf, panel, l, g, h, k); break;
    case 14: r = t.placeRightBottom(a, b, g); break;
    case 15: r = t.placeRightBottomList(l, g); break;
    case 16: r = t.placeAbove(a, b, g); break;
    case 17: r = t.placeAboveList(l, g); break;
    case 18: r = t.moveBy(a, g, h); break;
    case 19: r = t.moveByList(l, g, h); break;
    }
    // r starts at 0 and takes the answer of the one call made; aborting makes the fuzzer report
    // the input.
    if (r != 0 && r != 1) std::abort();
    return 0;
}
