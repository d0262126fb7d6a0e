// The PanelControls table as a client sees it: a plain array of 45 function pointers
// addressed by position. Moving a member of the public struct would still compile, so
// each position is pinned to its entry here.
#include <gtest/gtest.h>

#include "controls/menu_button.h"
#include "controls/scroll_bar.h"
#include "controls/tree_list.h"
#include "module/tables.h"

namespace {

// Compares the service table, read as raw pointers, with a list of the functions expected at each
// position. entry() turns every function into the same pointer type, whatever its signature, so
// that one array can hold them all. A size check at compile time catches a member added or
// removed, and the test at run time catches one that moved.
template <class F>
const void *entry(F function) {
    return reinterpret_cast<const void *>(function);
}

// Written out by hand and not derived from the struct, because a derived list would move along
// with the mistake it should catch. A new entry has to be added here at the same position as in
// the struct.
const void *const kSlots[] = {
    entry(vesk::menuCreate),             // 0
    entry(vesk::menuCreateFunc),         // 1
    entry(vesk::menuSetCallback),        // 2
    entry(vesk::menuDeploy),             // 3
    entry(vesk::menuControl),            // 4
    entry(vesk::menuDestroy),            // 5
    entry(vesk::scrollCreateHorizontal), // 6
    entry(vesk::scrollCreateVertical),   // 7
    entry(vesk::scrollSetCallback),      // 8
    entry(vesk::scrollGetPosition),      // 9
    entry(vesk::scrollSetPosition),      // 10
    entry(vesk::scrollGetSpan),          // 11
    entry(vesk::scrollSetSpan),          // 12
    entry(vesk::scrollGetMin),           // 13
    entry(vesk::scrollGetMax),           // 14
    entry(vesk::scrollSetMin),           // 15
    entry(vesk::scrollSetMax),           // 16
    entry(vesk::scrollSetRange),         // 17
    entry(vesk::scrollEvent),            // 18
    entry(vesk::scrollControl),          // 19
    entry(vesk::scrollDestroy),          // 20
    entry(vesk::listCreate),             // 21
    entry(vesk::listSetUserData),        // 22
    entry(vesk::listSetStateFunc),       // 23
    entry(vesk::listSetClickFunc),       // 24
    entry(vesk::listSetSelectFunc),      // 25
    entry(vesk::listSetDropFunc),        // 26
    entry(vesk::listSetCellDrawFunc),    // 27
    entry(vesk::listSetSpareFunc),       // 28
    entry(vesk::listSetColumnWidthFunc), // 29
    entry(vesk::listSetNextChildFunc),   // 30
    entry(vesk::listSetChildAtFunc),     // 31
    entry(vesk::listRefresh),            // 32
    entry(vesk::listRedraw),             // 33
    entry(vesk::listRowCount),           // 34
    entry(vesk::listFirstRow),           // 35
    entry(vesk::listVisibleRows),        // 36
    entry(vesk::listScrollToItem),       // 37
    entry(vesk::listScrollToRow),        // 38
    entry(vesk::listRowHeight),          // 39
    entry(vesk::listGetColumnWidth),     // 40
    entry(vesk::listSetColumnWidth),     // 41
    entry(vesk::listEvent),              // 42
    entry(vesk::listControl),            // 43
    entry(vesk::listDestroy),            // 44
};
// Equal sizes mean equal counts, as long as the struct holds nothing but pointers. Two swapped
// members pass this check and are left to the test below.
static_assert(sizeof kSlots == sizeof(VeskPanelControls));

TEST(PanelControlsTable, EverySlotHoldsItsEntry) {
    // Reads the struct as an array, the way a client addressing it by position does. This needs
    // function pointers and data pointers of one size and no padding between members.
    const auto *slots = reinterpret_cast<const void *const *>(&vesk::kPanelControls);
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        // Names the slot in a failure. If menuDeploy and menuControl changed places, slots 3 and 4
        // would be reported and the others would still pass.
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i], kSlots[i]);
    }
}

}  // namespace
