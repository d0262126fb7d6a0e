// The host's scene services: the records its global function answers for the scene, its
// items (objects, lights, cameras, bones), the interface, the time and the animation
// channels. Function tables stay valid; the Scene, Interface and Time records are
// snapshots taken at the call. Doubles sit on 8-byte boundaries on 32-bit Windows too,
// so each record has the host's layout on both targets.
#pragma once

#include <cstddef>

using LWItemID = void *;
using LWChanGroupID = void *;
using LWChannelID = void *;
using LWEnvelopeID = void *;
using LWImageID = void *;
using LWTextureID = void *;
using NodeEditorID = void *;
using LWMeshInfoID = void *;
using LWInstance = void *;
using LWFrame = int;
using LWTime = double;
using LWItemType = int;
using LWItemParam = int;
using LWDVector = double[3];
using LWFVector = float[3];
using LWFMatrix3 = float[3][3];

// The cast gives the null the id's own type. Item, channel and texture ids are all plain void
// pointers, so the compiler will not notice one kind passed where another is wanted.
#define LWITEM_NULL (static_cast<LWItemID>(nullptr))

// LWItemType is a plain int, so these codes pass straight into LWItemInfo::first and compare
// directly with what LWItemInfo::type answers. LWI_OBJECT is 0, so a zero type is a real kind and
// not a sign of failure.
enum ItemTypeCode : int { LWI_OBJECT = 0, LWI_LIGHT = 1, LWI_CAMERA = 2, LWI_BONE = 3, LWI_IMAGE = 4, LWI_ANY = 5 };

// The codes that LWItemInfo::param and its neighbours take. The first four have a W twin seven
// higher: LWIP_POSITION 1 and LWIP_W_POSITION 8, LWIP_FORWARD 4 and LWIP_W_FORWARD 11. The step
// ends there, since LWIP_ROTATION 5 plus 7 gives 12, which is LWIP_PIVOT_ROT.
enum ItemParamCode : int {
    LWIP_POSITION = 1,
    LWIP_RIGHT = 2,
    LWIP_UP = 3,
    LWIP_FORWARD = 4,
    LWIP_ROTATION = 5,
    LWIP_SCALING = 6,
    LWIP_PIVOT = 7,
    LWIP_W_POSITION = 8,
    LWIP_W_RIGHT = 9,
    LWIP_W_UP = 10,
    LWIP_W_FORWARD = 11,
    LWIP_PIVOT_ROT = 12,
};

// A bit for the word from LWItemInfo::flags. Bit 1 from LWInterfaceInfo::itemFlags means selected
// instead, and the compiler accepts either name with either word, so match the constant to the
// table that answered.
enum ItemInfoFlag : unsigned { LWITEMF_ACTIVE = 1 };
// Interface Info's item flags: the same prefix as Item Info's, another set.
enum InterfaceItemFlag : unsigned { LWITEMF_SELECTED = 1, LWITEMF_SHOWCHILDREN = 2, LWITEMF_SHOWCHANNELS = 4, LWITEMF_LOCKED = 8 };
// Compared with the answer of LWLightInfo::type. Zero is a distant light, so the answer cannot
// double as a test for having a light at all.
enum LightTypeCode : int { LWLIGHT_DISTANT = 0, LWLIGHT_POINT = 1, LWLIGHT_SPOT = 2, LWLIGHT_LINEAR = 3, LWLIGHT_AREA = 4 };
// Compared with the answer of LWChannelInfo::channelType. These numbers are not the LWT_ codes of
// control values: a float is 2 here, but LWT_FLOAT is 3 and 2 is LWT_INTEGER.
enum ChannelTypeCode : int { LWET_FLOAT = 2, LWET_DISTANCE = 3, LWET_PERCENT = 4, LWET_ANGLE = 5 };
// Compared with the answer of LWInterfaceInfo::itemVis. The values are states, not bits: a shaded
// object answers 5, so a test for equality with LWIVIS_VISIBLE misses it. Compare with
// LWIVIS_HIDDEN to learn whether something is shown.
enum VisibilityCode : int { LWIVIS_HIDDEN = 0, LWIVIS_VISIBLE = 1, LWOVIS_SHADED = 5 };

// The names the global function answers them under.
inline constexpr char kItemInfoName[] = "LW Item Info 5";
// The number at the end of a name is part of the lookup key and selects a layout. Change it only
// together with the struct that the answer is cast to, because the cast itself checks nothing.
inline constexpr char kObjectInfoName[] = "LW Object Info 7";
inline constexpr char kBoneInfoName[] = "LW Bone Info 5";
inline constexpr char kLightInfoName[] = "LW Light Info 5";
inline constexpr char kCameraInfoName[] = "LW Camera Info 5";
// LWSceneInfo describes this version in full. Code that falls back to the version 6 name can use
// the same struct, but must remember which name was answered before it touches the last two
// members.
inline constexpr char kSceneInfoName[] = "LW Scene Info 7";
inline constexpr char kSceneInfo6Name[] = "LW Scene Info 6";  // the record without its last two members
inline constexpr char kInterfaceInfoName[] = "LW Interface Info 7";
inline constexpr char kTimeInfoName[] = "LW Time Info";
// This key has no LW prefix, unlike the others here.
inline constexpr char kChannelInfoName[] = "Channel Info 2";

// Each call goes through a fixed slot, so the order of the members is the binary contract. The
// offsets at the right are for 4-byte pointers and double on 64-bit: sameItemFlags is the 34th
// slot, at 33 * 4 = 132 or 33 * 8 = 264. The pointers name no calling convention, so 32-bit builds
// use the compiler's default for them.
struct LWItemInfo {
    // Starts a walk over one kind of item, which next continues until a null id. Bones are listed
    // per object, so bonesOf names the object when type is LWI_BONE.
    LWItemID (*first)(LWItemType type, LWItemID bonesOf);                                          // +0
    LWItemID (*next)(LWItemID item);                                                               // +4
    LWItemID (*firstChild)(LWItemID parent);                                                       // +8
    // The caller carries the position: pass the child from firstChild or from the previous call as
    // prev, and stop at a null id.
    LWItemID (*nextChild)(LWItemID parent, LWItemID prev);                                         // +12
    LWItemID (*parent)(LWItemID item);                                                             // +16
    LWItemID (*target)(LWItemID item);                                                             // +20
    LWItemID (*goal)(LWItemID item);                                                               // +24
    LWItemType (*type)(LWItemID item);                                                             // +28
    const char *(*name)(LWItemID item);                                                            // +32
    // As a parameter, out is really a double pointer, so the compiler does not check its length
    // and sizeof gives the pointer's size. The caller must supply room for three doubles; the same
    // holds for the other LWDVector parameters in these tables.
    void (*param)(LWItemID item, LWItemParam param, LWTime time, LWDVector out);                   // +36
    unsigned (*limits)(LWItemID item, LWItemParam param, LWDVector min, LWDVector max);            // +40
    const char *(*getTag)(LWItemID item, int tag);                                                 // +44
    void (*setTag)(LWItemID item, int tag, const char *text);                                      // +48
    LWChanGroupID (*chanGroup)(LWItemID item);                                                     // +52
    const char *(*server)(LWItemID item, const char *cls, int index);                              // +56
    unsigned (*serverFlags)(LWItemID item, const char *cls, int index);                            // +60
    // The array bound is not enforced here either: types must point to three ints.
    void (*controller)(LWItemID item, LWItemParam param, int types[3]);                            // +64
    unsigned (*flags)(LWItemID item);                                                              // +68
    LWTime (*lookAhead)(LWItemID item);                                                            // +72
    double (*goalStrength)(LWItemID item, LWTime time);                                            // +76
    void (*stiffness)(LWItemID item, LWItemParam param, LWDVector out);                            // +80
    unsigned (*axisLocks)(LWItemID item, LWItemParam param);                                       // +84
    unsigned (*maxLookSteps)(LWItemID item);                                                       // +88
    double (*reliableDistance)(LWItemID item);                                                     // +92
    unsigned (*goalObjective)(LWItemID item);                                                      // +96
    double (*ikfkBlending)(LWItemID item, LWTime time);                                            // +100
    unsigned (*ikInitialState)(LWItemID item);                                                     // +104
    LWFrame (*ikInitialStateFrame)(LWItemID item, LWTime time);                                    // +108
    // Gives four answers in one call: the returned word, and the three values written through
    // distanceType, min and max.
    unsigned (*ikSoft)(LWItemID item, LWTime time, unsigned *distanceType, double *min, double *max);  // +112
    LWItemID (*pole)(LWItemID item);                                                               // +116
    LWItemID (*sameItem)(LWItemID item, LWItemParam param);                                        // +120
    double (*sameItemBlend)(LWItemID item, LWItemParam param, LWTime time);                        // +124
    unsigned (*sameItemBlendMethod)(LWItemID item, LWItemParam param);                             // +128
    unsigned (*sameItemFlags)(LWItemID item, LWItemParam param);                                   // +132
};

// Has 33 slots of one pointer each, hence 132 bytes on 32-bit and 264 on 64-bit. Functions that
// take a time answer for that moment; those without one have no way to be asked about another
// frame.
struct LWObjectInfo {
    const char *(*filename)(LWItemID object);                                  // +0
    int (*numPoints)(LWItemID object);                                         // +4
    int (*numPolygons)(LWItemID object);                                       // +8
    unsigned (*shadowOpts)(LWItemID object);                                   // +12
    double (*dissolve)(LWItemID object, LWTime time);                          // +16
    LWMeshInfoID (*meshInfo)(LWItemID object, int frozen);                     // +20
    unsigned (*flags)(LWItemID object);                                        // +24
    double (*fog)(LWItemID object, LWTime time);                               // +28
    LWTextureID (*dispMap)(LWItemID object);                                   // +32
    LWTextureID (*clipMap)(LWItemID object);                                   // +36
    // Display and render levels come back together as ints, while metaballRes just below writes
    // doubles. Variables for one cannot be reused for the other.
    void (*patchLevel)(LWItemID object, int *display, int *render);            // +40
    void (*metaballRes)(LWItemID object, double *display, double *render);     // +44
    LWItemID (*boneSource)(LWItemID object);                                   // +48
    LWItemID (*morphTarget)(LWItemID object);                                  // +52
    double (*morphAmount)(LWItemID object, LWTime time);                       // +56
    unsigned (*edgeOpts)(LWItemID object);                                     // +60
    void (*edgeColor)(LWItemID object, LWTime time, LWDVector out);            // +64
    int (*subdivOrder)(LWItemID object);                                       // +68
    double (*polygonSize)(LWItemID object, LWTime time);                       // +72
    // Object first, light second. Both are void pointers, so swapped arguments compile without a
    // warning.
    int (*excluded)(LWItemID object, LWItemID light);                          // +76
    void (*matteColor)(LWItemID object, LWTime time, LWDVector out);           // +80
    double (*thickness)(LWItemID object, LWTime time, int type);               // +84
    double (*edgeZScale)(LWItemID object, LWTime time);                        // +88
    double (*shrinkEdgesNominalDistance)(LWItemID object, LWTime time);        // +92
    double (*maxDissolveDistance)(LWItemID object);                            // +96
    double (*bumpDistance)(LWItemID object);                                   // +100
    unsigned (*getGroupIndex)(LWItemID object);                                // +104
    int (*dispMapOrder)(LWItemID object);                                      // +108
    int (*bumpOrder)(LWItemID object);                                         // +112
    NodeEditorID (*getNodeEditor)(LWItemID object);                            // +116
    int (*nodeOrder)(LWItemID object);                                         // +120
    void (*bounds)(LWItemID object, LWDVector min, LWDVector max);             // +124
    double (*shadowoffsetdistance)(LWItemID object);                           // +128
};

// Has 15 slots, 60 bytes on 32-bit and 120 on 64-bit.
struct LWBoneInfo {
    unsigned (*flags)(LWItemID bone);                                                       // +0
    // Takes the same LWIP_ codes as LWItemInfo::param but no time, since the rest pose does not
    // move with the animation.
    void (*restParam)(LWItemID bone, LWItemParam param, LWDVector out);                     // +4
    double (*restLength)(LWItemID bone);                                                    // +8
    void (*limits)(LWItemID bone, double *inner, double *outer);                            // +12
    const char *(*weightMap)(LWItemID bone);                                                // +16
    double (*strength)(LWItemID bone);                                                      // +20
    int (*falloff)(LWItemID bone);                                                          // +24
    void (*jointComp)(LWItemID bone, double *self, double *parent);                         // +28
    void (*muscleFlex)(LWItemID bone, double *self, double *parent);                        // +32
    int (*type)(LWItemID bone);                                                             // +36
    double (*twist)(LWItemID bone);                                                         // +40
    // Works in floats, unlike the double vectors elsewhere in these tables. The caller supplies
    // nine floats for m and three each for pos and end; an LWDVector will not convert to these
    // parameters.
    int (*transform)(LWItemID bone, int which, int relativeTo, LWFMatrix3 m, LWFVector pos, LWFVector end);  // +44
    void (*muscleBulge)(LWItemID bone, double *self, double *parent);                       // +48
    void (*muscleBulgeMap)(LWItemID bone, LWTextureID *self, LWTextureID *parent);          // +52
    void (*displacementMap)(LWItemID bone, LWTextureID *self, LWTextureID *parent);         // +56
};

// Has 18 slots. The three ambient functions take no light because they answer for the whole scene;
// the others need a light's id.
struct LWLightInfo {
    void (*ambient)(LWTime time, LWDVector out);                                // +0
    int (*type)(LWItemID light);                                                // +4
    void (*color)(LWItemID light, LWTime time, LWDVector out);                  // +8
    int (*shadowType)(LWItemID light);                                          // +12
    void (*coneAngles)(LWItemID light, LWTime time, double *radius, double *edge);  // +16
    unsigned (*flags)(LWItemID light);                                          // +20
    double (*range)(LWItemID light, LWTime time);                               // +24
    int (*falloff)(LWItemID light);                                             // +28
    LWImageID (*projImage)(LWItemID light);                                     // +32
    int (*shadMapSize)(LWItemID light);                                         // +36
    double (*shadMapAngle)(LWItemID light, LWTime time);                        // +40
    double (*shadMapFuzz)(LWItemID light, LWTime time);                         // +44
    int (*quality)(LWItemID light, LWTime time);                                // +48
    void (*rawColor)(LWItemID light, LWTime time, LWDVector out);               // +52
    double (*intensity)(LWItemID light, LWTime time);                           // +56
    void (*shadowColor)(LWItemID light, LWTime time, LWDVector out);            // +60
    double (*ambientIntensity)(LWTime time);                                    // +64
    void (*ambientRaw)(LWTime time, LWDVector out);                             // +68
};

// The 4-byte count is followed by 4 bytes of padding so that offset lands on 8. With three doubles
// after that, the record is 8 + 3 * 8 = 32 bytes on both targets.
struct LWComponentTimingInfo {
    unsigned count;   // +0
    double offset;    // +8
    double duration;  // +16
    double stride;    // +24
};

// Five 32-byte records in a row, so part n starts at n * 32 and pixels at 4 * 32 = 128. The record
// holds no pointers, which is why its size of 160 is the same on both targets.
struct LWFrameTimingInfo {
    LWComponentTimingInfo frame, fields, steps, scanlines, pixels;  // +0, +32, +64, +96, +128
};

// Has 27 slots, 108 bytes on 32-bit and 216 on 64-bit. Several functions give results through
// pointers, and their widths differ from one to the next, so check each signature before choosing
// the variables.
struct LWCameraInfo {
    double (*zoomFactor)(LWItemID camera, LWTime time);                                 // +0
    double (*focalLength)(LWItemID camera, LWTime time);                                // +4
    double (*focalDistance)(LWItemID camera, LWTime time);                              // +8
    double (*fStop)(LWItemID camera, LWTime time);                                      // +12
    double (*blurLength)(LWItemID camera, LWTime time);                                 // +16
    void (*fovAngles)(LWItemID camera, LWTime time, double *h, double *v);              // +20
    unsigned (*flags)(LWItemID camera);                                                 // +24
    void (*resolution)(LWItemID camera, int *w, int *h);                                // +28
    double (*pixelAspect)(LWItemID camera, LWTime time);                                // +32
    double (*separation)(LWItemID camera, LWTime time);                                 // +36
    void (*regionLimits)(LWItemID camera, int *x0, int *y0, int *x1, int *y1);          // +40
    void (*maskLimits)(LWItemID camera, int *x0, int *y0, int *x1, int *y1);            // +44
    void (*maskColor)(LWItemID camera, LWDVector out);                                  // +48
    unsigned (*motionBlur)(LWItemID camera);                                            // +52
    unsigned (*fieldRendering)(LWItemID camera);                                        // +56
    // x and y are floats, though most other measured values in this table are doubles.
    int (*irisPos)(LWItemID camera, LWTime time, int pass, float *x, float *y);         // +60
    int (*usingGlobalResolution)(LWItemID camera);                                      // +64
    int (*usingGlobalBlur)(LWItemID camera);                                            // +68
    int (*usingGlobalMask)(LWItemID camera);                                            // +72
    unsigned (*motionBlurPasses)(LWItemID camera, LWTime time);                         // +76
    double (*shutterEfficiency)(LWItemID camera, LWTime time);                          // +80
    unsigned (*noiseSampler)(LWItemID camera);                                          // +84
    void (*filmSize)(LWItemID camera, double *w, double *h);                            // +88
    // The caller owns the record behind timing and must pass a whole LWFrameTimingInfo, since all
    // five parts belong to the answer.
    unsigned (*frameTiming)(LWItemID camera, LWFrame frame, LWFrameTimingInfo *timing);  // +92
    unsigned (*antiAliasing)(LWItemID camera, LWTime time);                             // +96
    double (*overSampling)(LWItemID camera, LWTime time);                               // +100
    void (*diaphragm)(LWItemID camera, LWTime time, int *sides, double *rotation);      // +104
};

// Version 7 ("LW Scene Info 7"); version 6 is the same record without its last two members.
struct LWSceneInfo {
    // The strings are pointers inside the snapshot, not text stored in it. Copying the struct
    // copies only the pointers, so copy the characters when a name must be kept.
    const char *name;
    const char *filename;
    int numPoints;
    int numPolygons;
    int renderType;
    int renderOpts;
    LWFrame frameStart;
    LWFrame frameEnd;
    LWFrame frameStep;
    // The seven ints before it end at 36 on 32-bit and 44 on 64-bit; the 8-byte boundary moves
    // this to 40 and 48. Packing the struct to 4 bytes would shift this and everything after it.
    double framesPerSecond;
    int frameWidth;
    int frameHeight;
    double pixelAspect;
    int minSamplesPerPixel;
    int maxSamplesPerPixel;
    int limitedRegion[4];
    int recursionDepth;
    // The only function in this record. It takes a time because the rendering camera can change
    // during the scene, so ask for the moment in question. It sits at 92 on 32-bit, but four bytes
    // of padding move it from 100 to 104 on 64-bit.
    LWItemID (*renderCamera)(LWTime time);
    int numThreads;
    const char *animFilename;
    const char *RGBPrefix;
    const char *alphaPrefix;
    int antialiasing;
    int enhancedAA;
    int adaptiveSampling;
    // A float among doubles. It fills 124 to 128 on 32-bit; widening it to double would push every
    // later member out of place.
    float adaptiveThreshold;
    int filter;
    int dblSidedAreaLights;
    // Part of the snapshot, so a stored copy does not change when loading begins or ends. Ask for
    // the record again to see the present state.
    int loadInProgress;
    int radiosityType;
    int radiosityIndirectBounceCount;
    int radiosityRaysPerEvaluation1;
    int radiosityRaysPerEvaluation2;
    // On 32-bit the int before it ends at 156, and four bytes of padding bring this to 160.
    double radiosityIntensity;
    double radiosityAngularTolerance;
    double radiosityMinimumPixelSpacing;
    double radiosityMaximumPixelSpacing;
    double radiosityMultiplier;
    const char *radiosityFileName;
    double causticsIntensity;
    int causticsAccuracy;
    int causticsSoftness;
    int radiosityFlags;
    double dynamicsRangeMin;
    double dynamicsRangeMax;
    double saturation;
    int pixelFilterForceMT;
    int has_multithreaded_filters;
    int useZminmax;
    double zmin;
    double zmax;
    int rendermode;
    int calculateallnormals;
    // Starts exactly at kSceneInfo6Size. When the host answered the version 6 name, reading this
    // or the next member goes past the end of its record.
    int enableLenseFlares;       // version 7
    double lenseFlareIntensity;  // version 7
};

// The frame ends at byte 12, and the double's alignment rounds the record up to 16. Both members
// date from the call, so ask again after the time has moved.
struct LWTimeInfo {
    LWTime time;
    LWFrame frame;
};

// Mixes values frozen at the call with functions that can be called later. The selection and
// current time need a new request to be up to date.
struct LWInterfaceInfo {
    LWTime curTime;
    // There is no count: three selected items take four entries, and a walk must stop at the null.
    // The const keeps clients from writing to the list.
    const LWItemID *selItems;  // ends with a null entry
    unsigned (*itemFlags)(LWItemID item);
    LWFrame previewStart;
    LWFrame previewEnd;
    LWFrame previewStep;
    int dynaUpdate;
    void (*schemaPos)(LWItemID item, double *x, double *y);
    int (*itemVis)(LWItemID item);
    unsigned displayFlags;
    unsigned generalFlags;
    int boxThreshold;
    int (*itemColor)(LWItemID item);
    void (*setItemColorIndex)(LWItemID item, int color);
    // Takes three doubles, while the two colour functions below use floats: three for
    // defaultItemTypeColor and four for itemColorRgba.
    void (*setItemColorCustom)(LWItemID item, double *rgb);
    int alertLevel;
    int autoKeyCreate;
    // The set argument chooses the direction, so rgb is either read or written. Supply three
    // floats in both cases.
    void (*defaultItemTypeColor)(LWItemType type, float *rgb, int set);
    void (*itemColorRgba)(LWItemID item, unsigned state, float rgba[4]);
    float (*itemIconScale)(LWItemID item);
};

using LWChanEventFunc = int (*)(void *data, LWChannelID channel, int event, void *eventData);

// Channels hang in a tree of groups. LWItemInfo::chanGroup gives an item's group; from there
// nextGroup visits its subgroups and nextChannel its channels, while groupParent and channelParent
// lead back up.
struct LWChannelInfo {
    // Pass a null prev for the first subgroup and the last answer for the next one; null ends the
    // walk. A null parent starts at the top of the tree. nextChannel uses prev in the same way.
    LWChanGroupID (*nextGroup)(LWChanGroupID parent, LWChanGroupID prev);                     // +0
    LWChannelID (*nextChannel)(LWChanGroupID group, LWChannelID prev);                        // +4
    const char *(*groupName)(LWChanGroupID group);                                            // +8
    const char *(*channelName)(LWChannelID channel);                                          // +12
    LWChanGroupID (*groupParent)(LWChanGroupID group);                                        // +16
    LWChanGroupID (*channelParent)(LWChannelID channel);                                      // +20
    int (*channelType)(LWChannelID channel);                                                  // +24
    double (*channelEvaluate)(LWChannelID channel, LWTime time);                              // +28
    LWEnvelopeID (*channelEnvelope)(LWChannelID channel);                                     // +32
    // The data pointer comes back as the callback's first argument, so whatever it points to must
    // live as long as the callback can still be called.
    int (*setChannelEvent)(LWChannelID channel, LWChanEventFunc callback, void *data);        // +36
    const char *(*server)(LWChannelID channel, const char *cls, int index);                   // +40
    unsigned (*serverFlags)(LWChannelID channel, const char *cls, int index);                 // +44
    LWInstance (*serverInstance)(LWChannelID channel, const char *cls, int index);            // +48
    int (*serverApply)(LWChannelID channel, const char *cls, const char *name, int flags);    // +52
    // The instance, as serverInstance answers it, tells apart two servers of the same class and
    // name on one channel.
    void (*serverRemove)(LWChannelID channel, const char *cls, const char *name, LWInstance instance);  // +56
};

// The size of a version 6 Scene Info record: the version 7 one stops after calculateallnormals.
inline constexpr std::size_t kSceneInfo6Size = sizeof(void *) == 4 ? 296 : 328;

#if defined(_WIN32) && !defined(_WIN64)
// Size and last offset together catch a slot that was added, dropped or given another width. They
// do not catch two swapped pointers, which leave both numbers unchanged, so compare the order by
// eye when editing a table.
static_assert(sizeof(LWItemInfo) == 136 && offsetof(LWItemInfo, sameItemFlags) == 132);
static_assert(sizeof(LWObjectInfo) == 132 && offsetof(LWObjectInfo, shadowoffsetdistance) == 128);
static_assert(sizeof(LWBoneInfo) == 60 && offsetof(LWBoneInfo, displacementMap) == 56);
static_assert(sizeof(LWLightInfo) == 72 && offsetof(LWLightInfo, ambientRaw) == 68);
static_assert(sizeof(LWCameraInfo) == 108 && offsetof(LWCameraInfo, diaphragm) == 104);
// Fails if the build packs structs to 4 bytes, where offset would fall at 4 instead of 8.
static_assert(sizeof(LWComponentTimingInfo) == 32 && offsetof(LWComponentTimingInfo, offset) == 8);
static_assert(sizeof(LWFrameTimingInfo) == 160 && offsetof(LWFrameTimingInfo, pixels) == 128);
// The gap between 32 and 40 is one 4-byte int and 4 bytes of padding. The checks that follow pin
// the members around each such gap, where a changed type would first show.
static_assert(offsetof(LWSceneInfo, frameStep) == 32 && offsetof(LWSceneInfo, framesPerSecond) == 40);
static_assert(offsetof(LWSceneInfo, frameWidth) == 48 && offsetof(LWSceneInfo, pixelAspect) == 56);
static_assert(offsetof(LWSceneInfo, limitedRegion) == 72 && offsetof(LWSceneInfo, renderCamera) == 92);
static_assert(offsetof(LWSceneInfo, alphaPrefix) == 108 && offsetof(LWSceneInfo, adaptiveThreshold) == 124);
static_assert(offsetof(LWSceneInfo, radiosityRaysPerEvaluation2) == 152);
static_assert(offsetof(LWSceneInfo, radiosityIntensity) == 160 && offsetof(LWSceneInfo, radiosityFileName) == 200);
static_assert(offsetof(LWSceneInfo, causticsIntensity) == 208 && offsetof(LWSceneInfo, radiosityFlags) == 224);
static_assert(offsetof(LWSceneInfo, dynamicsRangeMin) == 232 && offsetof(LWSceneInfo, saturation) == 248);
static_assert(offsetof(LWSceneInfo, useZminmax) == 264 && offsetof(LWSceneInfo, zmin) == 272);
static_assert(offsetof(LWSceneInfo, rendermode) == 288 && offsetof(LWSceneInfo, calculateallnormals) == 292);
// Ties the hand-written constant to the struct, so a member inserted before the version 7 pair
// cannot leave the two in disagreement.
static_assert(offsetof(LWSceneInfo, enableLenseFlares) == kSceneInfo6Size);
static_assert(offsetof(LWSceneInfo, lenseFlareIntensity) == 304 && sizeof(LWSceneInfo) == 312);
static_assert(sizeof(LWTimeInfo) == 16 && offsetof(LWTimeInfo, frame) == 8);
static_assert(offsetof(LWInterfaceInfo, selItems) == 8 && offsetof(LWInterfaceInfo, previewStart) == 16);
static_assert(offsetof(LWInterfaceInfo, schemaPos) == 32 && offsetof(LWInterfaceInfo, itemColor) == 52);
static_assert(offsetof(LWInterfaceInfo, alertLevel) == 64 && offsetof(LWInterfaceInfo, itemIconScale) == 80);
// The last pointer ends at 84, and curTime's 8-byte alignment rounds the size up to 88.
static_assert(sizeof(LWInterfaceInfo) == 88);
static_assert(sizeof(LWChannelInfo) == 60 && offsetof(LWChannelInfo, serverRemove) == 56);
#elif defined(_WIN64)
// The tables hold nothing but pointers, so each size is twice its 32-bit figure: 34 slots give 272
// where they gave 136.
static_assert(sizeof(LWItemInfo) == 272 && sizeof(LWObjectInfo) == 264 && sizeof(LWBoneInfo) == 120);
static_assert(sizeof(LWLightInfo) == 144 && sizeof(LWCameraInfo) == 216 && sizeof(LWChannelInfo) == 120);
// The records that mix pointers, ints and doubles do not simply double: framesPerSecond moves from
// 40 to 48, renderCamera from 92 to 104.
static_assert(offsetof(LWSceneInfo, framesPerSecond) == 48 && offsetof(LWSceneInfo, renderCamera) == 104);
// 328 plus a 4-byte int and 4 bytes of padding puts the last double at 336, and its 8 bytes end
// the record at 344.
static_assert(offsetof(LWSceneInfo, enableLenseFlares) == kSceneInfo6Size && sizeof(LWSceneInfo) == 344);
static_assert(sizeof(LWTimeInfo) == 16 && sizeof(LWInterfaceInfo) == 128);
#endif
