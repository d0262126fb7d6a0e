/*
 * Items live in one fixed array and are threaded into a tree by pointers into it, with top_
 * heading the top-level list. build and buildFrom each empty the scene and refill it through add,
 * which takes the next array slot and appends to a sibling list. Scans for selection or host ids
 * run in array order; nextShownChild follows the links, which move rearranges without touching the
 * array. Rebuilding reuses the slots, so item pointers from before then refer to other items.
 */
#include "examples/showcase/scene.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Eight sets of a camera, three lights, twenty meshes and a rig of nested bones.
constexpr int kSets = 8;
// One set is 1 group, 1 camera, 3 lights, 20 meshes, 1 rig group and 6 bones, 32 items. Eight sets
// make 256, under kCapacity, which is why build uses the results of add without a null check.
constexpr int kLightsPerSet = 3;
constexpr int kMeshesPerSet = 20;
constexpr int kBonesPerRig = 6;

const char *const kLightNames[kLightsPerSet] = {"Key Light", "Fill Light", "Rim Light"};

}  // namespace

const char *Scene::kindName(int kind) {
    static const char *const names[KIND_COUNT] = {"Group", "Camera", "Light", "Mesh", "Bone"};
    return kind >= 0 && kind < KIND_COUNT ? names[kind] : "";
}

// Returns null once the array is full, leaving the tree unchanged.
SceneItem *Scene::add(const char *name, int kind, SceneItem *parent) {
    if (count_ == kCapacity) return nullptr;
    SceneItem *item = &items_[count_++];
    *item = SceneItem{};
    // Longer names are cut to 23 characters plus the terminator.
    std::snprintf(item->name, sizeof item->name, "%s", name);
    item->kind = kind;
    item->visible = true;
    // Append as the parent's last child, or as the last top-level item.
    item->parent = parent;
    // link points at the pointer to fill in, so an empty list needs no special case.
    SceneItem **link = parent ? &parent->firstChild : &top_;
    while (*link) link = &(*link)->nextSibling;
    *link = item;
    return item;
}

void Scene::build() {
    count_ = 0;
    top_ = nullptr;
    filter_ = kAllKinds;
    char name[24];
    for (int set = 1; set <= kSets; ++set) {
        std::snprintf(name, sizeof name, "Set %d", set);
        SceneItem *group = add(name, KIND_GROUP, nullptr);
        std::snprintf(name, sizeof name, "Camera %d", set);
        add(name, KIND_CAMERA, group);
        for (int l = 0; l < kLightsPerSet; ++l) {
            std::snprintf(name, sizeof name, "%s %d", kLightNames[l], set);
            SceneItem *light = add(name, KIND_LIGHT, group);
            // The third light is hidden in odd sets and visible in even ones.
            light->visible = l != 2 || set % 2 == 0;
        }
        for (int m = 1; m <= kMeshesPerSet; ++m) {
            std::snprintf(name, sizeof name, "Mesh %d.%02d", set, m);
            SceneItem *mesh = add(name, KIND_MESH, group);
            mesh->visible = m % 7 != 0;
        }
        std::snprintf(name, sizeof name, "Rig %d", set);
        SceneItem *bone = add(name, KIND_GROUP, group);
        for (int b = 1; b <= kBonesPerRig; ++b) {
            std::snprintf(name, sizeof name, "Bone %d.%d", set, b);
            // Each bone becomes the parent of the next, so the rig is a chain six deep and not six
            // siblings.
            bone = add(name, KIND_BONE, bone);
        }
        // Only the first set starts open, so that the list starts short.
        group->collapsed = set > 1;
    }
}

// A host item goes in after its parent, so that it can be appended under it.
SceneItem *Scene::addHostItem(const LWItemInfo &items, LWItemID id, int depth) {
    // An item may already be here as the parent of an earlier one. Only the first count_ ids are
    // compared, so ids left from a previous scene do not match.
    for (int i = 0; i < count_; ++i)
        if (hostIds_[i] == id) return &items_[i];
    if (depth > kCapacity) return nullptr;  // a host whose parents loop
    LWItemID parentId = items.parent(id);
    SceneItem *parent = parentId ? addHostItem(items, parentId, depth + 1) : nullptr;
    const int type = items.type(id);
    const int kind = type == LWI_CAMERA ? KIND_CAMERA : type == LWI_LIGHT ? KIND_LIGHT : type == LWI_BONE ? KIND_BONE
                                                                                                        : KIND_MESH;
    const char *name = items.name(id);
    SceneItem *item = add(name ? name : "", kind, parent);
    // hostIds_ runs parallel to items_, so the item's array index is also the index of its id.
    if (item) hostIds_[item - items_] = id;
    return item;
}

void Scene::buildFrom(const LWItemInfo &items, const LWInterfaceInfo *interfaceInfo) {
    count_ = 0;
    top_ = nullptr;
    filter_ = kAllKinds;
    for (int type : {LWI_CAMERA, LWI_LIGHT, LWI_OBJECT})
        for (LWItemID id = items.first(type, LWITEM_NULL); id; id = items.next(id)) {
            addHostItem(items, id, 0);
            if (type != LWI_OBJECT) continue;
            // Bones are listed per object, so they are asked for with the object's id.
            for (LWItemID bone = items.first(LWI_BONE, id); bone; bone = items.next(bone)) addHostItem(items, bone, 0);
        }
    if (!interfaceInfo) return;
    // The selection list ends at a null id; ids that have no item here are passed over.
    for (const LWItemID *selected = interfaceInfo->selItems; selected && *selected; ++selected)
        for (int i = 0; i < count_; ++i)
            if (hostIds_[i] == *selected) items_[i].selected = true;
}

bool Scene::shown(const SceneItem *item) const {
    return filter_ == kAllKinds || item->kind == KIND_GROUP || item->kind == filter_;
}

// Start with a null previous, then pass back the last result until null comes back. parent matters
// only on that first call.
SceneItem *Scene::nextShownChild(SceneItem *parent, SceneItem *previous) const {
    SceneItem *item = previous ? previous->nextSibling : parent ? parent->firstChild : top_;
    while (item && !shown(item)) item = item->nextSibling;
    return item;
}

int Scene::selectedCount() const {
    int n = 0;
    for (int i = 0; i < count_; ++i) n += items_[i].selected;
    return n;
}

SceneItem *Scene::firstSelected() {
    for (int i = 0; i < count_; ++i)
        if (items_[i].selected) return &items_[i];
    return nullptr;
}

// A null item matches nothing, so it clears the selection.
void Scene::selectOnly(SceneItem *item) {
    for (int i = 0; i < count_; ++i) items_[i].selected = &items_[i] == item;
}

bool Scene::canDrop(const SceneItem *dragged, const SceneItem *target, int place) const {
    if (!dragged || !target) return false;
    for (const SceneItem *up = target; up; up = up->parent)
        if (up == dragged) return false;  // onto itself or into its own subtree
    // The other two places put the item beside the target, so the target's own kind does not
    // matter.
    if (place == DROP_INTO) return target->kind == KIND_GROUP || target->kind == KIND_BONE;
    return true;
}

// The item must be linked under its parent, or the search runs off the list. Its children stay
// attached and travel with it.
void Scene::unlink(SceneItem *item) {
    SceneItem **link = item->parent ? &item->parent->firstChild : &top_;
    while (*link != item) link = &(*link)->nextSibling;
    *link = item->nextSibling;
    item->nextSibling = nullptr;
    item->parent = nullptr;
}

void Scene::move(SceneItem *dragged, SceneItem *target, int place) {
    if (!canDrop(dragged, target, place)) return;
    // Unlinking comes before the search for the target's slot. If dragged stood just before
    // target, that slot would be dragged's own nextSibling, and the item would end up linked to
    // itself.
    unlink(dragged);
    if (place == DROP_INTO) {
        SceneItem **link = &target->firstChild;
        while (*link) link = &(*link)->nextSibling;
        *link = dragged;
        dragged->parent = target;
        target->collapsed = false;
        return;
    }
    SceneItem **link = target->parent ? &target->parent->firstChild : &top_;
    while (*link != target) link = &(*link)->nextSibling;
    // With siblings A, B, C, dropping A after C first leaves B, C; link is then C's null
    // nextSibling, giving B, C, A. Dropping C before B uses A's nextSibling, giving A, C, B.
    if (place == DROP_AFTER) link = &target->nextSibling;
    dragged->nextSibling = *link;
    *link = dragged;
    dragged->parent = target->parent;
}
