// Scene files: what each statement sets, and every error named with the file and line.
#include <gtest/gtest.h>

#include <cmath>

#include "host/scene_info.h"
#include "hostsim/scene/scene.h"

namespace {

using hostsim::ItemKind;
using hostsim::Scene;

TEST(SceneFile, EveryStatementSetsWhatItNames) {
    Scene s;
    std::string error;
    ASSERT_TRUE(hostsim::parseScene("# a shot\n"
                                    "name \"Shot 12\"\n"
                                    "frames 10 90 2   # render range\n"
                                    "fps 25\n"
                                    "frame 20\n"
                                    "output 720 576 1.07\n"
                                    "camera \"Cam\" position 1 2 3 rotation 90 0 0 zoom 2\n"
                                    "light \"Key\" type spot color 1 0.5 0 intensity 0.8\n"
                                    "object \"Table\" file \"Objects/t.lwo\" points 8 polygons 6\n"
                                    "object \"Cup\" parent \"Table\" scale 2 2 2\n"
                                    "select \"Cup\" \"Cam\"\n",
                                    "shot.scene", s, error))
        << error;
    EXPECT_EQ(s.name, "Shot 12");
    EXPECT_EQ(s.filename, "shot.scene");
    EXPECT_EQ((std::vector<int>{s.frameStart, s.frameEnd, s.frameStep, s.currentFrame}), (std::vector<int>{10, 90, 2, 20}));
    EXPECT_EQ(s.framesPerSecond, 25);
    EXPECT_EQ((std::vector<double>{double(s.frameWidth), double(s.frameHeight), s.pixelAspect}),
              (std::vector<double>{720, 576, 1.07}));
    ASSERT_EQ(s.items.size(), 4u);
    EXPECT_EQ(s.items[0].kind, ItemKind::Camera);
    EXPECT_EQ(s.items[0].position, (hostsim::Vector3{1, 2, 3}));
    EXPECT_DOUBLE_EQ(s.items[0].rotation[0], std::acos(-1.0) / 2);  // degrees in the file, radians inside
    EXPECT_EQ(s.items[0].zoom, 2);
    EXPECT_EQ(s.items[1].lightType, LWLIGHT_SPOT);
    EXPECT_EQ(s.items[1].color, (hostsim::Vector3{1, 0.5, 0}));
    EXPECT_EQ(s.items[1].intensity, 0.8);
    EXPECT_EQ(s.items[2].file, "Objects/t.lwo");
    EXPECT_EQ(s.items[2].points + s.items[2].polygons, 14);
    EXPECT_EQ(s.items[3].parent, 2);
    EXPECT_EQ(s.items[3].file, "Objects/Cup.lwo");  // named after the object when not given
    EXPECT_EQ(s.items[3].scale, (hostsim::Vector3{2, 2, 2}));
    EXPECT_EQ(s.selection, (std::vector<int>{3, 0}));
}

TEST(SceneFile, WithoutANameTheSceneIsNamedAfterItsFile) {
    Scene s;
    std::string error;
    ASSERT_TRUE(hostsim::parseScene("", "scenes/kitchen.scene", s, error)) << error;
    EXPECT_EQ(s.name, "kitchen");
    EXPECT_TRUE(s.items.empty());
}

struct BadScene {
    const char *text;
    const char *error;
};

class SceneFileError : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneFileError, NamesTheFileAndTheLine) {
    Scene s;
    s.name = "untouched";
    std::string error;
    EXPECT_FALSE(hostsim::parseScene(GetParam().text, "my.scene", s, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(s.name, "untouched");  // a scene that does not parse changes nothing
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileError,
    ::testing::Values(
        BadScene{"fps 30\nwobble 3\n", "my.scene:2: unknown statement wobble (name, frames, fps, frame, output, camera, "
                                       "light, object, select)"},
        BadScene{"camera Cam\n", "my.scene:1: camera needs a \"quoted\" name"},
        BadScene{"name \"open\n", "my.scene:1: a quoted name has no closing quote"},
        BadScene{"\n\nobject \"A\" position 1 2\n", "my.scene:3: position needs three numbers"},
        BadScene{"object \"A\" points many\n", "my.scene:1: points needs a number, not many"},
        BadScene{"object \"A\" points -1\n", "my.scene:1: points needs a whole number of at least 0"},
        BadScene{"object \"A\" zoom 2\n", "my.scene:1: an object has no zoom"},
        BadScene{"light \"L\" type laser\n",
                 "my.scene:1: a light's type is distant, point, spot, linear or area, not laser"},
        BadScene{"object \"Cup\" parent \"Table\"\nobject \"Table\"\n",
                 "my.scene:1: no item \"Table\" comes before this one to be its parent"},
        BadScene{"light \"L\"\nlight \"L\"\n", "my.scene:2: there is already a light \"L\""},
        BadScene{"select \"Nobody\"\n", "my.scene:1: no item \"Nobody\" to select"},
        BadScene{"fps 0\n", "my.scene:1: fps must be above 0"},
        BadScene{"frames 10 5 1\n", "my.scene:1: frames needs a whole number of at least 10"},
        BadScene{"fps 30 60\n", "my.scene:1: more than fps takes: 60"},
        BadScene{"frames 0 10 1\nframe 11\n", "my.scene: the current frame 11 is outside the frames 0 to 10"}));

TEST(SceneFile, AMissingFileIsNamed) {
    Scene s;
    std::string error;
    EXPECT_FALSE(hostsim::loadScene("/no/such/shot.scene", s, error));
    EXPECT_EQ(error, "/no/such/shot.scene: no such scene file");
}

TEST(SceneFrames, ChildrenMoveWithTheirParentsTurnAndScale) {
    Scene s;
    std::string error;
    ASSERT_TRUE(hostsim::parseScene("object \"Base\" position 1 0 0 rotation 90 0 0 scale 2 2 2\n"
                                    "object \"Arm\" parent \"Base\" position 0 0 1\n",
                                    "rig.scene", s, error))
        << error;
    const hostsim::ItemFrame arm = hostsim::worldFrame(s, 1);
    // Heading 90 turns +Z onto +X; the parent's scale doubles the offset.
    const double expected[3] = {3, 0, 0};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(arm.origin[i], expected[i], 1e-12) << i;
    const hostsim::Vector3 right = arm.axes[0];  // +X turns onto -Z, twice as long
    EXPECT_NEAR(right[2], -2, 1e-12);
    const auto inverse = hostsim::worldAxesInItem(arm);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            double product = 0;  // (axes * inverse) is the identity
            for (int k = 0; k < 3; ++k) product += arm.axes[k][r] * inverse[c][k];
            EXPECT_NEAR(product, r == c ? 1 : 0, 1e-12) << r << c;
        }
}

TEST(SceneFile, WholeNumbersGoUpToABillion) {
    Scene s;
    std::string error;
    ASSERT_TRUE(hostsim::parseScene("object \"A\" points 1000000000\n", "my.scene", s, error)) << error;
    EXPECT_EQ(s.items.at(0).points, 1000000000);
    EXPECT_FALSE(hostsim::parseScene("object \"A\" points 1000000001\n", "my.scene", s, error));
    EXPECT_EQ(error, "my.scene:1: points needs a whole number of at least 0");
}

}  // namespace
