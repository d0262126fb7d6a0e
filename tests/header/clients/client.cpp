// A C++98 client whose own types and constants are those the module's must not take.
#include "vesk_panels.h"

class ScrollBar {
public:
    int position;
};
class TreeList {
public:
    int rows;
};
struct MenuButton {
    int index;
};
struct ProgressPanel {
    int value;
};
enum ClientGlyph { ARROW_UP = 7, ICON_CHECK = 9, LIST_SELECTED = 3 };

namespace {

// Complete<T>::value: whether T has been defined here.
template <class T>
struct Complete {
    template <class U>
    static char (&test(int (*)[sizeof(U)]))[1];
    template <class U>
    static char (&test(...))[2];
    enum { value = sizeof(test<T>(0)) == 1 };
};

// The client's own definitions above leave the module's objects opaque.
typedef char ScrollBarOpaque[Complete<VeskScrollBar>::value ? -1 : 1];
typedef char TreeListOpaque[Complete<VeskTreeList>::value ? -1 : 1];
typedef char MenuButtonOpaque[Complete<VeskMenuButton>::value ? -1 : 1];
typedef char ProgressPanelOpaque[Complete<VeskProgressPanel>::value ? -1 : 1];
typedef char ClientScrollBarComplete[Complete<ScrollBar>::value ? 1 : -1];

typedef char ControlSlots[sizeof(VeskPanelControls) == 45 * sizeof(void *) ? 1 : -1];

extern "C" intptr_t VESK_CALL cell(VeskTreeList *, void *, void *, int, void *, int phase,
                                   int, int, int, int) {
    return phase == VESK_LIST_CELL_TEXT ? VESK_LIST_CELL_CHECK : 0;
}

}  // namespace

int clientSetUp(const VeskPanelControls *controls, VeskTreeList *list, ScrollBar *own) {
    controls->listSetCellDrawFunc(list, cell);
    return own->position + ARROW_UP + ICON_CHECK + LIST_SELECTED + VESK_ICON_CHECK;
}
