// The scene-walk plug-in: one "LayoutGeneric" command, "VeskExample_SceneWalk", written
// against the host's conventions alone (it does not use the module). It
//   1. asks for the host's scene services and gives up, naming them, if one is missing;
//   2. walks the objects, lights and cameras, their parents, motion and channels, and
//      reads the scene, the interface's time and selection, and the time;
//   3. says what it found, a line per fact, in the host's info messages;
//   4. shows a window with the scene's name and selection and the host's own lists of
//      its objects, lights and channels until the user closes it;
//   5. then opens a load requester, a save requester and the colour picker, runs two
//      commands, and says what they answered.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/generic_server.h"
#include "host/host_dialogs.h"
#include "host/panel_services.h"
#include "host/scene_info.h"

namespace {

// One size for all the requester buffers: askUser passes this single number along with several of
// them.
constexpr int kPathSize = 260;

// What the host offers, gathered once per command by obtain and then passed around read-only. The
// tables stay the host's: they are asked for with GFUSE_TRANSIENT and nothing here releases them.
struct Services {
    GlobalFunc global;
    LWMessageFuncs *messages;
    LWPanelFuncs *panels;
    LWItemInfo *items;
    LWObjectInfo *objects;
    LWLightInfo *lights;
    LWCameraInfo *cameras;
    LWBoneInfo *bones;
    LWChannelInfo *channels;
    LWSceneInfo *scene;
    LWInterfaceInfo *interfaceInfo;
    LWTimeInfo *time;
    LWFileReqFunc fileRequest;
    LWFileActivateFunc fileRequest2;
    LWColorActivateFunc colorPicker;
    LWDirInfoFunc directory;
    LWFileTypeFunc pattern;
    unsigned systemId, productInfo, localeInfo;
};

// Fixed-point text: every platform's printf writes it the same way.
void say(const Services &s, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Formats into a fixed buffer, so text beyond 511 characters is cut off. It uses messages without
// a test, which holds because activate stops before the first call when that service is missing.
void say(const Services &s, const char *format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    s.messages->info(line, nullptr);
}

// Fetches one service and, if the host has none, adds its name to missing. missing must be a
// buffer of 512 bytes that already holds a string. The first absent name goes in bare and later
// ones after a comma, as in "A, B".
template <class T> T *table(GlobalFunc global, const char *name, char *missing) {
    void *answer = global(name, GFUSE_TRANSIENT);
    if (!answer) {
        std::strncat(missing, missing[0] ? ", " : "", 511 - std::strlen(missing));
        // strncat takes the number of characters to append, not the buffer's size, so the room
        // left is measured again after the separator.
        std::strncat(missing, name, 511 - std::strlen(missing));
    }
    return static_cast<T *>(answer);
}

// For these services the answer is itself a number in the shape of a pointer. It goes through an
// integer of pointer width before being narrowed to unsigned.
unsigned number(GlobalFunc global, const char *name) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(global(name, GFUSE_TRANSIENT)));
}

// Empty when every service answered; else the names of those that did not.
void obtain(GlobalFunc global, Services &s, char *missing) {
    // Has to come before the first table call, which measures and extends this string.
    missing[0] = '\0';
    s.global = global;
    s.messages = table<LWMessageFuncs>(global, kMessageServiceName, missing);
    s.panels = table<LWPanelFuncs>(global, kPanelServiceName, missing);
    s.items = table<LWItemInfo>(global, kItemInfoName, missing);
    s.objects = table<LWObjectInfo>(global, kObjectInfoName, missing);
    s.lights = table<LWLightInfo>(global, kLightInfoName, missing);
    s.cameras = table<LWCameraInfo>(global, kCameraInfoName, missing);
    s.bones = table<LWBoneInfo>(global, kBoneInfoName, missing);
    s.channels = table<LWChannelInfo>(global, kChannelInfoName, missing);
    s.scene = table<LWSceneInfo>(global, kSceneInfoName, missing);
    s.interfaceInfo = table<LWInterfaceInfo>(global, kInterfaceInfoName, missing);
    s.time = table<LWTimeInfo>(global, kTimeInfoName, missing);
    // Here the answer is the function itself, not a table of functions, so it is fetched as a
    // plain pointer and then cast.
    s.fileRequest = reinterpret_cast<LWFileReqFunc>(table<void>(global, kFileRequestName, missing));
    s.fileRequest2 = reinterpret_cast<LWFileActivateFunc>(table<void>(global, kFileRequest2Name, missing));
    s.colorPicker = reinterpret_cast<LWColorActivateFunc>(table<void>(global, kColorPickerName, missing));
    s.directory = reinterpret_cast<LWDirInfoFunc>(table<void>(global, kDirectoryInfoName, missing));
    s.pattern = reinterpret_cast<LWFileTypeFunc>(table<void>(global, kFileTypePatternName, missing));
    // The three numbers add nothing to missing: a zero is taken as a value like the others.
    s.systemId = number(global, kSystemIdName);
    s.productInfo = number(global, kProductInfoName);
    s.localeInfo = number(global, kLocaleInfoName);
}

// Lets a top-level item's missing parent or an absent rendering camera print as "(none)" without
// asking the host for the name of a null item.
const char *nameOf(const Services &s, LWItemID id) { return id ? s.items->name(id) : "(none)"; }

// Every host call in a statement of its own: the order of a call's arguments is the
// compiler's, and the host's log keeps the order of the calls.
void sayItem(const Services &s, LWItemID id) {
    double position[3], world[3], rotation[3], scale[3];
    // Read once, so the position, rotation, scale and channels of an item all belong to the same
    // moment.
    const LWTime now = s.interfaceInfo->curTime;
    const char *name = s.items->name(id);
    const int type = s.items->type(id);
    const char *parent = nameOf(s, s.items->parent(id));
    s.items->param(id, LWIP_POSITION, now, position);
    s.items->param(id, LWIP_W_POSITION, now, world);
    s.items->param(id, LWIP_ROTATION, now, rotation);
    s.items->param(id, LWIP_SCALING, now, scale);
    say(s, "%s (type %d, parent %s): at %.3f %.3f %.3f, world %.3f %.3f %.3f, turned %.3f %.3f %.3f, scaled %.3f %.3f %.3f",
        name, type, parent, position[0], position[1], position[2], world[0], world[1], world[2], rotation[0],
        rotation[1], rotation[2], scale[0], scale[1], scale[2]);
    // Lists direct children only; a child's own children appear when the walk reaches that child.
    for (LWItemID child = s.items->firstChild(id); child; child = s.items->nextChild(id, child))
        say(s, "  child %s", s.items->name(child));
    LWChanGroupID group = s.items->chanGroup(id);
    char channels[512] = "";
    // A null channel asks for the first of the group, and each channel found then leads to the
    // next until null comes back.
    for (LWChannelID c = s.channels->nextChannel(group, nullptr); c; c = s.channels->nextChannel(group, c)) {
        const char *channel = s.channels->channelName(c);
        const double value = s.channels->channelEvaluate(c, now);
        char one[64];
        // The separator depends on text being there already, so two channels read "X 1.000, Y
        // 2.000". An entry is cut at 63 characters.
        std::snprintf(one, sizeof one, "%s%s %.3f", channels[0] ? ", " : "", channel, value);
        // The limit is the room left, less one byte for the terminator: a long channel list is cut
        // short, not written past the end.
        std::strncat(channels, one, sizeof channels - 1 - std::strlen(channels));
    }
    say(s, "  channels of %s: %s", s.channels->groupName(group), channels);
}

void walkScene(const Services &s) {
    const LWSceneInfo &scene = *s.scene;
    say(s, "Scene \"%s\" (%s): frames %d to %d step %d at %.3f fps, %d x %d (aspect %.3f), %d points, %d polygons",
        scene.name, scene.filename, scene.frameStart, scene.frameEnd, scene.frameStep, scene.framesPerSecond,
        scene.frameWidth, scene.frameHeight, scene.pixelAspect, scene.numPoints, scene.numPolygons);
    say(s, "Rendering camera: %s", nameOf(s, scene.renderCamera(s.interfaceInfo->curTime)));
    // first starts the chain for one item type and next follows it to null. Lights and cameras are
    // walked the same way, each with the common facts from sayItem before its own.
    for (LWItemID o = s.items->first(LWI_OBJECT, nullptr); o; o = s.items->next(o)) {
        sayItem(s, o);
        const char *file = s.objects->filename(o);
        const int points = s.objects->numPoints(o);
        const int polygons = s.objects->numPolygons(o);
        say(s, "  file %s, %d points, %d polygons", file, points, polygons);
    }
    for (LWItemID l = s.items->first(LWI_LIGHT, nullptr); l; l = s.items->next(l)) {
        sayItem(s, l);
        double color[3];
        // Colour and intensity are read at time 0, whereas sayItem reads the placement at the
        // interface's current time.
        s.lights->color(l, 0, color);
        const int type = s.lights->type(l);
        const double intensity = s.lights->intensity(l, 0);
        say(s, "  light type %d, intensity %.3f, colour %.3f %.3f %.3f", type, intensity, color[0], color[1], color[2]);
    }
    for (LWItemID c = s.items->first(LWI_CAMERA, nullptr); c; c = s.items->next(c)) {
        sayItem(s, c);
        // The results start at zero, so the line below prints defined values whatever the calls
        // fill in.
        int w = 0, h = 0;
        double fovH = 0, fovV = 0;
        s.cameras->resolution(c, &w, &h);
        s.cameras->fovAngles(c, 0, &fovH, &fovV);
        const double zoom = s.cameras->zoomFactor(c, 0);
        const double focal = s.cameras->focalLength(c, 0);
        say(s, "  zoom %.3f, focal length %.3f mm, %d x %d, field of view %.3f x %.3f", zoom, focal, w, h, fovH, fovV);
    }
    say(s, "Bones of the first object: %s", s.items->first(LWI_BONE, s.items->first(LWI_OBJECT, nullptr)) ? "some" : "none");
    // The selection is an array ended by a null item, so an empty selection prints no line.
    for (const LWItemID *sel = s.interfaceInfo->selItems; *sel; ++sel) {
        const char *name = s.items->name(*sel);
        say(s, "Selected: %s (flags %u)", name, s.interfaceInfo->itemFlags(*sel));
    }
    say(s, "Interface time %.3f, preview %d to %d; time info %.3f at frame %d", s.interfaceInfo->curTime,
        s.interfaceInfo->previewStart, s.interfaceInfo->previewEnd, s.time->time, s.time->frame);
    // Asked for in its own statement, so this call is logged before the pattern call among the
    // arguments below.
    const char *images = s.directory("Images");
    say(s, "System 0x%08X, product 0x%08X, locale 0x%04X, images in %s (%s)", s.systemId, s.productInfo,
        s.localeInfo, images, s.pattern("Images"));
}

void showWindow(const Services &s) {
    LWPanelID panel = s.panels->create("Scene Walk", s.panels);
    // Without a panel only the window is skipped; activate still goes on to askUser.
    if (!panel) return;
    char title[128], selection[256] = "Selected:";
    std::snprintf(title, sizeof title, "Scene: %s", s.scene->name);
    for (const LWItemID *sel = s.interfaceInfo->selItems; *sel; ++sel) {
        // Each name is added with a space before it, and both appends stop at the buffer's 255
        // characters.
        std::strncat(selection, " ", sizeof selection - 1 - std::strlen(selection));
        std::strncat(selection, s.items->name(*sel), sizeof selection - 1 - std::strlen(selection));
    }
    // The null pointer ends the list. The array and both texts are locals that the control is
    // given by address, so the panel is destroyed before this function returns.
    const char *lines[] = {title, selection, nullptr};
    LWPanControlDesc desc{};
    desc.text.type = LWT_TEXT;
    desc.text.text = lines;
    s.panels->addControl(panel, "TextControl", &desc, "");
    // The host's own lists of the scene: they walk it through the global function.
    LWPanControlDesc items{};
    items.item = {LWT_LWITEM, s.global, LWI_OBJECT, nullptr, nullptr, 160};
    s.panels->addControl(panel, "LWListControl", &items, "Objects");
    // Only the item type changes; the global function and the width of 160 carry over from the
    // object list.
    items.item.itemType = LWI_LIGHT;
    s.panels->addControl(panel, "LWPickListControl", &items, "Light");
    LWPanControlDesc area{};
    area.area = {LWT_AREA, 160, 60};
    s.panels->addControl(panel, "ChannelControl", &area, "Channel");
    // The panel opens without blocking, so this loop keeps it alive. handle does the work, the
    // body stays empty, and a negative answer ends the loop.
    if (s.panels->open(panel, PANF_NOBUTT))
        while (s.panels->handle(panel, 0) >= 0) {
        }
    s.panels->destroy(panel);
}

void askUser(const Services &s, LWLayoutGeneric *local) {
    char name[kPathSize] = "<Kitchen.lws", path[kPathSize] = "Scenes", full[kPathSize] = "";
    // The buffers go both ways: they carry the suggestions in, and the line below prints what the
    // requester left in them.
    int chosen = s.fileRequest("Load Scene", name, path, full, kPathSize);
    say(s, "Load requester: %d, name %s, folder %s, file %s", chosen, name, path, full);

    char base[kPathSize] = "Kitchen.lws";
    // The load requester may have changed the folder, so it is set again before the save requester
    // starts from it.
    std::strcpy(path, "Scenes");
    LWFileReqLocal request{FREQ_SAVE, 0, "Save Scene", "Scenes", path, base, full, kPathSize, nullptr};
    // Two answers come back: the call's own code, and the result field that the requester writes
    // into the structure. The colour picker below works the same way.
    int code = s.fileRequest2(LWFILEREQ_VERSION, &request);
    say(s, "Save requester: code %d, result %d", code, request.result);

    // The colour starts as white, 1 in each component, and is read back from the same fields.
    LWColorPickLocal colour{0, "Light Colour", 1, 1, 1, nullptr, nullptr};
    code = s.colorPicker(LWCOLORPICK_VERSION, &colour);
    say(s, "Colour picker: code %d, result %d, colour %.3f %.3f %.3f", code, colour.result, colour.red, colour.green,
        colour.blue);

    // The command is tried two ways: by the number that lookup gives for its name, with no
    // arguments, and as a line of text that includes the argument "Walker".
    const int command = local->lookup(local->data, "AddNull");
    const int executed = local->execute(local->data, command, 0, nullptr, nullptr);
    const int evaluated = local->evaluate(local->data, "AddNull Walker");
    say(s, "AddNull is command %d; execute answered %d, evaluate answered %d", command, executed, evaluated);
}

int activate(int version, GlobalFunc global, void *local, void *) {
    // Checked first, before any service is asked for and before local is treated as an
    // LWLayoutGeneric.
    if (version != kLayoutGenericVersion) return AFUNC_BADVERSION;
    Services s{};
    // The size matches the 511 characters plus terminator that table counts on.
    char missing[512];
    obtain(global, s, missing);
    if (missing[0]) {
        // The message service may itself be among the missing ones; then the return code alone
        // tells of the failure.
        if (s.messages) s.messages->error("Scene Walk needs services the host does not offer:", missing);
        return AFUNC_BADGLOBAL;
    }
    walkScene(s);
    showWindow(s);
    // The cast fits the LayoutGeneric class under which the table below registers this function.
    askUser(s, static_cast<LWLayoutGeneric *>(local));
    return AFUNC_OK;
}

// The record of null pointers ends the table.
const ServerRecord servers[] = {
    {LAYOUT_GENERIC_CLASS, "VeskExample_SceneWalk", activate, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

// Answers a nonzero value. The variable is static so that its address stays valid after the
// return; its content is not used.
void *startup() {
    static int data;
    return &data;
}

// startup allocates nothing, so there is nothing to free.
void shutdown(void *) {}

}  // namespace

extern "C" {
// C linkage keeps the exported name exactly as written, without C++ name mangling.
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, servers,
};
}
