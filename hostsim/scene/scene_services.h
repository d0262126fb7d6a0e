// The host's scene services answered from a Scene (scene.h): Item, Object, Bone, Light,
// Camera and Channel Info as function tables, Scene, Interface and Time Info as records
// refilled at every request. Every call of a table is logged with its answer
// ("itemName(object 2) -> \"Cup\""); item ids are logged by kind and number in the
// scene's order ("camera 1", "light 1", "object 1"), channel groups as "group n" and
// channels as "channel n".
//
// What the scene does not say, the services answer with the host's neutral values: no
// targets, goals, poles, tags or plug-in servers; no bones (the bone table answers 0);
// objects without mesh access (meshInfo null), textures, morphs or dissolve; lights
// without shadows or falloff; cameras without blur, masks, regions, stereo or depth of
// field. Each item has one channel group, named after the item, with the channels
// Position.X/Y/Z, Rotation.H/P/B and Scale.X/Y/Z, which evaluate to the item's motion.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene_info.h"
#include "hostsim/own/own_control.h"
#include "hostsim/scene/scene.h"

namespace hostsim {

class SimHost;

class SceneServices {
public:
    SceneServices(SimHost &host, Scene scene);
    ~SceneServices();
    SceneServices(const SceneServices &) = delete;
    SceneServices &operator=(const SceneServices &) = delete;

    const Scene &scene() const { return scene_; }
    // What the global function answers for name, or null when it is not a scene service.
    void *service(const std::string &name);

    // The ids the services hand out.
    LWItemID itemId(int index) { return &scene_.items[static_cast<size_t>(index)]; }
    LWChanGroupID groupOf(int index) { return &groups_[static_cast<size_t>(index)]; }
    int channelCount() const { return static_cast<int>(channels_.size()); }
    LWChannelID channelId(int index) { return &channels_[static_cast<size_t>(index)]; }

    // What the scene kinds of the host's own controls list: the items of an LWI_* type
    // (LWI_ANY: every item, LWI_IMAGE: none) and every channel ("Cup.Position.X").
    std::vector<SceneEntry> items(int type);
    std::vector<SceneEntry> channels();

    // ---- What the tables call ----------------------------------------------------------
    int itemIndex(LWItemID id, const char *op);  // -1, with a misuse, for an id not of the scene
    LWItemID first(int type, LWItemID bonesOf);
    LWItemID next(LWItemID id);
    LWItemID firstChild(LWItemID parent);
    LWItemID nextChild(LWItemID parent, LWItemID previous);
    LWItemID parent(LWItemID id);
    void param(LWItemID id, int param, Vector3 &out);
    LWItemID renderCamera();
    const char *itemName(LWItemID id);
    int itemType(LWItemID id);
    LWChanGroupID chanGroup(LWItemID id);

    LWChanGroupID nextGroup(LWChanGroupID parent, LWChanGroupID previous);
    LWChannelID nextChannel(LWChanGroupID group, LWChannelID previous);
    const char *groupName(LWChanGroupID group);
    const char *channelName(LWChannelID channel);
    LWChanGroupID channelParent(LWChannelID channel);
    int channelType(LWChannelID channel);
    double channelValue(LWChannelID channel);

    const SceneItem *item(LWItemID id, const char *op);  // null, with a misuse, for a stranger
    double currentTime() const { return scene_.currentFrame / scene_.framesPerSecond; }

private:
    struct Group {
        int item;
        std::string name;
    };
    struct Channel {
        int group;
        int slot;  // 0-8: Position.X to Scale.Z
    };
    int groupIndex(LWChanGroupID id, const char *op);
    int channelIndex(LWChannelID id, const char *op);

    SimHost &host_;
    Scene scene_;
    std::vector<Group> groups_;
    std::vector<Channel> channels_;
    std::vector<LWItemID> selection_;  // ends with null
    LWSceneInfo sceneInfo_{};
    LWInterfaceInfo interfaceInfo_{};
    LWTimeInfo timeInfo_{};
};

}  // namespace hostsim
