// The scene services' tables: each slot a trampoline that logs the call and its answer and
// asks the current host's SceneServices, or answers the host's neutral value.
#include "hostsim/scene/scene_services.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "hostsim/core/sim_host.h"

namespace hostsim {
namespace {

// Answers plugin calls about items, objects, lights, cameras and channels from a fixed scene. A
// caller gets a table from SceneServices::service by name; its slots are plain functions that find
// the current host, ask its SceneServices or use a constant, log the call with its answer, and
// return it. Ids are the addresses of elements in the service's own vectors, so those vectors must
// not grow or reorder once ids are out. Groups run parallel to the items, and channels follow in
// blocks of nine in the order of these names.
constexpr const char *kChannelNames[] = {"Position.X", "Position.Y", "Position.Z", "Rotation.H", "Rotation.P",
                                         "Rotation.B", "Scale.X",    "Scale.Y",    "Scale.Z"};
// Must equal the length of kChannelNames. Channel positions are computed with it: item 2, slot 4
// is channel 2 * 9 + 4 = 22, named "Rotation.P".
constexpr int kChannelsPerItem = 9;
// Film 36 x 24 mm: the focal length is the zoom factor times half the film's width.
constexpr double kFilmWidth = 0.036, kFilmHeight = 0.024;
// lightAmbient and lightAmbientIntensity both answer from this value; with the raw colour (1, 1,
// 1) from lightAmbientRaw they stay consistent, since the ambient light is the raw colour times
// the intensity.
constexpr double kAmbientIntensity = 0.05;
constexpr int kBoxThreshold = 1000;
constexpr double kPi = 3.14159265358979323846;
// In radians, as lightConeAngles hands them out: about 0.5236 and 0.0873.
constexpr double kSpotRadius = 30 * kPi / 180, kSpotEdge = 5 * kPi / 180;
constexpr int kShadowMapSize = 512;

// The table slots are plain function pointers with no object of their own, so the host is looked
// up afresh on each call. A table fetched under one host therefore answers for whichever host is
// current when a slot is called.
SimHost &H() { return SimHost::current(); }
SceneServices &S() { return H().sceneServices(); }

// Logs a pointer under the name the host registered for it instead of its address, which would
// differ from run to run.
Arg id(const void *p) { return Arg::handle(H().nameOf(p)); }
Arg I(long long v) { return Arg::integer(v); }
Arg T(double time) { return Arg::real(time); }

// Nine significant digits, and what is left of a cosine of 90 degrees as 0: the same text
// from every platform's maths library.
std::string num(double v) {
    // The cosine of 90 degrees comes out near 6e-17 and becomes 0. Assigning a plain 0 also drops
    // the sign of a negative zero, so "-0" does not reach the log.
    if (std::fabs(v) < 1e-12) v = 0;
    char buf[32];
    // The longest text at nine digits, such as -1.23456789e-308, takes 16 characters, so the
    // buffer has room to spare and the error code can go unread. to_chars also ignores the locale,
    // so the decimal point stays a point.
    auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9).ptr;
    // to_chars writes no terminating zero, so the string is built from the two ends.
    return std::string(buf, end);
}
// Goes through Arg::string so that a string in an answer is written just as one in the arguments
// is, a null pointer included.
std::string text(const char *s) { return Arg::string(s).str(); }
std::string vec(const double *v) { return "(" + num(v[0]) + ", " + num(v[1]) + ", " + num(v[2]) + ")"; }

// An empty result stands for a call that answers nothing, such as itemSetTag.
void log(const char *op, std::vector<Arg> args, std::string result = {}) {
    H().log().record({op, std::move(args), std::move(result)});
}
// Logs the answer under its handle name and passes it through. The answer is an argument, so the
// service has already run when the entry is written; a misuse it reports comes before the entry of
// the call that caused it. Slots with a fixed null name P explicitly, because nullptr alone would
// make P std::nullptr_t.
template <class P> P logId(const char *op, std::vector<Arg> args, P answer) {
    log(op, std::move(args), H().nameOf(answer));
    return answer;
}
template <class N> N logNumber(const char *op, std::vector<Arg> args, N answer) {
    // Floating answers go through num for the same text on each platform, integers through
    // std::to_string. Both branches are compiled for each N, so N has to convert to double as well
    // as suit to_string.
    log(op, std::move(args), std::is_floating_point_v<N> ? num(answer) : std::to_string(answer));
    return answer;
}
// Copies the vector to the caller first and logs what was written there. out must point to three
// doubles; unlike the optional outputs of other slots it is not tested for null.
void logVector(const char *op, std::vector<Arg> args, double *out, const Vector3 &v) {
    for (int i = 0; i < 3; ++i) out[i] = v[static_cast<size_t>(i)];
    log(op, std::move(args), vec(out));
}

// ---- Item Info ---------------------------------------------------------------------------

LWItemID itemFirst(LWItemType type, LWItemID bonesOf) {
    // bonesOf is logged but has no influence on the answer, as SceneServices::first ignores its
    // second parameter.
    return logId("itemFirst", {I(type), id(bonesOf)}, S().first(type, bonesOf));
}
LWItemID itemNext(LWItemID item) { return logId("itemNext", {id(item)}, S().next(item)); }
LWItemID itemFirstChild(LWItemID parent) { return logId("itemFirstChild", {id(parent)}, S().firstChild(parent)); }
LWItemID itemNextChild(LWItemID parent, LWItemID prev) {
    return logId("itemNextChild", {id(parent), id(prev)}, S().nextChild(parent, prev));
}
LWItemID itemParent(LWItemID item) { return logId("itemParent", {id(item)}, S().parent(item)); }
// Like the other slots with a constant answer, this one does not ask SceneServices. An id that is
// no item is therefore logged but not reported as misuse here, whereas itemParent would report it.
LWItemID itemTarget(LWItemID item) { return logId<LWItemID>("itemTarget", {id(item)}, nullptr); }
LWItemID itemGoal(LWItemID item) { return logId<LWItemID>("itemGoal", {id(item)}, nullptr); }
LWItemType itemType(LWItemID item) { return logNumber("itemType", {id(item)}, S().itemType(item)); }
// The pointer is into the item's own string in the scene, so it holds as long as the service does
// and the caller must not free it. An unknown id gives null.
const char *itemName(LWItemID item) {
    const char *name = S().itemName(item);
    log("itemName", {id(item)}, text(name));
    return name;
}
// The time is logged but not used: motion in the scene is constant, so a parameter has the same
// value at frame 0 and at frame 60. An unknown item or parameter leaves the zeros in v, so out is
// written in every case.
void itemParam(LWItemID item, LWItemParam param, LWTime time, LWDVector out) {
    Vector3 v{};
    S().param(item, param, v);
    logVector("itemParam", {id(item), I(param), T(time)}, out, v);
}
unsigned itemLimits(LWItemID item, LWItemParam param, LWDVector min, LWDVector max) {
    // Both vectors are cleared even though the 0 returned says no axis is limited, so a caller
    // that reads them anyway finds zeros and not its own uninitialised memory.
    for (int i = 0; i < 3; ++i) min[i] = max[i] = 0;
    return logNumber("itemLimits", {id(item), I(param)}, 0u);
}
const char *itemGetTag(LWItemID item, int tag) {
    log("itemGetTag", {id(item), I(tag)}, "null");
    return nullptr;
}
void itemSetTag(LWItemID item, int tag, const char *tagText) { log("itemSetTag", {id(item), I(tag), Arg::string(tagText)}); }
LWChanGroupID itemChanGroup(LWItemID item) { return logId("itemChanGroup", {id(item)}, S().chanGroup(item)); }
const char *itemServer(LWItemID item, const char *cls, int index) {
    log("itemServer", {id(item), Arg::string(cls), I(index)}, "null");
    return nullptr;
}
unsigned itemServerFlags(LWItemID item, const char *cls, int index) {
    return logNumber("itemServerFlags", {id(item), Arg::string(cls), I(index)}, 0u);
}
void itemController(LWItemID item, LWItemParam param, int types[3]) {
    for (int i = 0; i < 3; ++i) types[i] = 0;  // keyframes
    log("itemController", {id(item), I(param)}, "(0, 0, 0)");
}
unsigned itemFlags(LWItemID item) {
    // Asking for the item is only a check of the id: a known item of any kind is active, an
    // unknown one gets 0 and a misuse report under "itemFlags".
    const unsigned flags = S().item(item, "itemFlags") ? LWITEMF_ACTIVE : 0u;
    return logNumber("itemFlags", {id(item)}, flags);
}
LWTime itemLookAhead(LWItemID item) { return logNumber("itemLookAhead", {id(item)}, 0.0); }
double itemGoalStrength(LWItemID item, LWTime time) { return logNumber("itemGoalStrength", {id(item), T(time)}, 0.0); }
void itemStiffness(LWItemID item, LWItemParam param, LWDVector out) {
    logVector("itemStiffness", {id(item), I(param)}, out, {0, 0, 0});
}
unsigned itemAxisLocks(LWItemID item, LWItemParam param) { return logNumber("itemAxisLocks", {id(item), I(param)}, 0u); }
unsigned itemMaxLookSteps(LWItemID item) { return logNumber("itemMaxLookSteps", {id(item)}, 0u); }
double itemReliableDistance(LWItemID item) { return logNumber("itemReliableDistance", {id(item)}, 0.0); }
unsigned itemGoalObjective(LWItemID item) { return logNumber("itemGoalObjective", {id(item)}, 0u); }
double itemIkfkBlending(LWItemID item, LWTime time) { return logNumber("itemIkfkBlending", {id(item), T(time)}, 0.0); }
unsigned itemIkInitialState(LWItemID item) { return logNumber("itemIkInitialState", {id(item)}, 0u); }
LWFrame itemIkInitialStateFrame(LWItemID item, LWTime time) {
    return logNumber("itemIkInitialStateFrame", {id(item), T(time)}, 0);
}
unsigned itemIkSoft(LWItemID item, LWTime time, unsigned *, double *, double *) {
    return logNumber("itemIkSoft", {id(item), T(time)}, 0u);  // soft IK off: the outputs are not valid
}
LWItemID itemPole(LWItemID item) { return logId<LWItemID>("itemPole", {id(item)}, nullptr); }
LWItemID itemSameItem(LWItemID item, LWItemParam param) {
    return logId<LWItemID>("itemSameItem", {id(item), I(param)}, nullptr);
}
double itemSameItemBlend(LWItemID item, LWItemParam param, LWTime time) {
    return logNumber("itemSameItemBlend", {id(item), I(param), T(time)}, 0.0);
}
unsigned itemSameItemBlendMethod(LWItemID item, LWItemParam param) {
    return logNumber("itemSameItemBlendMethod", {id(item), I(param)}, 0u);
}
unsigned itemSameItemFlags(LWItemID item, LWItemParam param) {
    return logNumber("itemSameItemFlags", {id(item), I(param)}, 0u);
}

// The entries are matched to the structure by position alone. Several slots share a signature,
// itemNext and itemParent for instance, so two of them swapped would still compile and answer each
// other's calls.
constexpr LWItemInfo kItemInfo = {
    itemFirst,          itemNext,           itemFirstChild,          itemNextChild,         itemParent,
    itemTarget,         itemGoal,           itemType,                itemName,              itemParam,
    itemLimits,         itemGetTag,         itemSetTag,              itemChanGroup,         itemServer,
    itemServerFlags,    itemController,     itemFlags,               itemLookAhead,         itemGoalStrength,
    itemStiffness,      itemAxisLocks,      itemMaxLookSteps,        itemReliableDistance,  itemGoalObjective,
    itemIkfkBlending,   itemIkInitialState, itemIkInitialStateFrame, itemIkSoft,            itemPole,
    itemSameItem,       itemSameItemBlend,  itemSameItemBlendMethod, itemSameItemFlags,
};
// Fails to compile if the structure gains or loses a member or is padded. It measures the type and
// not the list above: an entry dropped from the end would leave a null slot and still pass, so
// count the entries when changing the table.
static_assert(sizeof kItemInfo == 34 * sizeof(void *));

// ---- Object Info -------------------------------------------------------------------------

const SceneItem *object(LWItemID id, const char *op) {
    // Gives the item behind an id if it is an object, otherwise null after one misuse report:
    // item() reports an id that is not in the scene, the test below reports an item of another
    // kind. op is the slot's name, so the report names the call the plugin made.
    const SceneItem *it = S().item(id, op);
    if (it && it->kind != ItemKind::Object) {
        H().misuse(op, H().nameOf(id) + " is not an object");
        return nullptr;
    }
    return it;
}

const char *objectFilename(LWItemID o) {
    const SceneItem *it = object(o, "objectFilename");
    // Null is kept for an id that is no object; an object declared without a file still gets a
    // valid pointer to its own string, which the scene owns.
    const char *name = it ? it->file.c_str() : nullptr;
    log("objectFilename", {id(o)}, text(name));
    return name;
}
int objectNumPoints(LWItemID o) {
    const SceneItem *it = object(o, "objectNumPoints");
    // A failed lookup counts as 0 points, the same number as for an object whose scene line gives
    // none; only the misuse report tells the two apart.
    return logNumber("objectNumPoints", {id(o)}, it ? it->points : 0);
}
int objectNumPolygons(LWItemID o) {
    const SceneItem *it = object(o, "objectNumPolygons");
    return logNumber("objectNumPolygons", {id(o)}, it ? it->polygons : 0);
}
unsigned objectShadowOpts(LWItemID o) { return logNumber("objectShadowOpts", {id(o)}, 0u); }
double objectDissolve(LWItemID o, LWTime t) { return logNumber("objectDissolve", {id(o), T(t)}, 0.0); }
LWMeshInfoID objectMeshInfo(LWItemID o, int frozen) {
    return logId<LWMeshInfoID>("objectMeshInfo", {id(o), I(frozen)}, nullptr);
}
unsigned objectFlags(LWItemID o) { return logNumber("objectFlags", {id(o)}, 0u); }
double objectFog(LWItemID o, LWTime t) { return logNumber("objectFog", {id(o), T(t)}, 0.0); }
LWTextureID objectDispMap(LWItemID o) { return logId<LWTextureID>("objectDispMap", {id(o)}, nullptr); }
LWTextureID objectClipMap(LWItemID o) { return logId<LWTextureID>("objectClipMap", {id(o)}, nullptr); }
void objectPatchLevel(LWItemID o, int *display, int *render) {
    // Either output may be null when the caller wants just the other. The logged answer shows both
    // values regardless.
    if (display) *display = 0;
    if (render) *render = 0;
    log("objectPatchLevel", {id(o)}, "(0, 0)");
}
void objectMetaballRes(LWItemID o, double *display, double *render) {
    if (display) *display = 0;
    if (render) *render = 0;
    log("objectMetaballRes", {id(o)}, "(0, 0)");
}
LWItemID objectBoneSource(LWItemID o) { return logId<LWItemID>("objectBoneSource", {id(o)}, nullptr); }
LWItemID objectMorphTarget(LWItemID o) { return logId<LWItemID>("objectMorphTarget", {id(o)}, nullptr); }
double objectMorphAmount(LWItemID o, LWTime t) { return logNumber("objectMorphAmount", {id(o), T(t)}, 0.0); }
unsigned objectEdgeOpts(LWItemID o) { return logNumber("objectEdgeOpts", {id(o)}, 0u); }
void objectEdgeColor(LWItemID o, LWTime t, LWDVector out) { logVector("objectEdgeColor", {id(o), T(t)}, out, {0, 0, 0}); }
int objectSubdivOrder(LWItemID o) { return logNumber("objectSubdivOrder", {id(o)}, 0); }
double objectPolygonSize(LWItemID o, LWTime t) { return logNumber("objectPolygonSize", {id(o), T(t)}, 1.0); }
// Both ids are logged and the answer is 0 for any pair, so no light is excluded from any object.
int objectExcluded(LWItemID o, LWItemID light) { return logNumber("objectExcluded", {id(o), id(light)}, 0); }
void objectMatteColor(LWItemID o, LWTime t, LWDVector out) {
    logVector("objectMatteColor", {id(o), T(t)}, out, {0, 0, 0});
}
double objectThickness(LWItemID o, LWTime t, int type) {
    return logNumber("objectThickness", {id(o), T(t), I(type)}, 0.0);
}
double objectEdgeZScale(LWItemID o, LWTime t) { return logNumber("objectEdgeZScale", {id(o), T(t)}, 0.0); }
double objectShrinkEdgesNominalDistance(LWItemID o, LWTime t) {
    return logNumber("objectShrinkEdgesNominalDistance", {id(o), T(t)}, 0.0);
}
double objectMaxDissolveDistance(LWItemID o) { return logNumber("objectMaxDissolveDistance", {id(o)}, 0.0); }
double objectBumpDistance(LWItemID o) { return logNumber("objectBumpDistance", {id(o)}, 0.0); }
unsigned objectGetGroupIndex(LWItemID o) { return logNumber("objectGetGroupIndex", {id(o)}, 0u); }
int objectDispMapOrder(LWItemID o) { return logNumber("objectDispMapOrder", {id(o)}, 0); }
int objectBumpOrder(LWItemID o) { return logNumber("objectBumpOrder", {id(o)}, 0); }
NodeEditorID objectGetNodeEditor(LWItemID o) { return logId<NodeEditorID>("objectGetNodeEditor", {id(o)}, nullptr); }
int objectNodeOrder(LWItemID o) { return logNumber("objectNodeOrder", {id(o)}, 0); }
// The same unit cube about the origin for each object, whatever its scale or point count: the
// scene holds counts but no geometry to measure. Both vectors are required.
void objectBounds(LWItemID o, LWDVector min, LWDVector max) {
    for (int i = 0; i < 3; ++i) {
        min[i] = -0.5;
        max[i] = 0.5;
    }
    log("objectBounds", {id(o)}, vec(min) + ", " + vec(max));
}
double objectShadowOffsetDistance(LWItemID o) { return logNumber("objectShadowoffsetdistance", {id(o)}, 0.0); }

// Filled by position like kItemInfo, with the same care needed over order and count.
constexpr LWObjectInfo kObjectInfo = {
    objectFilename,      objectNumPoints,        objectNumPolygons,  objectShadowOpts,
    objectDissolve,      objectMeshInfo,         objectFlags,        objectFog,
    objectDispMap,       objectClipMap,          objectPatchLevel,   objectMetaballRes,
    objectBoneSource,    objectMorphTarget,      objectMorphAmount,  objectEdgeOpts,
    objectEdgeColor,     objectSubdivOrder,      objectPolygonSize,  objectExcluded,
    objectMatteColor,    objectThickness,        objectEdgeZScale,   objectShrinkEdgesNominalDistance,
    objectMaxDissolveDistance, objectBumpDistance, objectGetGroupIndex, objectDispMapOrder,
    objectBumpOrder,     objectGetNodeEditor,    objectNodeOrder,    objectBounds,
    objectShadowOffsetDistance,
};
static_assert(sizeof kObjectInfo == 33 * sizeof(void *));

// ---- Bone Info: there are no bones ---------------------------------------------------------

unsigned boneFlags(LWItemID b) { return logNumber("boneFlags", {id(b)}, 0u); }
void boneRestParam(LWItemID b, LWItemParam param, LWDVector out) {
    logVector("boneRestParam", {id(b), I(param)}, out, {0, 0, 0});
}
double boneRestLength(LWItemID b) { return logNumber("boneRestLength", {id(b)}, 0.0); }
// Shared by the four bone slots that answer two numbers. Clears whichever outputs are given and
// logs under the name passed in op, so the log still shows which slot was called.
void bonePair(const char *op, LWItemID b, double *a, double *c) {
    if (a) *a = 0;
    if (c) *c = 0;
    log(op, {id(b)}, "(0, 0)");
}
void boneLimits(LWItemID b, double *inner, double *outer) { bonePair("boneLimits", b, inner, outer); }
const char *boneWeightMap(LWItemID b) {
    log("boneWeightMap", {id(b)}, "null");
    return nullptr;
}
double boneStrength(LWItemID b) { return logNumber("boneStrength", {id(b)}, 0.0); }
int boneFalloff(LWItemID b) { return logNumber("boneFalloff", {id(b)}, 0); }
void boneJointComp(LWItemID b, double *self, double *parent) { bonePair("boneJointComp", b, self, parent); }
void boneMuscleFlex(LWItemID b, double *self, double *parent) { bonePair("boneMuscleFlex", b, self, parent); }
int boneType(LWItemID b) { return logNumber("boneType", {id(b)}, 0); }
double boneTwist(LWItemID b) { return logNumber("boneTwist", {id(b)}, 0.0); }
// The matrix and both vectors are unnamed because they are not written; the answer 0 is all the
// caller gets, and its buffers keep what they held.
int boneTransform(LWItemID b, int which, int relativeTo, LWFMatrix3, LWFVector, LWFVector) {
    return logNumber("boneTransform", {id(b), I(which), I(relativeTo)}, 0);
}
void boneMuscleBulge(LWItemID b, double *self, double *parent) { bonePair("boneMuscleBulge", b, self, parent); }
// The counterpart of bonePair for a pair of textures: outputs are optional and become null, and op
// keeps the two calling slots apart in the log.
void boneTextures(const char *op, LWItemID b, LWTextureID *self, LWTextureID *parent) {
    if (self) *self = nullptr;
    if (parent) *parent = nullptr;
    log(op, {id(b)}, "(null, null)");
}
void boneMuscleBulgeMap(LWItemID b, LWTextureID *self, LWTextureID *parent) {
    boneTextures("boneMuscleBulgeMap", b, self, parent);
}
void boneDisplacementMap(LWItemID b, LWTextureID *self, LWTextureID *parent) {
    boneTextures("boneDisplacementMap", b, self, parent);
}

constexpr LWBoneInfo kBoneInfo = {
    boneFlags, boneRestParam, boneRestLength, boneLimits, boneWeightMap, boneStrength,    boneFalloff, boneJointComp,
    boneMuscleFlex, boneType, boneTwist,      boneTransform, boneMuscleBulge, boneMuscleBulgeMap, boneDisplacementMap,
};
static_assert(sizeof kBoneInfo == 15 * sizeof(void *));

// ---- Light Info ----------------------------------------------------------------------------

const SceneItem *light(LWItemID id, const char *op) {
    // Works as object() does, for lights. A camera's id, for example, passes item() but fails the
    // kind test, so it is reported as misuse and the slot goes on with its fallback value.
    const SceneItem *it = S().item(id, op);
    if (it && it->kind != ItemKind::Light) {
        H().misuse(op, H().nameOf(id) + " is not a light");
        return nullptr;
    }
    return it;
}

void lightAmbient(LWTime t, LWDVector out) {
    const double a = kAmbientIntensity;
    // Equals the raw ambient colour (1, 1, 1) times the ambient intensity 0.05. A change to one of
    // the three ambient slots has to be carried to the others.
    logVector("lightAmbient", {T(t)}, out, {a, a, a});
}
int lightType(LWItemID l) {
    const SceneItem *it = light(l, "lightType");
    // The scene already stores the LWLIGHT_* code, so no translation is needed; an id that is no
    // light answers 0.
    return logNumber("lightType", {id(l)}, it ? it->lightType : 0);
}
void lightColor(LWItemID l, LWTime t, LWDVector out) {
    const SceneItem *it = light(l, "lightColor");
    Vector3 c{0, 0, 0};
    if (it)
        for (int i = 0; i < 3; ++i) c[static_cast<size_t>(i)] = it->color[static_cast<size_t>(i)] * it->intensity;
    logVector("lightColor", {id(l), T(t)}, out, c);
}
int lightShadowType(LWItemID l) { return logNumber("lightShadowType", {id(l)}, 0); }
// The light's type is not looked at, so a distant or point light gets the same spot angles. The
// log shows 0.523598776 and 0.0872664626 even if an output is null.
void lightConeAngles(LWItemID l, LWTime t, double *radius, double *edge) {
    if (radius) *radius = kSpotRadius;
    if (edge) *edge = kSpotEdge;
    log("lightConeAngles", {id(l), T(t)}, "(" + num(kSpotRadius) + ", " + num(kSpotEdge) + ")");
}
unsigned lightFlags(LWItemID l) { return logNumber("lightFlags", {id(l)}, 0u); }
double lightRange(LWItemID l, LWTime t) { return logNumber("lightRange", {id(l), T(t)}, 0.0); }
int lightFalloff(LWItemID l) { return logNumber("lightFalloff", {id(l)}, 0); }
LWImageID lightProjImage(LWItemID l) { return logId<LWImageID>("lightProjImage", {id(l)}, nullptr); }
int lightShadMapSize(LWItemID l) { return logNumber("lightShadMapSize", {id(l)}, kShadowMapSize); }
double lightShadMapAngle(LWItemID l, LWTime t) { return logNumber("lightShadMapAngle", {id(l), T(t)}, 0.0); }
double lightShadMapFuzz(LWItemID l, LWTime t) { return logNumber("lightShadMapFuzz", {id(l), T(t)}, 0.0); }
int lightQuality(LWItemID l, LWTime t) { return logNumber("lightQuality", {id(l), T(t)}, 0); }
void lightRawColor(LWItemID l, LWTime t, LWDVector out) {
    const SceneItem *it = light(l, "lightRawColor");
    // Black for an id that is no light, so that the raw colour and the scaled one from lightColor
    // agree on failure as well.
    logVector("lightRawColor", {id(l), T(t)}, out, it ? it->color : Vector3{0, 0, 0});
}
double lightIntensity(LWItemID l, LWTime t) {
    const SceneItem *it = light(l, "lightIntensity");
    return logNumber("lightIntensity", {id(l), T(t)}, it ? it->intensity : 0.0);
}
void lightShadowColor(LWItemID l, LWTime t, LWDVector out) {
    logVector("lightShadowColor", {id(l), T(t)}, out, {0, 0, 0});
}
double lightAmbientIntensity(LWTime t) { return logNumber("lightAmbientIntensity", {T(t)}, kAmbientIntensity); }
void lightAmbientRaw(LWTime t, LWDVector out) { logVector("lightAmbientRaw", {T(t)}, out, {1, 1, 1}); }

// Filled by position; neighbouring slots such as lightShadMapAngle and lightShadMapFuzz have the
// same signature, so the compiler will not notice if they change places.
constexpr LWLightInfo kLightInfo = {
    lightAmbient,      lightType,      lightColor,       lightShadowType,   lightConeAngles, lightFlags,
    lightRange,        lightFalloff,   lightProjImage,   lightShadMapSize,  lightShadMapAngle, lightShadMapFuzz,
    lightQuality,      lightRawColor,  lightIntensity,   lightShadowColor,  lightAmbientIntensity, lightAmbientRaw,
};
static_assert(sizeof kLightInfo == 18 * sizeof(void *));

// ---- Camera Info ---------------------------------------------------------------------------

double zoomOf(LWItemID c, const char *op) {
    const SceneItem *it = S().item(c, op);
    if (it && it->kind != ItemKind::Camera) {
        H().misuse(op, H().nameOf(c) + " is not a camera");
        it = nullptr;
    }
    return it ? it->zoom : 1.0;
}
// tan(horizontal half-angle) = 1 / zoom; the vertical one follows the frame's shape.
void fov(double zoom, double &h, double &v) {
    const Scene &s = S().scene();
    const double half = 1 / zoom;
    h = 2 * std::atan(half);
    // half and pixelAspect are doubles, so both the product and the quotient are computed in
    // floating point. The pixel aspect turns the width into units of pixel height; without it,
    // frames with non-square pixels would get a wrong vertical angle.
    v = 2 * std::atan(half * s.frameHeight / (s.frameWidth * s.pixelAspect));
}

double cameraZoomFactor(LWItemID c, LWTime t) {
    return logNumber("cameraZoomFactor", {id(c), T(t)}, zoomOf(c, "cameraZoomFactor"));
}
double cameraFocalLength(LWItemID c, LWTime t) {
    // In millimetres, while the film size is kept in metres, hence the factor 1000: zoom 3.2 gives
    // 3.2 * 0.036 / 2 * 1000 = 57.6.
    return logNumber("cameraFocalLength", {id(c), T(t)}, zoomOf(c, "cameraFocalLength") * kFilmWidth / 2 * 1000);
}
double cameraFocalDistance(LWItemID c, LWTime t) { return logNumber("cameraFocalDistance", {id(c), T(t)}, 1.0); }
double cameraFStop(LWItemID c, LWTime t) { return logNumber("cameraFStop", {id(c), T(t)}, 1.0); }
double cameraBlurLength(LWItemID c, LWTime t) { return logNumber("cameraBlurLength", {id(c), T(t)}, 0.0); }
void cameraFovAngles(LWItemID c, LWTime t, double *h, double *v) {
    // Computed into locals first, so the log can show both angles when the caller passes null for
    // one of them.
    double fh = 0, fv = 0;
    fov(zoomOf(c, "cameraFovAngles"), fh, fv);
    if (h) *h = fh;
    if (v) *v = fv;
    log("cameraFovAngles", {id(c), T(t)}, "(" + num(fh) + ", " + num(fv) + ")");
}
unsigned cameraFlags(LWItemID c) { return logNumber("cameraFlags", {id(c)}, 0u); }
// The frame size belongs to the scene and not to a camera record, so each camera answers the same
// and the id is only logged.
void cameraResolution(LWItemID c, int *w, int *h) {
    const Scene &s = S().scene();
    if (w) *w = s.frameWidth;
    if (h) *h = s.frameHeight;
    log("cameraResolution", {id(c)}, "(" + std::to_string(s.frameWidth) + ", " + std::to_string(s.frameHeight) + ")");
}
double cameraPixelAspect(LWItemID c, LWTime t) {
    return logNumber("cameraPixelAspect", {id(c), T(t)}, S().scene().pixelAspect);
}
double cameraSeparation(LWItemID c, LWTime t) { return logNumber("cameraSeparation", {id(c), T(t)}, 0.0); }
void frameRectangle(const char *op, LWItemID c, int *x0, int *y0, int *x1, int *y1) {
    const Scene &s = S().scene();
    // The corners are inclusive: a 640 x 480 frame gives (0, 0, 639, 479). The limitedRegion
    // fields filled in SceneServices::service use the same convention, and the two should stay in
    // step.
    const int r[4] = {0, 0, s.frameWidth - 1, s.frameHeight - 1};
    int *out[4] = {x0, y0, x1, y1};
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = r[i];
    log(op, {id(c)}, "(0, 0, " + std::to_string(r[2]) + ", " + std::to_string(r[3]) + ")");
}
void cameraRegionLimits(LWItemID c, int *x0, int *y0, int *x1, int *y1) {
    frameRectangle("cameraRegionLimits", c, x0, y0, x1, y1);
}
void cameraMaskLimits(LWItemID c, int *x0, int *y0, int *x1, int *y1) {
    frameRectangle("cameraMaskLimits", c, x0, y0, x1, y1);
}
void cameraMaskColor(LWItemID c, LWDVector out) { logVector("cameraMaskColor", {id(c)}, out, {0, 0, 0}); }
unsigned cameraMotionBlur(LWItemID c) { return logNumber("cameraMotionBlur", {id(c)}, 0u); }
unsigned cameraFieldRendering(LWItemID c) { return logNumber("cameraFieldRendering", {id(c)}, 0u); }
int cameraIrisPos(LWItemID c, LWTime t, int pass, float *x, float *y) {
    if (x) *x = 0;
    if (y) *y = 0;
    return logNumber("cameraIrisPos", {id(c), T(t), I(pass)}, 0);
}
int cameraUsingGlobalResolution(LWItemID c) { return logNumber("cameraUsingGlobalResolution", {id(c)}, 0); }
int cameraUsingGlobalBlur(LWItemID c) { return logNumber("cameraUsingGlobalBlur", {id(c)}, 0); }
int cameraUsingGlobalMask(LWItemID c) { return logNumber("cameraUsingGlobalMask", {id(c)}, 0); }
// One pass, and not 0, is the answer for a camera without motion blur.
unsigned cameraMotionBlurPasses(LWItemID c, LWTime t) { return logNumber("cameraMotionBlurPasses", {id(c), T(t)}, 1u); }
double cameraShutterEfficiency(LWItemID c, LWTime t) {
    return logNumber("cameraShutterEfficiency", {id(c), T(t)}, 1.0);
}
unsigned cameraNoiseSampler(LWItemID c) { return logNumber("cameraNoiseSampler", {id(c)}, 0u); }
void cameraFilmSize(LWItemID c, double *w, double *h) {
    if (w) *w = kFilmWidth;
    if (h) *h = kFilmHeight;
    log("cameraFilmSize", {id(c)}, "(" + num(kFilmWidth) + ", " + num(kFilmHeight) + ")");
}
unsigned cameraFrameTiming(LWItemID c, LWFrame frame, LWFrameTimingInfo *) {
    return logNumber("cameraFrameTiming", {id(c), I(frame)}, 0u);  // failure: the record is left alone
}
unsigned cameraAntiAliasing(LWItemID c, LWTime t) { return logNumber("cameraAntiAliasing", {id(c), T(t)}, 0u); }
double cameraOverSampling(LWItemID c, LWTime t) { return logNumber("cameraOverSampling", {id(c), T(t)}, 0.0); }
void cameraDiaphragm(LWItemID c, LWTime t, int *sides, double *rotation) {
    if (sides) *sides = 0;  // round
    if (rotation) *rotation = 0;
    log("cameraDiaphragm", {id(c), T(t)}, "(0, 0)");
}

// Filled by position. Many of these slots take an id and a time and return a double, so their
// order here is the only thing that ties a function to its member.
constexpr LWCameraInfo kCameraInfo = {
    cameraZoomFactor,        cameraFocalLength,       cameraFocalDistance,    cameraFStop,
    cameraBlurLength,        cameraFovAngles,         cameraFlags,            cameraResolution,
    cameraPixelAspect,       cameraSeparation,        cameraRegionLimits,     cameraMaskLimits,
    cameraMaskColor,         cameraMotionBlur,        cameraFieldRendering,   cameraIrisPos,
    cameraUsingGlobalResolution, cameraUsingGlobalBlur, cameraUsingGlobalMask, cameraMotionBlurPasses,
    cameraShutterEfficiency, cameraNoiseSampler,      cameraFilmSize,         cameraFrameTiming,
    cameraAntiAliasing,      cameraOverSampling,      cameraDiaphragm,
};
static_assert(sizeof kCameraInfo == 27 * sizeof(void *));

// ---- Channel Info ----------------------------------------------------------------------------

LWChanGroupID channelNextGroup(LWChanGroupID parent, LWChanGroupID prev) {
    // The groups form a flat list: a null parent with a null prev starts it, and passing each
    // answer back as prev walks it until null comes.
    return logId("channelNextGroup", {id(parent), id(prev)}, S().nextGroup(parent, prev));
}
LWChannelID channelNextChannel(LWChanGroupID group, LWChannelID prev) {
    return logId("channelNextChannel", {id(group), id(prev)}, S().nextChannel(group, prev));
}
const char *channelGroupName(LWChanGroupID group) {
    const char *name = S().groupName(group);
    log("channelGroupName", {id(group)}, text(name));
    return name;
}
const char *channelChannelName(LWChannelID channel) {
    const char *name = S().channelName(channel);
    log("channelChannelName", {id(channel)}, text(name));
    return name;
}
LWChanGroupID channelGroupParent(LWChanGroupID group) {
    S().groupName(group);  // checks the id
    return logId<LWChanGroupID>("channelGroupParent", {id(group)}, nullptr);
}
LWChanGroupID channelChannelParent(LWChannelID channel) {
    return logId("channelChannelParent", {id(channel)}, S().channelParent(channel));
}
int channelChannelType(LWChannelID channel) {
    return logNumber("channelChannelType", {id(channel)}, S().channelType(channel));
}
double channelChannelEvaluate(LWChannelID channel, LWTime t) {
    // The time is only logged; channels are constant, so the value is the one itemParam answers
    // for the same position, rotation or scale component.
    return logNumber("channelChannelEvaluate", {id(channel), T(t)}, S().channelValue(channel));
}
LWEnvelopeID channelChannelEnvelope(LWChannelID channel) {
    return logId<LWEnvelopeID>("channelChannelEnvelope", {id(channel)}, nullptr);
}
// Answers 1, so the caller sees its registration accepted. Neither the callback nor data is
// stored, only logged by handle name.
int channelSetChannelEvent(LWChannelID channel, LWChanEventFunc callback, void *data) {
    // Nothing in the scene changes, so the callback is never called.
    return logNumber("channelSetChannelEvent", {id(channel), id(reinterpret_cast<void *>(callback)), id(data)}, 1);
}
const char *channelServer(LWChannelID channel, const char *cls, int index) {
    log("channelServer", {id(channel), Arg::string(cls), I(index)}, "null");
    return nullptr;
}
unsigned channelServerFlags(LWChannelID channel, const char *cls, int index) {
    return logNumber("channelServerFlags", {id(channel), Arg::string(cls), I(index)}, 0u);
}
LWInstance channelServerInstance(LWChannelID channel, const char *cls, int index) {
    return logId<LWInstance>("channelServerInstance", {id(channel), Arg::string(cls), I(index)}, nullptr);
}
int channelServerApply(LWChannelID channel, const char *cls, const char *name, int flags) {
    return logNumber("channelServerApply", {id(channel), Arg::string(cls), Arg::string(name), I(flags)}, 0);
}
void channelServerRemove(LWChannelID channel, const char *cls, const char *name, LWInstance instance) {
    log("channelServerRemove", {id(channel), Arg::string(cls), Arg::string(name), id(instance)});
}

// Filled by position, as with the tables above.
constexpr LWChannelInfo kChannelInfo = {
    channelNextGroup,        channelNextChannel,     channelGroupName,      channelChannelName,
    channelGroupParent,      channelChannelParent,   channelChannelType,    channelChannelEvaluate,
    channelChannelEnvelope,  channelSetChannelEvent, channelServer,         channelServerFlags,
    channelServerInstance,   channelServerApply,     channelServerRemove,
};
static_assert(sizeof kChannelInfo == 15 * sizeof(void *));

// ---- Scene and Interface Info's functions --------------------------------------------------

LWItemID sceneRenderCamera(LWTime t) { return logId("sceneRenderCamera", {T(t)}, S().renderCamera()); }

unsigned interfaceItemFlags(LWItemID item) {
    const SceneItem *it = S().item(item, "interfaceItemFlags");
    unsigned flags = 0;
    if (it)
        for (int i : S().scene().selection)
            if (&S().scene().items[static_cast<size_t>(i)] == it) flags |= LWITEMF_SELECTED;
    return logNumber("interfaceItemFlags", {id(item)}, flags);
}
void interfaceSchemaPos(LWItemID item, double *x, double *y) {
    if (x) *x = 0;
    if (y) *y = 0;
    log("interfaceSchemaPos", {id(item)}, "(0, 0)");
}
int interfaceItemVis(LWItemID item) {
    const SceneItem *it = S().item(item, "interfaceItemVis");
    // Objects answer from the LWOVIS_* codes, which are a separate set from the LWIVIS_* codes
    // used for lights and cameras. An unknown id counts as hidden.
    const int vis = !it ? LWIVIS_HIDDEN : it->kind == ItemKind::Object ? LWOVIS_SHADED : LWIVIS_VISIBLE;
    return logNumber("interfaceItemVis", {id(item)}, vis);
}
int interfaceItemColor(LWItemID item) { return logNumber("interfaceItemColor", {id(item)}, 0); }
void interfaceSetItemColorIndex(LWItemID item, int color) { log("interfaceSetItemColorIndex", {id(item), I(color)}); }
void interfaceSetItemColorCustom(LWItemID item, double *rgb) {
    // The colour is read only if there is one; a null rgb is logged as a null string.
    log("interfaceSetItemColorCustom", {id(item), rgb ? Arg::handle(vec(rgb)) : Arg::string(nullptr)});
}
void interfaceDefaultItemTypeColor(LWItemType type, float *rgb, int set) {
    if (set && rgb)
        for (int i = 0; i < 3; ++i) rgb[i] = 0;
    log("interfaceDefaultItemTypeColor", {I(type), I(set)}, set ? "(0, 0, 0)" : "");
}
void interfaceItemColorRgba(LWItemID item, unsigned state, float rgba[4]) {
    // The alpha is 1 and the colour black. A null rgba is tolerated, and the log entry is the same
    // either way.
    if (rgba) {
        for (int i = 0; i < 3; ++i) rgba[i] = 0;
        rgba[3] = 1;
    }
    log("interfaceItemColorRgba", {id(item), I(state)}, "(0, 0, 0, 1)");
}
float interfaceItemIconScale(LWItemID item) { return logNumber("interfaceItemIconScale", {id(item)}, 1.0f); }

}  // namespace

// ---- SceneServices ---------------------------------------------------------------------------

SceneServices::SceneServices(SimHost &host, Scene scene) : host_(host), scene_(std::move(scene)) {
    const int n = static_cast<int>(scene_.items.size());
    for (int i = 0; i < n; ++i) {
        // One group per item at the same index, so an item's index also serves as its group's.
        // Item names may repeat between kinds, so a group is told apart by address and not by
        // name.
        groups_.push_back({i, scene_.items[static_cast<size_t>(i)].name});
        // Nine consecutive channels per item, in slot order. nextChannel relies on this layout
        // both to find a group's first channel and to step on by one.
        for (int slot = 0; slot < kChannelsPerItem; ++slot) channels_.push_back({i, slot});
    }
    // Indexed by ItemKind, so the words must stand in the order of the enumeration.
    const char *kinds[] = {"object", "light", "camera"};
    for (int i = 0; i < n; ++i) host_.nameHandle(itemId(i), kinds[static_cast<int>(scene_.items[static_cast<size_t>(i)].kind)]);
    for (int i = 0; i < n; ++i) host_.nameHandle(groupOf(i), "group");
    for (int i = 0; i < channelCount(); ++i) host_.nameHandle(channelId(i), "channel");
    for (int i : scene_.selection) selection_.push_back(itemId(i));
    // The list goes out as a bare pointer in selItems with no count beside it, so the null marks
    // its end. With nothing selected the list is this one null, and data() still points to a
    // readable element.
    selection_.push_back(nullptr);
}

SceneServices::~SceneServices() = default;

// The checked way from an id to its record: null, after a misuse report under op, if the id is not
// one of the scene's items. The pointer returned is the same address as the id.
const SceneItem *SceneServices::item(LWItemID id, const char *op) {
    const int i = itemIndex(id, op);
    return i < 0 ? nullptr : &scene_.items[static_cast<size_t>(i)];
}

// Finds an id by comparing addresses and does not read through it, so a null, stale or foreign
// pointer ends in a misuse report and -1 instead of a bad access. Callers must test for -1 before
// indexing.
int SceneServices::itemIndex(LWItemID id, const char *op) {
    for (size_t i = 0; i < scene_.items.size(); ++i)
        if (&scene_.items[i] == id) return static_cast<int>(i);
    host_.misuse(op, host_.nameOf(id) + " is not an item of the scene");
    return -1;
}

namespace {
// Any code other than a light's or a camera's maps to Object, bones included, so the caller has to
// rule such types out beforehand as first() does.
ItemKind kindOfType(int type) {
    return type == LWI_LIGHT ? ItemKind::Light : type == LWI_CAMERA ? ItemKind::Camera : ItemKind::Object;
}
}  // namespace

// Starts the walk that next() continues. With a camera, a light, "Table" and "Cup" in the scene in
// that order, asking for objects skips two items and answers "Table". Null means no item of that
// kind.
LWItemID SceneServices::first(int type, LWItemID) {
    if (type < LWI_OBJECT || type > LWI_CAMERA) return nullptr;  // bones: none
    for (size_t i = 0; i < scene_.items.size(); ++i)
        if (scene_.items[i].kind == kindOfType(type)) return &scene_.items[i];
    return nullptr;
}

LWItemID SceneServices::next(LWItemID id) {
    const int from = itemIndex(id, "itemNext");
    if (from < 0) return nullptr;
    // Resumes just behind the given item and stays within its kind, so the caller need not repeat
    // the type: after "Table" comes "Cup", after "Cup" null.
    for (size_t i = static_cast<size_t>(from) + 1; i < scene_.items.size(); ++i)
        if (scene_.items[i].kind == scene_.items[static_cast<size_t>(from)].kind) return &scene_.items[i];
    return nullptr;
}

LWItemID SceneServices::firstChild(LWItemID parentId) {
    const int p = itemIndex(parentId, "itemFirstChild");
    // Needed for more than the error case: top items carry parent -1, so an unknown parent with
    // index -1 would otherwise match the first of them. Children of any kind count, since a light
    // or camera may hang from an object.
    if (p < 0) return nullptr;
    for (size_t i = 0; i < scene_.items.size(); ++i)
        if (scene_.items[i].parent == p) return &scene_.items[i];
    return nullptr;
}

LWItemID SceneServices::nextChild(LWItemID parentId, LWItemID previous) {
    // Both ids are looked up, so two bad ones give two misuse reports. A null previous is not a
    // way to start the walk; firstChild does that. previous itself need not be a child of the
    // parent, as the search simply goes on behind it.
    const int p = itemIndex(parentId, "itemNextChild"), from = itemIndex(previous, "itemNextChild");
    if (p < 0 || from < 0) return nullptr;
    for (size_t i = static_cast<size_t>(from) + 1; i < scene_.items.size(); ++i)
        if (scene_.items[i].parent == p) return &scene_.items[i];
    return nullptr;
}

LWItemID SceneServices::parent(LWItemID id) {
    const int i = itemIndex(id, "itemParent");
    // A top item has parent -1, which must not reach itemId as an index. It answers null without a
    // report, unlike an unknown id.
    if (i < 0 || scene_.items[static_cast<size_t>(i)].parent < 0) return nullptr;
    return itemId(scene_.items[static_cast<size_t>(i)].parent);
}

// Answers in two stages: the item's own values, relative to its parent, come straight from the
// record, and only the parameters in world terms pay for walking up the parents in worldFrame.
// Clearing out first means an unknown item or parameter answers zeros.
void SceneServices::param(LWItemID id, int which, Vector3 &out) {
    out = {0, 0, 0};
    const int i = itemIndex(id, "itemParam");
    if (i < 0) return;
    const SceneItem &it = scene_.items[static_cast<size_t>(i)];
    switch (which) {
    case LWIP_POSITION: out = it.position; return;
    case LWIP_ROTATION: out = it.rotation; return;
    case LWIP_SCALING: out = it.scale; return;
    // Pivots stay at the zeros set above; returning here keeps them from falling through to the
    // misuse report.
    case LWIP_PIVOT: case LWIP_PIVOT_ROT: return;
    default: break;
    }
    const ItemFrame f = worldFrame(scene_, i);
    switch (which) {
    case LWIP_W_POSITION: out = f.origin; return;
    // The subtraction needs the three codes to be consecutive and in the order of ItemFrame::axes:
    // RIGHT is 0, UP 1, FORWARD 2. Scale is included, so an unrotated item at scale 0.5 under an
    // unscaled parent has RIGHT (0.5, 0, 0).
    case LWIP_RIGHT: case LWIP_UP: case LWIP_FORWARD: out = f.axes[static_cast<size_t>(which - LWIP_RIGHT)]; return;
    case LWIP_W_RIGHT: case LWIP_W_UP: case LWIP_W_FORWARD:
        // The opposite direction, the world's axes seen from the item, so scale works inversely:
        // the same item at scale 0.5 gives (2, 0, 0) for W_RIGHT.
        out = worldAxesInItem(f)[static_cast<size_t>(which - LWIP_W_RIGHT)];
        return;
    default: host_.misuse("itemParam", "no item parameter " + std::to_string(which));
    }
}

// The first camera in scene order renders, at every time; a scene without one answers null.
LWItemID SceneServices::renderCamera() { return first(LWI_CAMERA, nullptr); }

const char *SceneServices::itemName(LWItemID id) {
    const SceneItem *it = item(id, "itemName");
    return it ? it->name.c_str() : nullptr;
}

int SceneServices::itemType(LWItemID id) {
    const SceneItem *it = item(id, "itemType");
    // An unknown id answers the same code as an object, so only the misuse report shows the
    // difference.
    return !it ? LWI_OBJECT : it->kind == ItemKind::Light ? LWI_LIGHT : it->kind == ItemKind::Camera ? LWI_CAMERA : LWI_OBJECT;
}

LWChanGroupID SceneServices::chanGroup(LWItemID id) {
    const int i = itemIndex(id, "itemChanGroup");
    // Uses the item's index for its group, which holds because the constructor adds exactly one
    // group per item in the same order.
    return i < 0 ? nullptr : groupOf(i);
}

// Works as itemIndex does, over the groups: the id is compared and not read, and an unknown one is
// reported and gives -1.
int SceneServices::groupIndex(LWChanGroupID id, const char *op) {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (&groups_[i] == id) return static_cast<int>(i);
    host_.misuse(op, host_.nameOf(id) + " is not a channel group");
    return -1;
}

int SceneServices::channelIndex(LWChannelID id, const char *op) {
    // Searches the channels of every item, so the result is a position in the whole list; the
    // group and slot are then read from the record found.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (&channels_[i] == id) return static_cast<int>(i);
    host_.misuse(op, host_.nameOf(id) + " is not a channel");
    return -1;
}

// The item groups are the root's; they have no groups under them.
LWChanGroupID SceneServices::nextGroup(LWChanGroupID parentGroup, LWChanGroupID previous) {
    if (parentGroup) {
        // Called only for the misuse report on a bad id; a valid group has nothing under it, so
        // the answer is null either way.
        groupIndex(parentGroup, "channelNextGroup");
        return nullptr;
    }
    if (groups_.empty()) return nullptr;
    if (!previous) return groupOf(0);
    const int i = groupIndex(previous, "channelNextGroup");
    // Both a bad previous and the last group end the walk. In a scene with four items the groups
    // are 0 to 3, and index 3 stops here before groupOf would run past the end.
    return i < 0 || i + 1 == static_cast<int>(groups_.size()) ? nullptr : groupOf(i + 1);
}

LWChannelID SceneServices::nextChannel(LWChanGroupID group, LWChannelID previous) {
    const int g = groupIndex(group, "channelNextChannel");
    if (g < 0) return nullptr;
    // A null previous starts at the group's block: group 1 begins at channel 9 and ends at 17.
    if (!previous) return channelId(g * kChannelsPerItem);
    const int c = channelIndex(previous, "channelNextChannel");
    // A channel of another group is refused without a misuse report, since its id is valid; going
    // on from it would list that group's channels under this one.
    if (c < 0 || channels_[static_cast<size_t>(c)].group != g) return nullptr;
    // Stops at the last slot, Scale.Z. Without this test channel 17 would be followed by 18, which
    // is the next item's Position.X.
    return channels_[static_cast<size_t>(c)].slot + 1 == kChannelsPerItem ? nullptr : channelId(c + 1);
}

const char *SceneServices::groupName(LWChanGroupID group) {
    const int g = groupIndex(group, "channelGroupName");
    return g < 0 ? nullptr : groups_[static_cast<size_t>(g)].name.c_str();
}

const char *SceneServices::channelName(LWChannelID channel) {
    const int c = channelIndex(channel, "channelChannelName");
    // The names are static strings shared by all items, so unlike a group's name they do not
    // depend on the life of the service.
    return c < 0 ? nullptr : kChannelNames[channels_[static_cast<size_t>(c)].slot];
}

LWChanGroupID SceneServices::channelParent(LWChannelID channel) {
    const int c = channelIndex(channel, "channelChannelParent");
    return c < 0 ? nullptr : groupOf(channels_[static_cast<size_t>(c)].group);
}

int SceneServices::channelType(LWChannelID channel) {
    const int c = channelIndex(channel, "channelChannelType");
    if (c < 0) return LWET_FLOAT;
    const int slot = channels_[static_cast<size_t>(c)].slot;
    // Slots 0 to 2 are the position, 3 to 5 the rotation in radians, 6 to 8 the scale.
    // channelValue splits them at the same places, and kChannelNames has to follow the same order.
    return slot < 3 ? LWET_DISTANCE : slot < 6 ? LWET_ANGLE : LWET_PERCENT;
}

double SceneServices::channelValue(LWChannelID channel) {
    const int c = channelIndex(channel, "channelChannelEvaluate");
    if (c < 0) return 0;
    const Channel &ch = channels_[static_cast<size_t>(c)];
    const SceneItem &it = scene_.items[static_cast<size_t>(ch.group)];
    // The channel's group number is used as the item's index. The slot then picks the vector here
    // and the component below: slot 7 is the scale, and 7 % 3 = 1 selects its Y, matching
    // "Scale.Y".
    const Vector3 &v = ch.slot < 3 ? it.position : ch.slot < 6 ? it.rotation : it.scale;
    return v[static_cast<size_t>(ch.slot % 3)];
}

// Lists entries of one type, or of every kind in scene order for LWI_ANY. The lists are built anew
// on each call and hold ids, not copies of items. An empty list means a type without items as well
// as one the scene does not have.
std::vector<SceneEntry> SceneServices::items(int type) {
    std::vector<SceneEntry> out;
    if (type == LWI_ANY) {
        for (int i = 0; i < static_cast<int>(scene_.items.size()); ++i)
            out.push_back({scene_.items[static_cast<size_t>(i)].name, itemId(i)});
        return out;
    }
    if (type < LWI_OBJECT || type > LWI_CAMERA) return out;  // no bones, no images
    // Uses the same walk as the plugin's calls, so both see the same order. The ids come from
    // first and next, so itemName cannot answer null here, which a std::string could not be built
    // from.
    for (LWItemID id = first(type, nullptr); id; id = next(id)) out.push_back({itemName(id), id});
    return out;
}

std::vector<SceneEntry> SceneServices::channels() {
    std::vector<SceneEntry> out;
    for (int i = 0; i < channelCount(); ++i) {
        const Channel &c = channels_[static_cast<size_t>(i)];
        // Gives labels such as "Cup.Position.X". An object and a light may share a name and so a
        // label; the channel id beside it keeps them distinct.
        out.push_back({groups_[static_cast<size_t>(c.group)].name + "." + kChannelNames[c.slot], channelId(i)});
    }
    return out;
}

void *SceneServices::service(const std::string &name) {
    // The cast only fits the void pointer of the interface. The tables are constants shared by
    // every host, so nothing may be written through the result.
    if (name == kItemInfoName) return const_cast<LWItemInfo *>(&kItemInfo);
    if (name == kObjectInfoName) return const_cast<LWObjectInfo *>(&kObjectInfo);
    if (name == kBoneInfoName) return const_cast<LWBoneInfo *>(&kBoneInfo);
    if (name == kLightInfoName) return const_cast<LWLightInfo *>(&kLightInfo);
    if (name == kCameraInfoName) return const_cast<LWCameraInfo *>(&kCameraInfo);
    if (name == kChannelInfoName) return const_cast<LWChannelInfo *>(&kChannelInfo);
    // Both names get the same structure. It is a member refilled on each request, so a pointer
    // from an earlier request sees the new contents, and it is valid only while this service
    // lives.
    if (name == kSceneInfoName || name == kSceneInfo6Name) {
        LWSceneInfo &s = sceneInfo_;
        // Clears the last answer first. The totals below are sums, so without this a second
        // request would add a 120 point object again and report 240. It also leaves the first two
        // limitedRegion entries at 0.
        s = {};
        // Borrowed from the scene held by this service, not copied, like the file name below.
        s.name = scene_.name.c_str();
        s.filename = scene_.filename.c_str();
        for (const SceneItem &it : scene_.items) {
            s.numPoints += it.points;
            s.numPolygons += it.polygons;
        }
        s.frameStart = scene_.frameStart;
        s.frameEnd = scene_.frameEnd;
        s.frameStep = scene_.frameStep;
        s.framesPerSecond = scene_.framesPerSecond;
        s.frameWidth = scene_.frameWidth;
        s.frameHeight = scene_.frameHeight;
        s.pixelAspect = scene_.pixelAspect;
        s.minSamplesPerPixel = s.maxSamplesPerPixel = 1;
        // Inclusive right and bottom edges, 639 and 479 for a 640 x 480 frame, as in
        // frameRectangle.
        s.limitedRegion[2] = scene_.frameWidth - 1;
        s.limitedRegion[3] = scene_.frameHeight - 1;
        s.renderCamera = sceneRenderCamera;
        s.numThreads = 1;
        // Points these at a static string so that a caller reading them as C strings does not meet
        // the null that clearing the structure left.
        s.animFilename = s.RGBPrefix = s.alphaPrefix = s.radiosityFileName = "";
        s.dynamicsRangeMax = 1;
        s.saturation = 1;
        return &s;
    }
    if (name == kInterfaceInfoName) {
        LWInterfaceInfo &i = interfaceInfo_;
        i = {};
        i.curTime = currentTime();
        // Points into the service's own null-terminated list. The items appear in the order of the
        // scene's select line.
        i.selItems = selection_.data();
        i.itemFlags = interfaceItemFlags;
        // The preview range is the render range: the scene has a single set of first, last and
        // step, which Scene Info reports as well.
        i.previewStart = scene_.frameStart;
        i.previewEnd = scene_.frameEnd;
        i.previewStep = scene_.frameStep;
        i.schemaPos = interfaceSchemaPos;
        i.itemVis = interfaceItemVis;
        i.boxThreshold = kBoxThreshold;
        i.itemColor = interfaceItemColor;
        i.setItemColorIndex = interfaceSetItemColorIndex;
        i.setItemColorCustom = interfaceSetItemColorCustom;
        i.defaultItemTypeColor = interfaceDefaultItemTypeColor;
        i.itemColorRgba = interfaceItemColorRgba;
        i.itemIconScale = interfaceItemIconScale;
        return &i;
    }
    if (name == kTimeInfoName) {
        // Both members come from the service's current state at the time of the request; a plugin
        // that keeps the pointer sees them change only when someone asks again.
        timeInfo_ = {currentTime(), scene_.currentFrame};
        return &timeInfo_;
    }
    // Null tells the caller that the name is not one of the scene's services, so it may be looked
    // for elsewhere or treated as absent.
    return nullptr;
}

}  // namespace hostsim
