// The scene services as a client sees them: every member of every table and record
// against a scene built here, the records' 64-bit layout, and the calls in the log.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>

#include "host/scene_info.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/scene/scene.h"
#include "hostsim/core/sim_host.h"

namespace {

using hostsim::ItemKind;
using hostsim::Call;
using hostsim::SimHost;

constexpr double kPi = 3.14159265358979323846;

// Six significant digits, tiny values as 0: the same text from every maths library.
std::string fmt(double v) {
    if (std::fabs(v) < 1e-12) v = 0;
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr;
    return std::string(buf, end);
}
std::string fmt(const double *v) { return fmt(v[0]) + " " + fmt(v[1]) + " " + fmt(v[2]); }
std::string fmt(const char *s) { return s ? s : "null"; }

// A camera, a light turned and coloured, an object with a child that is moved and scaled.
hostsim::Scene shot() {
    std::string error;
    hostsim::Scene s;
    EXPECT_TRUE(hostsim::parseScene("name \"Shot\"\n"
                                    "frames 0 48 2\nfps 24\nframe 12\noutput 800 400 0.5\n"
                                    "camera \"Cam\" position 0 1 -5 zoom 2\n"
                                    "light \"Sun\" color 1 0.5 0.25 intensity 2 rotation 90 0 0\n"
                                    "object \"Box\" points 8 polygons 6 position 1 0 0 rotation 90 0 0\n"
                                    "object \"Lid\" parent \"Box\" position 0 0 1 scale 2 2 2 points 4 polygons 1\n"
                                    "select \"Lid\"\n",
                                    "shot.scene", s, error))
        << error;
    return s;
}

class SceneServices : public ::testing::Test {
public:
    void SetUp() override {
        host.setScene(shot());
        items = get<LWItemInfo>(kItemInfoName);
        box = items->first(LWI_OBJECT, nullptr);
        lid = items->next(box);
        sun = items->first(LWI_LIGHT, nullptr);
        cam = items->first(LWI_CAMERA, nullptr);
        ASSERT_TRUE(box && lid && sun && cam);
        host.log().clear();
    }
    template <class T> T *get(const char *name) {
        auto *t = static_cast<T *>(host.global()(name, GFUSE_TRANSIENT));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    std::string param(LWItemID id, int which) {
        double v[3] = {9, 9, 9};
        items->param(id, which, 0.5, v);
        return fmt(v);
    }

    SimHost host;
    LWItemInfo *items = nullptr;
    LWItemID box = nullptr, lid = nullptr, sun = nullptr, cam = nullptr;
};

struct Member {
    const char *name;
    std::function<std::string()> answer;
    const char *expected;
};

void expectMembers(const std::vector<Member> &members) {
    for (const Member &m : members) EXPECT_EQ(m.answer(), m.expected) << m.name;
}

TEST_F(SceneServices, ItemInfoWalksTheListsAndTheHierarchy) {
    LWItemInfo &i = *items;
    int types[3] = {7, 7, 7};
    double a[3] = {9, 9, 9}, b[3] = {9, 9, 9};
    unsigned u = 7;
    expectMembers({
        {"first object", [&] { return fmt(i.name(i.first(LWI_OBJECT, nullptr))); }, "Box"},
        {"next object", [&] { return fmt(i.name(i.next(box))); }, "Lid"},
        {"after the last", [&] { return std::to_string(i.next(lid) == nullptr); }, "1"},
        {"next never leaves its type", [&] { return std::to_string(i.next(sun) == nullptr && i.next(cam) == nullptr); }, "1"},
        {"no bones", [&] { return std::to_string(i.first(LWI_BONE, box) == nullptr); }, "1"},
        {"firstChild", [&] { return std::to_string(i.firstChild(box) == lid); }, "1"},
        {"nextChild", [&] { return std::to_string(i.nextChild(box, lid) == nullptr); }, "1"},
        {"childless", [&] { return std::to_string(i.firstChild(cam) == nullptr); }, "1"},
        {"parent", [&] { return std::to_string(i.parent(lid) == box && i.parent(box) == nullptr); }, "1"},
        {"target goal pole", [&] { return std::to_string(!i.target(box) && !i.goal(box) && !i.pole(box)); }, "1"},
        {"type", [&] { return std::to_string(i.type(box)) + std::to_string(i.type(sun)) + std::to_string(i.type(cam)); }, "012"},
        {"name", [&] { return fmt(i.name(cam)); }, "Cam"},
        {"limits", [&] { const unsigned bits = i.limits(box, LWIP_POSITION, a, b); return std::to_string(bits) + " " + fmt(a) + " " + fmt(b); },
         "0 0 0 0 0 0 0"},
        {"getTag", [&] { return fmt(i.getTag(box, 1)); }, "null"},
        {"setTag is ignored", [&] { i.setTag(box, 0, "hero"); return fmt(i.getTag(box, 1)); }, "null"},
        {"chanGroup", [&] { return std::to_string(i.chanGroup(box) != nullptr && i.chanGroup(box) != i.chanGroup(lid)); }, "1"},
        {"server", [&] { return fmt(i.server(box, "CustomObjHandler", 1)); }, "null"},
        {"serverFlags", [&] { return std::to_string(i.serverFlags(box, "CustomObjHandler", 1)); }, "0"},
        {"controller", [&] { i.controller(box, LWIP_ROTATION, types); return std::to_string(types[0] + types[1] + types[2]); }, "0"},
        {"flags", [&] { return std::to_string(i.flags(box)); }, "1"},
        {"lookAhead", [&] { return fmt(i.lookAhead(box)); }, "0"},
        {"goalStrength", [&] { return fmt(i.goalStrength(box, 0)); }, "0"},
        {"stiffness", [&] { i.stiffness(box, LWIP_ROTATION, a); return fmt(a); }, "0 0 0"},
        {"axisLocks", [&] { return std::to_string(i.axisLocks(box, LWIP_POSITION)); }, "0"},
        {"maxLookSteps", [&] { return std::to_string(i.maxLookSteps(box)); }, "0"},
        {"reliableDistance", [&] { return fmt(i.reliableDistance(box)); }, "0"},
        {"goalObjective", [&] { return std::to_string(i.goalObjective(box)); }, "0"},
        {"ikfkBlending", [&] { return fmt(i.ikfkBlending(box, 0)); }, "0"},
        {"ikInitialState", [&] { return std::to_string(i.ikInitialState(box)); }, "0"},
        {"ikInitialStateFrame", [&] { return std::to_string(i.ikInitialStateFrame(box, 0)); }, "0"},
        {"ikSoft", [&] { return std::to_string(i.ikSoft(box, 0, &u, a, b)); }, "0"},
        {"sameItem", [&] { return std::to_string(i.sameItem(box, LWIP_POSITION) == nullptr); }, "1"},
        {"sameItemBlend", [&] { return fmt(i.sameItemBlend(box, LWIP_POSITION, 0)); }, "0"},
        {"sameItemBlendMethod", [&] { return std::to_string(i.sameItemBlendMethod(box, LWIP_POSITION)); }, "0"},
        {"sameItemFlags", [&] { return std::to_string(i.sameItemFlags(box, LWIP_POSITION)); }, "0"},
    });
}

// Box: at (1, 0, 0), heading 90 (+Z onto +X). Lid: (0, 0, 1) under it, scaled 2.
TEST_F(SceneServices, ItemParamAnswersTheMotionInEachFrame) {
    struct Case {
        const char *what;
        LWItemID SceneServices::*item;
        int param;
        const char *expected;
    };
    const Case cases[] = {
        {"position, relative to the parent", &SceneServices::lid, LWIP_POSITION, "0 0 1"},
        {"world position through the turned parent", &SceneServices::lid, LWIP_W_POSITION, "2 0 0"},
        {"rotation in radians", &SceneServices::box, LWIP_ROTATION, "1.5708 0 0"},
        {"scaling", &SceneServices::lid, LWIP_SCALING, "2 2 2"},
        {"right: +X turned onto -Z, scale included", &SceneServices::lid, LWIP_RIGHT, "0 0 -2"},
        {"up", &SceneServices::lid, LWIP_UP, "0 2 0"},
        {"forward", &SceneServices::box, LWIP_FORWARD, "1 0 0"},
        {"the world's X in the item", &SceneServices::box, LWIP_W_RIGHT, "0 0 1"},
        {"the world's Y in the item, scale undone", &SceneServices::lid, LWIP_W_UP, "0 0.5 0"},
        {"the world's Z in the item", &SceneServices::box, LWIP_W_FORWARD, "-1 0 0"},
        {"pivot", &SceneServices::box, LWIP_PIVOT, "0 0 0"},
        {"pivot rotation", &SceneServices::box, LWIP_PIVOT_ROT, "0 0 0"},
        {"a top item's world position is its own", &SceneServices::cam, LWIP_W_POSITION, "0 1 -5"},
    };
    for (const Case &c : cases) EXPECT_EQ(param(this->*c.item, c.param), c.expected) << c.what;
}

TEST_F(SceneServices, ObjectInfoAnswersTheSceneAndNeutralValues) {
    LWObjectInfo &o = *get<LWObjectInfo>(kObjectInfoName);
    int d = 7, r = 7;
    double x = 9, y = 9, a[3] = {9, 9, 9}, b[3] = {9, 9, 9};
    auto n = [](auto v) { return std::to_string(v); };
    expectMembers({
        {"filename", [&] { return fmt(o.filename(lid)); }, "Objects/Lid.lwo"},
        {"numPoints", [&] { return n(o.numPoints(box)); }, "8"},
        {"numPolygons", [&] { return n(o.numPolygons(lid)); }, "1"},
        {"shadowOpts", [&] { return n(o.shadowOpts(box)); }, "0"},
        {"dissolve", [&] { return fmt(o.dissolve(box, 0)); }, "0"},
        {"meshInfo", [&] { return n(o.meshInfo(box, 1) == nullptr); }, "1"},
        {"flags", [&] { return n(o.flags(box)); }, "0"},
        {"fog", [&] { return fmt(o.fog(box, 0)); }, "0"},
        {"dispMap clipMap", [&] { return n(!o.dispMap(box) && !o.clipMap(box)); }, "1"},
        {"patchLevel", [&] { o.patchLevel(box, &d, &r); return n(d) + n(r); }, "00"},
        {"metaballRes", [&] { o.metaballRes(box, &x, &y); return fmt(x) + fmt(y); }, "00"},
        {"boneSource morphTarget", [&] { return n(!o.boneSource(box) && !o.morphTarget(box)); }, "1"},
        {"morphAmount", [&] { return fmt(o.morphAmount(box, 0)); }, "0"},
        {"edgeOpts", [&] { return n(o.edgeOpts(box)); }, "0"},
        {"edgeColor", [&] { o.edgeColor(box, 0, a); return fmt(a); }, "0 0 0"},
        {"subdivOrder", [&] { return n(o.subdivOrder(box)); }, "0"},
        {"polygonSize", [&] { return fmt(o.polygonSize(box, 0)); }, "1"},
        {"excluded", [&] { return n(o.excluded(box, sun)); }, "0"},
        {"matteColor", [&] { o.matteColor(box, 0, a); return fmt(a); }, "0 0 0"},
        {"thickness", [&] { return fmt(o.thickness(box, 0, 0)); }, "0"},
        {"edgeZScale", [&] { return fmt(o.edgeZScale(box, 0)); }, "0"},
        {"shrinkEdgesNominalDistance", [&] { return fmt(o.shrinkEdgesNominalDistance(box, 0)); }, "0"},
        {"maxDissolveDistance", [&] { return fmt(o.maxDissolveDistance(box)); }, "0"},
        {"bumpDistance", [&] { return fmt(o.bumpDistance(box)); }, "0"},
        {"getGroupIndex", [&] { return n(o.getGroupIndex(box)); }, "0"},
        {"dispMapOrder bumpOrder", [&] { return n(o.dispMapOrder(box)) + n(o.bumpOrder(box)); }, "00"},
        {"getNodeEditor", [&] { return n(o.getNodeEditor(box) == nullptr); }, "1"},
        {"nodeOrder", [&] { return n(o.nodeOrder(box)); }, "0"},
        {"bounds: a unit box", [&] { o.bounds(box, a, b); return fmt(a) + " " + fmt(b); }, "-0.5 -0.5 -0.5 0.5 0.5 0.5"},
        {"shadowoffsetdistance", [&] { return fmt(o.shadowoffsetdistance(box)); }, "0"},
    });
}

TEST_F(SceneServices, LightInfoAnswersTheLightsColourAndIntensity) {
    LWLightInfo &l = *get<LWLightInfo>(kLightInfoName);
    double a[3] = {9, 9, 9}, x = 9, y = 9;
    auto n = [](auto v) { return std::to_string(v); };
    expectMembers({
        {"ambient", [&] { l.ambient(0, a); return fmt(a); }, "0.05 0.05 0.05"},
        {"type", [&] { return n(l.type(sun)); }, "0"},
        {"color: intensity included", [&] { l.color(sun, 0, a); return fmt(a); }, "2 1 0.5"},
        {"shadowType", [&] { return n(l.shadowType(sun)); }, "0"},
        {"coneAngles", [&] { l.coneAngles(sun, 0, &x, &y); return fmt(x) + " " + fmt(y); }, "0.523599 0.0872665"},
        {"flags", [&] { return n(l.flags(sun)); }, "0"},
        {"range", [&] { return fmt(l.range(sun, 0)); }, "0"},
        {"falloff", [&] { return n(l.falloff(sun)); }, "0"},
        {"projImage", [&] { return n(l.projImage(sun) == nullptr); }, "1"},
        {"shadMapSize", [&] { return n(l.shadMapSize(sun)); }, "512"},
        {"shadMapAngle shadMapFuzz", [&] { return fmt(l.shadMapAngle(sun, 0)) + fmt(l.shadMapFuzz(sun, 0)); }, "00"},
        {"quality", [&] { return n(l.quality(sun, 0)); }, "0"},
        {"rawColor", [&] { l.rawColor(sun, 0, a); return fmt(a); }, "1 0.5 0.25"},
        {"intensity", [&] { return fmt(l.intensity(sun, 0)); }, "2"},
        {"shadowColor", [&] { l.shadowColor(sun, 0, a); return fmt(a); }, "0 0 0"},
        {"ambientIntensity", [&] { return fmt(l.ambientIntensity(0)); }, "0.05"},
        {"ambientRaw", [&] { l.ambientRaw(0, a); return fmt(a); }, "1 1 1"},
    });
}

// 800 x 400 pixels half as wide as high: a square frame; zoom 2 is a horizontal half-angle of atan(1/2).
TEST_F(SceneServices, CameraInfoAgreesWithTheSceneAndWithItself) {
    LWCameraInfo &c = *get<LWCameraInfo>(kCameraInfoName);
    int w = 0, h = 0, r[4] = {7, 7, 7, 7};
    double x = 9, y = 9, a[3] = {9, 9, 9};
    float fx = 9, fy = 9;
    LWFrameTimingInfo timing{};
    auto n = [](auto v) { return std::to_string(v); };
    const std::string fov = fmt(2 * std::atan(0.5));
    expectMembers({
        {"zoomFactor", [&] { return fmt(c.zoomFactor(cam, 0)); }, "2"},
        {"focalLength: zoom times half a 36 mm film", [&] { return fmt(c.focalLength(cam, 0)); }, "36"},
        {"focalDistance fStop", [&] { return fmt(c.focalDistance(cam, 0)) + fmt(c.fStop(cam, 0)); }, "11"},
        {"blurLength", [&] { return fmt(c.blurLength(cam, 0)); }, "0"},
        {"fovAngles", [&] { c.fovAngles(cam, 0, &x, &y); return fmt(x) + " " + fmt(y); }, (fov + " " + fov).c_str()},
        {"flags", [&] { return n(c.flags(cam)); }, "0"},
        {"resolution", [&] { c.resolution(cam, &w, &h); return n(w) + "x" + n(h); }, "800x400"},
        {"pixelAspect", [&] { return fmt(c.pixelAspect(cam, 0)); }, "0.5"},
        {"separation", [&] { return fmt(c.separation(cam, 0)); }, "0"},
        {"regionLimits", [&] { c.regionLimits(cam, &r[0], &r[1], &r[2], &r[3]); return n(r[2]) + "," + n(r[3]); }, "799,399"},
        {"maskLimits", [&] { c.maskLimits(cam, &r[0], &r[1], &r[2], &r[3]); return n(r[0]) + "," + n(r[3]); }, "0,399"},
        {"maskColor", [&] { c.maskColor(cam, a); return fmt(a); }, "0 0 0"},
        {"motionBlur fieldRendering", [&] { return n(c.motionBlur(cam)) + n(c.fieldRendering(cam)); }, "00"},
        {"irisPos", [&] { return n(c.irisPos(cam, 0, 0, &fx, &fy)); }, "0"},
        {"usingGlobal", [&] { return n(c.usingGlobalResolution(cam) + c.usingGlobalBlur(cam) + c.usingGlobalMask(cam)); }, "0"},
        {"motionBlurPasses", [&] { return n(c.motionBlurPasses(cam, 0)); }, "1"},
        {"shutterEfficiency", [&] { return fmt(c.shutterEfficiency(cam, 0)); }, "1"},
        {"noiseSampler", [&] { return n(c.noiseSampler(cam)); }, "0"},
        {"filmSize", [&] { c.filmSize(cam, &x, &y); return fmt(x) + " " + fmt(y); }, "0.036 0.024"},
        {"frameTiming fails", [&] { return n(c.frameTiming(cam, 0, &timing)); }, "0"},
        {"antiAliasing overSampling", [&] { return n(c.antiAliasing(cam, 0)) + fmt(c.overSampling(cam, 0)); }, "00"},
        {"diaphragm", [&] { c.diaphragm(cam, 0, &w, &x); return n(w) + fmt(x); }, "00"},
    });
}

TEST_F(SceneServices, BoneInfoExistsAndAnswersNothing) {
    LWBoneInfo &b = *get<LWBoneInfo>(kBoneInfoName);
    double x = 9, y = 9, a[3] = {9, 9, 9};
    LWTextureID t1 = &x, t2 = &y;
    float m[3][3], p[3], e[3];
    auto n = [](auto v) { return std::to_string(v); };
    expectMembers({
        {"flags", [&] { return n(b.flags(box)); }, "0"},
        {"restParam", [&] { b.restParam(box, LWIP_POSITION, a); return fmt(a); }, "0 0 0"},
        {"restLength strength twist", [&] { return fmt(b.restLength(box)) + fmt(b.strength(box)) + fmt(b.twist(box)); }, "000"},
        {"limits", [&] { b.limits(box, &x, &y); return fmt(x) + fmt(y); }, "00"},
        {"weightMap", [&] { return fmt(b.weightMap(box)); }, "null"},
        {"falloff type", [&] { return n(b.falloff(box)) + n(b.type(box)); }, "00"},
        {"jointComp", [&] { x = y = 9; b.jointComp(box, &x, &y); return fmt(x) + fmt(y); }, "00"},
        {"muscleFlex", [&] { x = y = 9; b.muscleFlex(box, &x, &y); return fmt(x) + fmt(y); }, "00"},
        {"transform", [&] { return n(b.transform(box, 0, 0, m, p, e)); }, "0"},
        {"muscleBulge", [&] { x = y = 9; b.muscleBulge(box, &x, &y); return fmt(x) + fmt(y); }, "00"},
        {"muscleBulgeMap", [&] { b.muscleBulgeMap(box, &t1, &t2); return n(!t1 && !t2); }, "1"},
        {"displacementMap", [&] { t1 = t2 = &x; b.displacementMap(box, &t1, &t2); return n(!t1 && !t2); }, "1"},
    });
}

TEST_F(SceneServices, ChannelInfoWalksEachItemsGroup) {
    LWChannelInfo &c = *get<LWChannelInfo>(kChannelInfoName);
    std::string groups;
    for (LWChanGroupID g = c.nextGroup(nullptr, nullptr); g; g = c.nextGroup(nullptr, g))
        groups += std::string(c.groupName(g)) + (c.groupParent(g) ? "^" : "") + " ";
    EXPECT_EQ(groups, "Cam Sun Box Lid ");
    LWChanGroupID lidGroup = items->chanGroup(lid);
    EXPECT_EQ(c.nextGroup(lidGroup, nullptr), nullptr);  // no groups under an item's
    std::string channels;
    for (LWChannelID ch = c.nextChannel(lidGroup, nullptr); ch; ch = c.nextChannel(lidGroup, ch)) {
        EXPECT_EQ(c.channelParent(ch), lidGroup);
        channels += std::string(c.channelName(ch)) + "=" + fmt(c.channelEvaluate(ch, 0)) + ":" +
                    std::to_string(c.channelType(ch)) + " ";
    }
    EXPECT_EQ(channels, "Position.X=0:3 Position.Y=0:3 Position.Z=1:3 Rotation.H=0:5 Rotation.P=0:5 Rotation.B=0:5 "
                        "Scale.X=2:4 Scale.Y=2:4 Scale.Z=2:4 ");
    LWChannelID first = c.nextChannel(lidGroup, nullptr);
    expectMembers({
        {"channelEnvelope", [&] { return std::to_string(c.channelEnvelope(first) == nullptr); }, "1"},
        {"setChannelEvent", [&] { return std::to_string(c.setChannelEvent(first, nullptr, nullptr)); }, "1"},
        {"server", [&] { return fmt(c.server(first, "ChannelHandler", 1)); }, "null"},
        {"serverFlags", [&] { return std::to_string(c.serverFlags(first, "ChannelHandler", 1)); }, "0"},
        {"serverInstance", [&] { return std::to_string(c.serverInstance(first, "ChannelHandler", 1) == nullptr); }, "1"},
        {"serverApply", [&] { return std::to_string(c.serverApply(first, "ChannelHandler", "X", 0)); }, "0"},
        {"serverRemove", [&] { c.serverRemove(first, "ChannelHandler", "X", nullptr); return std::string("ok"); }, "ok"},
    });
}

TEST_F(SceneServices, SceneInfoIsASnapshotOfTheScene) {
    const LWSceneInfo &s = *get<LWSceneInfo>(kSceneInfoName);
    auto n = [](auto v) { return std::to_string(v); };
    expectMembers({
        {"name filename", [&] { return std::string(s.name) + " " + s.filename; }, "Shot shot.scene"},
        {"points and polygons of every object", [&] { return n(s.numPoints) + " " + n(s.numPolygons); }, "12 7"},
        {"renderType renderOpts", [&] { return n(s.renderType) + n(s.renderOpts); }, "00"},
        {"frames", [&] { return n(s.frameStart) + " " + n(s.frameEnd) + " " + n(s.frameStep); }, "0 48 2"},
        {"framesPerSecond", [&] { return fmt(s.framesPerSecond); }, "24"},
        {"frame size", [&] { return n(s.frameWidth) + "x" + n(s.frameHeight) + " " + fmt(s.pixelAspect); }, "800x400 0.5"},
        {"samples", [&] { return n(s.minSamplesPerPixel) + n(s.maxSamplesPerPixel); }, "11"},
        {"limitedRegion", [&] { return n(s.limitedRegion[0]) + "," + n(s.limitedRegion[3]); }, "0,399"},
        {"renderCamera", [&] { return fmt(items->name(s.renderCamera(0))); }, "Cam"},
        {"strings are empty, not null",
         [&] { return n(!*s.animFilename && !*s.RGBPrefix && !*s.alphaPrefix && !*s.radiosityFileName); }, "1"},
        {"loadInProgress radiosity caustics",
         [&] { return n(s.loadInProgress + s.radiosityType + s.causticsAccuracy) + fmt(s.radiosityIntensity); }, "00"},
        {"dynamic range and saturation",
         [&] { return fmt(s.dynamicsRangeMin) + fmt(s.dynamicsRangeMax) + fmt(s.saturation); }, "011"},
        {"version 7's lens flares", [&] { return n(s.enableLenseFlares) + fmt(s.lenseFlareIntensity); }, "00"},
    });
    // The version 6 name answers the same record; its members stop before the lens flares.
    EXPECT_EQ(host.global()(kSceneInfo6Name, GFUSE_TRANSIENT), &s);
}

TEST_F(SceneServices, InterfaceAndTimeInfoAnswerTheCurrentFrameAndTheSelection) {
    const LWInterfaceInfo &ui = *get<LWInterfaceInfo>(kInterfaceInfoName);
    const LWTimeInfo &t = *get<LWTimeInfo>(kTimeInfoName);
    float rgb[3] = {9, 9, 9}, rgba[4] = {9, 9, 9, 9};
    double x = 9, y = 9, custom[3] = {1, 0, 0};
    auto n = [](auto v) { return std::to_string(v); };
    expectMembers({
        {"curTime: frame 12 at 24 fps", [&] { return fmt(ui.curTime); }, "0.5"},
        {"selItems ends with null", [&] { return n(ui.selItems[0] == lid && ui.selItems[1] == nullptr); }, "1"},
        {"itemFlags", [&] { return n(ui.itemFlags(lid)) + n(ui.itemFlags(box)); }, "10"},
        {"preview range", [&] { return n(ui.previewStart) + " " + n(ui.previewEnd) + " " + n(ui.previewStep); }, "0 48 2"},
        {"dynaUpdate displayFlags generalFlags", [&] { return n(ui.dynaUpdate + ui.displayFlags + ui.generalFlags); }, "0"},
        {"schemaPos", [&] { ui.schemaPos(box, &x, &y); return fmt(x) + fmt(y); }, "00"},
        {"itemVis: objects shaded", [&] { return n(ui.itemVis(box)) + n(ui.itemVis(sun)); }, "51"},
        {"boxThreshold", [&] { return n(ui.boxThreshold); }, "1000"},
        {"itemColor", [&] { return n(ui.itemColor(box)); }, "0"},
        {"setters are ignored", [&] { ui.setItemColorIndex(box, 3); ui.setItemColorCustom(box, custom); return n(ui.itemColor(box)); }, "0"},
        {"alertLevel autoKeyCreate", [&] { return n(ui.alertLevel + ui.autoKeyCreate); }, "0"},
        {"defaultItemTypeColor", [&] { ui.defaultItemTypeColor(LWI_OBJECT, rgb, 1); return fmt(rgb[0]); }, "0"},
        {"itemColorRgba", [&] { ui.itemColorRgba(box, 0, rgba); return fmt(rgba[0]) + fmt(rgba[3]); }, "01"},
        {"itemIconScale", [&] { return fmt(ui.itemIconScale(box)); }, "1"},
        {"time info", [&] { return fmt(t.time) + " " + n(t.frame); }, "0.5 12"},
    });
}

TEST(SceneServicesDefault, WithoutASceneTheHostHasACameraALightAndTwoObjects) {
    SimHost host;
    auto *items = static_cast<LWItemInfo *>(host.global()(kItemInfoName, GFUSE_TRANSIENT));
    std::string names;
    for (int type : {LWI_OBJECT, LWI_LIGHT, LWI_CAMERA})
        for (LWItemID id = items->first(type, nullptr); id; id = items->next(id)) names += std::string(items->name(id)) + " ";
    EXPECT_EQ(names, "Table Cup Light Camera ");
    auto *scene = static_cast<LWSceneInfo *>(host.global()(kSceneInfoName, GFUSE_TRANSIENT));
    EXPECT_EQ(std::to_string(scene->frameEnd) + " " + std::to_string(scene->frameWidth), "60 640");
    EXPECT_EQ(scene->framesPerSecond, 30);
}

TEST_F(SceneServices, EveryCallIsLoggedWithItsAnswer) {
    using namespace hostsim::expect;
    items->name(lid);
    items->parent(lid);
    double v[3];
    items->param(lid, LWIP_W_POSITION, 0.5, v);
    host.global()("LW Foo 3", GFUSE_ACQUIRE);
    EXPECT_CALLS(host.log().calls(),
                 {Call{"itemName", {H("object 2")}, "\"Lid\""}, Call{"itemParent", {H("object 2")}, "object 1"},
                  Call{"itemParam", {H("object 2"), I(LWIP_W_POSITION), hostsim::Arg::real(0.5)}, "(2, 0, 0)"},
                  Call{"global", {S("LW Foo 3"), I(GFUSE_ACQUIRE)}, "none"}});
    EXPECT_EQ(host.unanswered(), (std::vector<std::string>{"LW Foo 3"}));
}

TEST_F(SceneServices, AnIdThatIsNotOfTheSceneIsAMisuse) {
    int stranger = 0;
    EXPECT_EQ(items->name(&stranger), nullptr);
    EXPECT_EQ(items->type(box), LWI_OBJECT);
    auto *lights = get<LWLightInfo>(kLightInfoName);
    EXPECT_EQ(lights->intensity(box, 0), 0);
    EXPECT_EQ(host.takeMisuses(), (std::vector<std::string>{"itemName: ptr 1 is not an item of the scene",
                                                           "lightIntensity: object 1 is not a light"}));
}

TEST(SceneServiceNames, EveryUseCodeAnswersTheSameAndAnUnknownNameNull) {
    SimHost host;
    for (const char *name : {kItemInfoName, kObjectInfoName, kBoneInfoName, kLightInfoName, kCameraInfoName,
                             kSceneInfoName, kSceneInfo6Name, kInterfaceInfoName, kTimeInfoName, kChannelInfoName}) {
        void *transient = host.global()(name, GFUSE_TRANSIENT);
        EXPECT_NE(transient, nullptr) << name;
        EXPECT_EQ(host.global()(name, GFUSE_ACQUIRE), transient) << name;
        EXPECT_EQ(host.global()(name, GFUSE_RELEASE), transient) << name;
    }
    EXPECT_EQ(host.global()("LW Item Info 4", GFUSE_TRANSIENT), nullptr);  // the SDK defines no older names
    EXPECT_EQ(host.global()("Channel Info", GFUSE_TRANSIENT), nullptr);
    EXPECT_TRUE(host.unanswered() == (std::vector<std::string>{"LW Item Info 4", "Channel Info"}));
}

// ---- The host's layout on 64-bit (32-bit Windows: static assertions in host/) -------------

#if UINTPTR_MAX > 0xFFFFFFFFu
struct Offset {
    const char *member;
    size_t actual, x64;
};

TEST(SceneRecordLayout, MembersSitWhereTheHostPutsThemOn64Bit) {
#define AT(record, member, x64) Offset{#record "." #member, offsetof(record, member), x64}
    const Offset offsets[] = {
        AT(LWItemInfo, next, 8),              AT(LWItemInfo, param, 72),         AT(LWItemInfo, controller, 128),
        AT(LWItemInfo, lookAhead, 144),       AT(LWItemInfo, ikSoft, 224),       AT(LWItemInfo, sameItemFlags, 264),
        AT(LWObjectInfo, dissolve, 32),       AT(LWObjectInfo, polygonSize, 144), AT(LWObjectInfo, bounds, 248),
        AT(LWObjectInfo, shadowoffsetdistance, 256),
        AT(LWBoneInfo, restLength, 16),       AT(LWBoneInfo, transform, 88),     AT(LWBoneInfo, displacementMap, 112),
        AT(LWLightInfo, shadowType, 24),      AT(LWLightInfo, rawColor, 104),    AT(LWLightInfo, ambientRaw, 136),
        AT(LWCameraInfo, resolution, 56),     AT(LWCameraInfo, irisPos, 120),    AT(LWCameraInfo, diaphragm, 208),
        AT(LWComponentTimingInfo, offset, 8), AT(LWComponentTimingInfo, stride, 24), AT(LWFrameTimingInfo, pixels, 128),
        AT(LWSceneInfo, filename, 8),         AT(LWSceneInfo, numPoints, 16),    AT(LWSceneInfo, frameStart, 32),
        AT(LWSceneInfo, framesPerSecond, 48), AT(LWSceneInfo, frameWidth, 56),   AT(LWSceneInfo, pixelAspect, 64),
        AT(LWSceneInfo, limitedRegion, 80),   AT(LWSceneInfo, recursionDepth, 96), AT(LWSceneInfo, renderCamera, 104),
        AT(LWSceneInfo, numThreads, 112),     AT(LWSceneInfo, animFilename, 120), AT(LWSceneInfo, antialiasing, 144),
        AT(LWSceneInfo, adaptiveThreshold, 156), AT(LWSceneInfo, radiosityRaysPerEvaluation2, 184),
        AT(LWSceneInfo, radiosityIntensity, 192), AT(LWSceneInfo, radiosityFileName, 232),
        AT(LWSceneInfo, causticsIntensity, 240), AT(LWSceneInfo, radiosityFlags, 256),
        AT(LWSceneInfo, dynamicsRangeMin, 264), AT(LWSceneInfo, saturation, 280), AT(LWSceneInfo, useZminmax, 296),
        AT(LWSceneInfo, zmin, 304),           AT(LWSceneInfo, rendermode, 320),  AT(LWSceneInfo, calculateallnormals, 324),
        AT(LWSceneInfo, enableLenseFlares, 328), AT(LWSceneInfo, lenseFlareIntensity, 336),
        AT(LWTimeInfo, frame, 8),
        AT(LWInterfaceInfo, selItems, 8),     AT(LWInterfaceInfo, itemFlags, 16), AT(LWInterfaceInfo, previewStart, 24),
        AT(LWInterfaceInfo, dynaUpdate, 36),  AT(LWInterfaceInfo, schemaPos, 40), AT(LWInterfaceInfo, displayFlags, 56),
        AT(LWInterfaceInfo, boxThreshold, 64), AT(LWInterfaceInfo, itemColor, 72), AT(LWInterfaceInfo, alertLevel, 96),
        AT(LWInterfaceInfo, defaultItemTypeColor, 104), AT(LWInterfaceInfo, itemIconScale, 120),
        AT(LWChannelInfo, channelType, 48),   AT(LWChannelInfo, serverRemove, 112),
    };
#undef AT
    for (const Offset &o : offsets) EXPECT_EQ(o.actual, o.x64) << o.member;
    const size_t sizes[][2] = {{sizeof(LWItemInfo), 272},    {sizeof(LWObjectInfo), 264}, {sizeof(LWBoneInfo), 120},
                               {sizeof(LWLightInfo), 144},   {sizeof(LWCameraInfo), 216}, {sizeof(LWSceneInfo), 344},
                               {sizeof(LWTimeInfo), 16},     {sizeof(LWInterfaceInfo), 128},
                               {sizeof(LWChannelInfo), 120}, {sizeof(LWFrameTimingInfo), 160}, {kSceneInfo6Size, 328}};
    for (const auto &s : sizes) EXPECT_EQ(s[0], s[1]);
}
#endif

}  // namespace
