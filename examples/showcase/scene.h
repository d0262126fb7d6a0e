// The synthetic scene that the browser shows: a few hundred items in a hierarchy, the
// way a host's scene would hand them to a plug-in. Items are addressed by pointer, which
// is what the tree list takes as its (nonzero) item values.
#pragma once

#include "host/scene_info.h"

enum ItemKind { KIND_GROUP, KIND_CAMERA, KIND_LIGHT, KIND_MESH, KIND_BONE, KIND_COUNT };

struct SceneItem {
    char name[24];
    int kind;
    SceneItem *parent;       // null at the top level
    SceneItem *firstChild;
    SceneItem *nextSibling;
    bool visible;
    bool selected;
    bool collapsed;
};

// Where a dragged item goes relative to its target (the tree list's drop positions).
enum DropPlace { DROP_INTO = 0, DROP_AFTER = 1, DROP_BEFORE = 2 };

class Scene {
public:
    static constexpr int kCapacity = 400;
    static constexpr int kAllKinds = -1;

    void build();  // the same scene every time
    // The host's scene instead: its cameras, lights and objects (and each object's bones)
    // under their parents, with the interface's selection. Items past kCapacity are left out.
    void buildFrom(const LWItemInfo &items, const LWInterfaceInfo *interfaceInfo);

    int count() const { return count_; }
    int selectedCount() const;
    SceneItem *firstSelected();

    // The filter shows one kind (groups always show) or every kind.
    void setFilter(int kind) { filter_ = kind; }
    int filter() const { return filter_; }

    // The children of parent (null: the top level) that the filter lets through.
    SceneItem *nextShownChild(SceneItem *parent, SceneItem *previous) const;
    bool hasShownChildren(SceneItem *item) const { return nextShownChild(item, nullptr) != nullptr; }

    void selectOnly(SceneItem *item);

    // A drop is sound when it does not put an item inside itself; only groups and bones
    // take children.
    bool canDrop(const SceneItem *dragged, const SceneItem *target, int place) const;
    void move(SceneItem *dragged, SceneItem *target, int place);

    static const char *kindName(int kind);

private:
    SceneItem *add(const char *name, int kind, SceneItem *parent);
    SceneItem *addHostItem(const LWItemInfo &items, LWItemID id, int depth);
    void unlink(SceneItem *item);
    bool shown(const SceneItem *item) const;

    SceneItem items_[kCapacity];
    LWItemID hostIds_[kCapacity] = {};  // of buildFrom: the host's id of each item
    SceneItem *top_ = nullptr;  // first top-level item
    int count_ = 0;
    int filter_ = kAllKinds;
};
