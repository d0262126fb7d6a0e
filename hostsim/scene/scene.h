// The scene the simulated host answers its scene services from (scene_services.cpp): items
// with their kind, name, parent and motion, the frame range and the current frame, the
// selection, and the few figures the object, light and camera records carry.
//
// A scene file is plain text, one statement per line ('#' starts a comment):
//
//     name "Shot 12"                      the scene's name (default: the file's stem)
//     frames 0 60 1                       render and preview range: first, last, step
//     fps 30                              frames per second
//     frame 12                            the current frame
//     output 640 480 1.0                  frame width, height, pixel aspect
//     camera "Camera" position 0 1 -5 zoom 3.2
//     light "Key" type spot color 1 0.9 0.8 intensity 0.8 rotation 30 20 0
//     object "Table" file "Objects/table.lwo" points 120 polygons 96
//     object "Cup" parent "Table" position 0 0.8 0 scale 0.5 0.5 0.5
//     select "Cup" "Key"                  the selection, in order
//
// Every item takes position (x y z), rotation (heading pitch bank, in degrees; the
// services answer radians) and scale; a parent is named before its children. Objects take
// file, points, polygons; lights type (distant, point, spot, linear, area), color,
// intensity; cameras zoom. Item names are unique within their kind.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace hostsim {

using Vector3 = std::array<double, 3>;

enum class ItemKind { Object, Light, Camera };

struct SceneItem {
    ItemKind kind = ItemKind::Object;
    std::string name;
    int parent = -1;  // index in Scene::items, -1 for an item at the top
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // heading, pitch, bank in radians
    Vector3 scale{1, 1, 1};
    // Objects.
    std::string file;
    int points = 0, polygons = 0;
    // Lights: an LWLIGHT_* code.
    int lightType = 0;
    Vector3 color{1, 1, 1};
    double intensity = 1.0;
    // Cameras.
    double zoom = 3.2;
};

struct Scene {
    std::string name = "Untitled";
    std::string filename;  // "" when the scene was not read from a file
    int frameStart = 0, frameEnd = 60, frameStep = 1;
    double framesPerSecond = 30;
    int currentFrame = 0;
    int frameWidth = 640, frameHeight = 480;
    double pixelAspect = 1.0;
    std::vector<SceneItem> items;  // in the order the lists walk them
    std::vector<int> selection;    // indices in items

    int find(ItemKind kind, const std::string &name) const;  // -1 when there is none
};

// A camera, a distant light and two objects, the second a child of the first.
Scene defaultScene();

// On failure answer false with error "file:line: what is wrong".
bool parseScene(const std::string &text, const std::string &file, Scene &scene, std::string &error);
bool loadScene(const std::string &file, Scene &scene, std::string &error);

// An item's frame: its axes (RIGHT, UP, FORWARD, scale included) and its position, in
// world coordinates, through its parents.
struct ItemFrame {
    std::array<Vector3, 3> axes;
    Vector3 origin;
};
ItemFrame worldFrame(const Scene &scene, int item);
// The world's axes in item coordinates (the inverse of the frame's axes).
std::array<Vector3, 3> worldAxesInItem(const ItemFrame &frame);

}  // namespace hostsim
