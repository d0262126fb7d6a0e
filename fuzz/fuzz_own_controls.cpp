// The host's own controls on a light simulated host: a panel of kinds from the catalogue
// with ranges and sizes of any int, the user pressing, dragging, releasing, typing and
// keying anywhere an int reaches, the client setting values (with any type word),
// ranges and activation; event and draw callbacks call back in and close and destroy
// the panel now and then. Nothing may overflow, read a freed control or write outside
// a record.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_input.h"
#include "host/control_kinds.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace {

namespace k = control_kind;

// Kinds a run picks from by index. A kind whose description carries more than a type word needs a
// branch in description(); without one it gets a bare LWT_INTEGER, as kButton to kFVec do.
const char *const kKinds[] = {
    k::kButton, k::kBool, k::kNum, k::kFloat, k::kVec, k::kRGB, k::kFVec, k::kSlider, k::kHSlide,
    k::kVSlide, k::kUnboundSlide, k::kMiniSlider, k::kPercent, k::kEdit, k::kInfo, k::kChoice,
    k::kTabChoice, k::kPopup, k::kCustomPopup, k::kListBox, k::kMultiListBox, k::kTree, k::kText,
    k::kArea, k::kCanvas, k::kBorder,
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
// The null ends the list for descriptions that take the array itself; itemName() leaves it out by
// stopping at index 2.
const char *kItems[] = {"Low", "Medium", "High", nullptr};

// Kept at namespace scope because the callbacks reach the run through it and ignore their client
// data. The in and host pointers refer to locals of LLVMFuzzerTestOneInput, so they hold for one
// run only.
struct State {
    FuzzInput *in = nullptr;
    hostsim::SimHost *host = nullptr;
    LWPanelFuncs *pf = nullptr;
    LWPanelID panel = nullptr;
    // Only the first count entries are filled. They are not cleared when the panel is destroyed,
    // so check live() before using one.
    LWControl *controls[6] = {};
    int count = 0;
    int depth = 0;
};
State state;

// The null test has to come first: takeDown() leaves panel null, and only a non-null panel is
// looked up in the host.
bool live() { return state.panel && state.host->isLivePanel(state.host->panel(state.panel)); }

// Closes before destroying, then nulls the panel so that live() turns false for every caller
// further up the stack, which may still hold control pointers.
void takeDown() {
    state.pf->close(state.panel);
    state.pf->destroy(state.panel);
    state.panel = nullptr;
}

void act(int v);

// A client callback: now and then it acts again, or takes its panel down.
void meddle() {
    // The low two bits must be 0 to do anything, and bits 2 to 4 then choose. 32 takes the panel
    // down; 36 has bit 2 set and calls act(36 >> 5), which is act(1). At depth 3 it stops, which
    // bounds the recursion through act() and the callbacks.
    int v = state.in->next();
    if (!live() || state.depth > 2 || (v & 3) != 0) return;
    ++state.depth;
    if ((v & 28) == 0)
        takeDown();
    else
        act(v >> 5);
    // Runs after a takedown too, since the depth belongs to the run and not to the panel.
    --state.depth;
}
void onEvent(LWControl *, void *) { meddle(); }
void onDraw(LWControl *, void *, int) { meddle(); }
// Answers -1 to 7, so the count can be negative or exceed the three names; itemName() then answers
// null for the surplus rows. The unsigned cast keeps the remainder from going negative.
int itemCount(void *) { return static_cast<int>(static_cast<unsigned>(state.in->next()) % 9) - 1; }
const char *itemName(void *, int index) { return index >= 0 && index < 3 ? kItems[index] : nullptr; }
const char *itemCell(void *, int index, int) { return itemName(nullptr, index); }
// A negative word keeps its sign through %, so widths run from -299 to 299; columns from 2 up get
// 0.
int columnWidth(void *, int column) { return column < 2 ? state.in->next() % 300 : 0; }
int treeCount(void *, void *node) { return node ? 0 : 3; }
// Nodes are the numbers 1 to 3 dressed as pointers, not addresses to read. Adding 1 keeps the
// first child from being null, which treeCount() takes for the root.
void *treeChild(void *, void *, int index) { return reinterpret_cast<void *>(static_cast<std::intptr_t>(index + 1)); }
const char *treeInfo(void *, void *, int *) { return "node"; }

// Fills the one member that suits the kind and leaves the rest zero. The kind goes into a
// std::string so that == compares text, not pointers. Braced lists evaluate left to right, so the
// same input always yields the same description.
LWPanControlDesc description(const char *kind, FuzzInput &in) {
    LWPanControlDesc d{};
    const std::string n = kind;
    if (n == k::kChoice || n == k::kTabChoice || n == k::kPopup) {
        d.choice = {LWT_CHOICE, kItems, in.next() % 3};
    } else if (n == k::kCustomPopup) {
        d.popup = {LWT_POPUP, in.coordinate(), itemCount, itemName};
    } else if (n == k::kListBox) {
        d.listbox = {LWT_POPUP, in.coordinate(), in.next() % 20, in.next(), itemCount, itemName};
    } else if (n == k::kMultiListBox) {
        d.multiList = {LWT_MLIST, in.coordinate(), in.next() % 20, in.next(), itemCount, itemCell, columnWidth};
    } else if (n == k::kTree) {
        d.tree = {LWT_TREE, in.coordinate(), in.coordinate(), treeCount, treeChild, treeInfo, nullptr};
    } else if (n == k::kText) {
        d.text = {LWT_TEXT, kItems};
    } else if (n == k::kArea || n == k::kCanvas || n == k::kBorder) {
        d.area = {LWT_AREA, in.coordinate() % 400, in.coordinate() % 400};
    } else if (n == k::kEdit || n == k::kInfo) {
        d.string = {LWT_STRING, in.next() % 40};
    } else if (n.find("Slid") != std::string::npos || n == k::kPercent) {
        // Catches the five slider kinds by the "Slid" in their names. The last two words are drawn
        // independently, so the minimum may lie above the maximum.
        d.range = {LWT_RANGE, in.coordinate() % 400, in.next(), in.next()};
    } else {
        d.type = LWT_INTEGER;
    }
    return d;
}

// A value record of any shape and type word; a string's buffer is real.
void setValue(LWControl *c, int v) {
    // Static, so the address put into the record stays valid after this function returns.
    static char text[16];
    std::memset(text, 'a' + (v & 7), sizeof text - 1);  // terminated: a bufLen of 0 or less reads to the end
    LWValue r;
    // Gives the bytes the chosen member doesn't cover a fixed nonzero pattern instead of stack
    // leftovers, so a run can be repeated.
    std::memset(&r, 0x5A, sizeof r);
    switch (v & 7) {
    case 0: r.str = {LWT_STRING, text, state.in->next() % 20 - 2}; break;
    case 1: r.flt = {LWT_FLOAT, static_cast<double>(state.in->next()) / 7, 0}; break;
    case 2: r.ivec = {LWT_VINT, {state.in->next(), state.in->next(), state.in->next()}, 0}; break;
    // 1e300 is beyond the range of both int and float, which tests any narrowing the host does.
    case 3: r.fvec = {LWT_VFLOAT, {1e300, -1e300, 0.5}, 0}; break;
    // Gives -3 to 3: null, the node numbers treeChild() hands out, and some it never does.
    case 4: r.ptr = {LWT_POINTER, reinterpret_cast<void *>(static_cast<std::intptr_t>(state.in->next() % 4))}; break;
    default: {
        // Any type word but the string's, whose buffer would be garbage the host must read.
        int type = v & 8 ? state.in->next() : LWT_INTEGER;
        r.intv = {type == LWT_STRING ? LWT_NULL : type, state.in->next(), 0};
        break;
    }
    }
    c->set(c, CTL_VALUE, &r);
}

// A quarter of the words are used raw; the others land from 20 before the hot spot to 119 past it,
// so that most input hits the control. For 41, 41 / 4 % 140 is 10, giving hot - 10.
int coordinate(int hot) {
    int v = state.in->next();
    return (v & 3) == 0 ? v : hot + static_cast<int>(static_cast<unsigned>(v) / 4 % 140) - 20;
}

// One word picks both control and action. With four controls, 57 takes control 57 % 4 = 1 and
// action 57 / 8 = 7, and being odd sets the minimum. The action may run callbacks that destroy the
// panel, so neither c nor hc may be used after it.
void act(int v) {
    // An empty panel would make the remainder below divide by zero.
    if (!live() || state.count == 0) return;
    LWControl *c = state.controls[static_cast<unsigned>(v) % static_cast<unsigned>(state.count)];
    hostsim::Control *hc = hostsim::SimHost::control(c);
    hostsim::SimUser user(*state.host);
    const int x = coordinate(hc->hotX()), y = coordinate(hc->hotY());
    switch (static_cast<unsigned>(v) / 8 % 10) {
    case 0: user.press(state.panel, x, y, 0, (v & 1) ? MOUSE_RIGHT : MOUSE_LEFT); break;
    case 1: user.move(state.panel, x, y); break;
    case 2: user.release(state.panel, x, y); break;
    case 3: user.click(state.panel, x, y); break;
    case 4: user.type(state.panel, std::string(static_cast<unsigned>(state.in->next()) % 12, static_cast<char>(v))); break;
    case 5: user.key(state.panel, (v & 1) ? LWDK_RETURN : state.in->next() % 0x1100); break;
    case 6: setValue(c, state.in->next()); break;
    case 7: {
        LWValue r{};
        r.intv = {LWT_INTEGER, state.in->next(), 0};
        // Each call moves one end of the range alone, so the two can end up crossed.
        c->set(c, (v & 1) ? CTL_RANGEMIN : CTL_RANGEMAX, &r);
        break;
    }
    case 8: {
        LWValue r{};
        r.intv = {LWT_INTEGER, 1, 0};
        c->set(c, (v & 1) ? CTL_ACTIVATE : CTL_VALUE, &r);
        break;
    }
    case 9: c->draw(c, state.in->next() % 5); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    hostsim::SimHost host(hostsim::SimHost::Weight::Light);
    state = State{};
    state.in = &in;
    state.host = &host;
    state.pf = host.panelFuncs();
    state.panel = state.pf->create("Own controls", state.pf);
    // Drives the user while the host handles the panel. live() is asked again before every action
    // and before closing, because any act() can take the panel down.
    host.onHandle([](LWPanelID) {
        for (int i = 0; i < 4 && live(); ++i) act(state.in->next());
        if (live()) hostsim::SimUser(*state.host).closeWindow(state.panel);
    });
    // One word shapes the panel: 8257 is 8192 + 64 + 1, and 8257 % 6 is 1, so it gives two
    // labelled controls, no draw callbacks and a blocking open. Bit 4096 serves twice, as the
    // sixth control's draw callback and as PANF_CANCEL.
    const int shape = in.next();
    state.count = 1 + static_cast<int>(static_cast<unsigned>(shape) % 6);
    for (int i = 0; i < state.count; ++i) {
        const char *kind = kKinds[static_cast<unsigned>(in.next()) % kKindCount];
        LWPanControlDesc d = description(kind, in);
        LWControl *c = state.pf->addControl(state.panel, kind, &d, (shape & 64) ? "Label" : "");
        LWValue v{};
        v.ptr = {LWT_POINTER, reinterpret_cast<void *>(onEvent)};
        c->set(c, CTL_USEREVENT, &v);
        if (shape & (128 << i)) {
            // Only the pointer changes; the record keeps its LWT_POINTER type word from above.
            v.ptr.ptr = reinterpret_cast<void *>(onDraw);
            c->set(c, CTL_USERDRAW, &v);
        }
        state.controls[i] = c;
    }
    const int flags = (shape & 4096) ? PANF_CANCEL : PANF_NOBUTT;
    if (shape & 8192) {
        // This branch has no step loop, so the actions come from the handle callback and the
        // client callbacks.
        state.pf->open(state.panel, flags | PANF_BLOCKING);
    } else {
        state.pf->open(state.panel, flags);
        for (int step = 0; step < 32 && !in.empty() && live(); ++step) act(in.next());
        if (live()) state.pf->handle(state.panel, 0);
    }
    // A callback may have destroyed the panel already, and it must not be destroyed twice.
    if (live()) takeDown();
    host.onHandle(nullptr);
    // The list is dropped unread: arbitrary values are expected to be recorded as misuse, and that
    // doesn't fail a run.
    host.takeMisuses();
    return 0;
}
