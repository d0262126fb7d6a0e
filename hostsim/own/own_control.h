// The host's own control kinds on the simulated host: buttons, check boxes, number and
// text fields, sliders, file fields, choices, pop-ups, list boxes, a tree, text lines,
// borders, the drag kinds, the scene's item and channel lists, the palette and a
// placeholder for an embedded panel.
//
// How one control flows through the host:
//   addControl(kind of the catalogue)
//     -> readDescription (own_values.cpp): the client's description into OwnDescription
//     -> makeOwnControl (own_catalogue.cpp): the kind's behaviour, which sizes the hot area
//   draw -> OwnControl::draw on the panel's canvas, in the look of own_look.h
//   get/set of the value (attribute 4) -> OwnControl::value / setValue, converted from and
//     to the host's value shapes (own_values.cpp)
//   the user's press, moves and release, and keys while it has the keyboard focus ->
//     OwnControl::press / drag / release / key; a change of the value goes through
//     OwnHost::changed, which logs it and calls the control's event callback.
//
// The kinds draw straight onto the canvas: the host's own drawing is not a host call, so
// it is not in the log. Values are in the log (ctlGet, ctlSet, ctlEvent), and so is what
// the host hands the client's callbacks (ctlMenu, ctlFlags, ctlMove).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostsim/pixels/canvas.h"

namespace hostsim {

struct OwnValue {
    enum Shape { None, Int, Float, IntVec, FloatVec, String, Pointer };
    Shape shape = None;
    int i[3] = {0, 0, 0};        // Int: i[0]
    double f[3] = {0, 0, 0};     // Float: f[0]
    std::string s;
    void *p = nullptr;

    static OwnValue integer(int v) { OwnValue o; o.shape = Int; o.i[0] = v; return o; }
    static OwnValue pointer(void *v) { OwnValue o; o.shape = Pointer; o.p = v; return o; }
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The client's callbacks that lists, custom pop-ups and the tree read their items from.
// Each is called with the control's user data; any may be null.
struct ItemSource {
    int (*count)(void *data) = nullptr;
    const char *(*name)(void *data, int index) = nullptr;
    const char *(*cell)(void *data, int index, int column) = nullptr;  // multi-list
    int (*columnWidth)(void *data, int column) = nullptr;               // multi-list; 0 ends
    int (*treeCount)(void *data, void *node) = nullptr;
    void *(*treeChild)(void *data, void *node, int index) = nullptr;
    const char *(*treeName)(void *data, void *node, int *flags) = nullptr;  // and its flags
    void (*treeMove)(void *data, void *node, void *parent, int index) = nullptr;
};

// An item or a channel of the scene, as the scene kinds list it.
struct SceneEntry {
    std::string name;
    void *id = nullptr;
};

// A description as this host keeps it: the fields of the shape its type says.
struct OwnDescription {
    int type = 0;
    int width = 0, height = 0;       // string: characters; range, list, popup: pixels
    int min = 0, max = 0;            // range
    int vertical = 0;                // choice: ChoiceLayout; PopupControl: its width
    int visible = 0;                 // list boxes: rows shown (the top field is not read)
    std::vector<std::string> items;  // choice items, text lines
    ItemSource source;
    int itemType = 0;                 // item list: LWI_*
    std::vector<SceneEntry> entries;  // the scene kinds: what they list, from the host's scene
};

// What a kind asks of the host while it answers the user.
class OwnHost {
public:
    virtual void changed() = 0;      // the user changed the value: logged, event callback called
    virtual void *userData() = 0;    // the control's, for the item callbacks
    // Index or -1. underPointer is the item the menu opens with under the pointer, or -1
    // for the menu's corner at the pointer.
    virtual int menu(const std::vector<std::string> &items, int current, int underPointer) = 0;
    // The tree told the client: flags handed to it to store, a node moved (both logged).
    virtual void flagsHanded(void *node, int flags) = 0;
    virtual void nodeMoved(void *node, void *parent, int index) = 0;
    // The host's file dialog, from the path shown: the path chosen, or nothing (cancelled).
    virtual std::optional<std::string> fileDialog(const std::string &current) = 0;
    virtual Rect box() = 0;          // the control's box (attributes 0 to 3), in panel pixels
    virtual void takeFocus() = 0;
    virtual void dropFocus() = 0;
    // False once a client callback (the event callback of changed(), a commit when the
    // focus moves) has taken the control's panel down: nothing of the kind may be touched.
    virtual bool alive() const = 0;

protected:
    ~OwnHost() = default;
};

// Everything a kind needs to draw itself.
struct OwnPaint {
    Canvas &canvas;
    Rect hot;
    const std::string &label;
    bool ghosted;  // drawn in draw mode 2: the disabled look
    bool focused;  // has the keyboard focus
    void *userData;
    int textHeight;
};

class OwnControl {
public:
    virtual ~OwnControl() = default;

    int hotWidth() const { return hotW_; }
    int hotHeight() const { return hotH_; }
    bool labelInside() const { return labelInside_; }  // buttons carry their label on the face

    virtual OwnValue value() const { return {}; }
    virtual void setValue(const OwnValue &) {}
    // Attributes 19 and 20, for the kinds that have a range.
    virtual bool hasRange() const { return false; }
    virtual int rangeMin() const { return 0; }
    virtual int rangeMax() const { return 0; }
    virtual void setRange(int, int) {}
    // Attribute 16 was set. List boxes wait for it to finish setting up: unfinished
    // answers true until then.
    virtual void userDataSet() {}
    virtual bool unfinished() const { return false; }

    virtual void draw(const OwnPaint &paint) const = 0;
    // Whether draw paints every pixel of the hot area, so that the host need not clear it
    // first (a field redraws at every key typed).
    virtual bool coversHotArea() const { return false; }

    // The user's pointer, in panel pixels, with the hot area the control sits in.
    virtual void press(OwnHost &, Rect, int, int) {}
    virtual void drag(OwnHost &, Rect, int, int) {}
    virtual void release(OwnHost &, Rect, int, int) {}

    // Keyboard focus: edit fields take it on a press. key answers whether it took the key;
    // blur is called when the focus leaves (to another field, or taken away).
    virtual bool key(OwnHost &, int) { return false; }
    virtual void activate(OwnHost &) {}  // attribute 21: fields take the focus
    virtual void blur(OwnHost &) {}

protected:
    OwnControl(int hotW, int hotH, bool labelInside = false)
        : hotW_(hotW), hotH_(hotH), labelInside_(labelInside) {}
    void resize(int hotW, int hotH) { hotW_ = hotW, hotH_ = hotH; }

private:
    int hotW_, hotH_;
    bool labelInside_;
};

// The kind's behaviour, or null for the drawing areas (Area, Canvas, OpenGL: the host
// frames them, their clients draw inside) and for kinds the host does not have.
// textHeight is the display metrics' text height, which rows and fields are sized by.
std::unique_ptr<OwnControl> makeOwnControl(const std::string &kind, const OwnDescription &desc,
                                           const std::string &label, int textHeight);

}  // namespace hostsim
