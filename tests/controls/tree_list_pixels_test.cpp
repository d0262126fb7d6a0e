// One list rendered through the simulated host, pixel for pixel.
#include "hostsim/testing/expect_image.h"
#include "hostsim/pixels/font.h"
#include "tests/controls/tree_list_fixture.h"

using namespace vesk::testing;

namespace {

// Three columns: names in the tree, check marks, and an icon the client paints itself.
intptr_t sceneCell(VeskTreeList *, void *, void *item, int column, void *raster, int phase, int x, int y,
                   int, int) {
    // A null item stands for the header row. kHeaders has one entry per column, so a fourth column
    // in the test would read past its end.
    if (!item) {
        static const char *const kHeaders[] = {"Name", "On", "Kind"};
        return phase == VESK_LIST_CELL_TEXT ? reinterpret_cast<intptr_t>(kHeaders[column]) : 0;
    }
    Node *n = nodeOf(item);
    // Column 2 answers in both phases: the icon is painted here, and the later text phase supplies
    // "mesh" or "group" beside it.
    if (column == 2 && phase == VESK_LIST_CELL_INDENT) {
        vesk::kRasterDraw.drawIcon(raster, hostsim::SimHost::current().rasterFuncs(), x, y + 1,
                                   n->children.empty() ? VESK_ICON_CUBE : VESK_ICON_BONE, 0x01303030, 0x01E0E0E0);
        return 16;
    }
    if (phase != VESK_LIST_CELL_TEXT) return 0;
    // The pointer is into the node's own string, so the node must outlive the drawing and keep its
    // name unchanged.
    if (column == 0) return reinterpret_cast<intptr_t>(n->name.c_str());
    if (column == 1) return n->checked ? VESK_LIST_CELL_CHECK : 0;
    return reinterpret_cast<intptr_t>(n->children.empty() ? "mesh" : "group");
}

TEST_F(TreeListTest, ASmallSceneRendersAsItsReferenceImage) {
    if (!hostsim::fontIsReal()) GTEST_SKIP() << "the reference image was made with the real font";
    // The trailing 0 ends the widths, leaving the three columns that sceneCell knows.
    make({.widths = {110, 24, 70, 0}, .width = 240, .height = 140});
    pc.listSetCellDrawFunc(list, &sceneCell);
    Node *scene = client.add(nullptr, "Scene");
    Node *lights = client.add(scene, "Lights");
    client.add(lights, "Key")->checked = true;
    client.add(lights, "Fill")->selected = true;
    Node *props = client.add(scene, "Props");
    // Collapsed, Props hides Chair, so the rows are Scene 0, Lights 1, Key 2, Fill 3, Props 4,
    // Floor 5, Camera 6.
    props->collapsed = true;
    client.add(props, "Chair");
    client.add(scene, "Floor")->checked = true;
    client.add(nullptr, "Camera");
    // This must precede the press: it collects the rows to be hit, and a refresh during a drag
    // would forget the drag.
    pc.listRefresh(list);
    // A drag under way from "Scene": the indicator before "Floor" (row 5, near its top).
    press(60, rowY(0));
    move(60, rowY(5, 2));
    ASSERT_FALSE(client.drops.empty());
    ASSERT_EQ(client.drops.back(), (DropCall{client.find("Scene"), client.find("Floor"), VESK_LIST_DROP_BEFORE, 0}));
    host.redrawPanel(host.panel(panel));
    EXPECT_IMAGE(host.panel(panel)->canvas, VESK_TEST_DATA "/controls/tree_list.png");
}

}  // namespace
