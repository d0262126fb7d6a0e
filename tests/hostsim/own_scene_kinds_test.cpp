// The host's own controls of the scene: the item lists and the channel list list what the
// scene services walk and answer the chosen id; the palette and the embedded-panel
// placeholder have no value.
#include "host/scene_info.h"
#include "tests/hostsim/own_fixture.h"

namespace {

using namespace vesk::testing;

int events = 0;
void countEvent(LWControl *, void *) { ++events; }

class OwnSceneKinds : public OwnPanel {
protected:
    void SetUp() override {
        OwnPanel::SetUp();
        events = 0;
        itemInfo = static_cast<LWItemInfo *>(host.global()(kItemInfoName, GFUSE_TRANSIENT));
        channelInfo = static_cast<LWChannelInfo *>(host.global()(kChannelInfoName, GFUSE_TRANSIENT));
    }
    LWControl *addItemList(const char *kind, int itemType) {
        LWPanControlDesc d{};
        d.type = LWT_LWITEM;
        d.item.global = host.global();
        d.item.itemType = itemType;
        d.item.width = 150;
        LWControl *c = pf->addControl(panel, kind, &d, "Item");
        onEvent(c, countEvent);
        return c;
    }
    static void *pointerOf(LWControl *c) {
        LWValue v{};
        v.type = LWT_POINTER;
        c->get(c, CTL_VALUE, &v);
        return v.ptr.ptr;
    }
    std::string itemNamed(LWControl *c) {
        void *id = pointerOf(c);
        return id ? itemInfo->name(id) : "(none)";
    }
    // The default scene: objects Table and Cup, the light Light, the camera Camera.
    int rowY(LWControl *c, int row) { return hy(c, 2 + row * (host.textHeight() + 2) + 3); }

    LWItemInfo *itemInfo = nullptr;
    LWChannelInfo *channelInfo = nullptr;
};

TEST_F(OwnSceneKinds, AnItemListListsTheItemsOfItsTypeAndAnswersTheChosenId) {
    struct Case {
        int itemType, row;
        const char *chosen;
    };
    const Case cases[] = {
        {LWI_OBJECT, 1, "Cup"},  {LWI_LIGHT, 0, "Light"},   {LWI_CAMERA, 0, "Camera"},
        {LWI_ANY, 3, "Cup"},     // every item, in the scene's order: Camera, Light, Table, Cup
        {LWI_OBJECT, 2, "(none)"},  // below the last item: nothing chosen
        {LWI_IMAGE, 0, "(none)"},   // the scene has no images
    };
    for (const Case &c : cases) {
        LWControl *list = addItemList(k::kLWList, c.itemType);
        EXPECT_EQ(itemNamed(list), "(none)");
        user.click(panel, hx(list, 20), rowY(list, c.row));
        EXPECT_EQ(itemNamed(list), c.chosen) << c.itemType << " row " << c.row;
    }
    EXPECT_EQ(events, 4);  // one per row that chose an item
}

TEST_F(OwnSceneKinds, APickListChoosesFromAPopDownThatStartsWithNone) {
    LWControl *pick = addItemList(k::kLWPickList, LWI_OBJECT);
    user.chooseMenuItem(2);  // (none), Table, Cup
    user.click(panel, hx(pick, 5), hy(pick, 5));
    EXPECT_EQ(itemNamed(pick), "Cup");
    user.chooseMenuItem(0);
    user.click(panel, hx(pick, 5), hy(pick, 5));
    EXPECT_EQ(itemNamed(pick), "(none)");
    user.chooseMenuItem(-1);  // dismissed: the choice stays
    LWValue v{};
    v.ptr = {LWT_POINTER, itemInfo->first(LWI_OBJECT, nullptr)};
    pick->set(pick, CTL_VALUE, &v);
    user.click(panel, hx(pick, 5), hy(pick, 5));
    EXPECT_EQ(itemNamed(pick), "Table");
    EXPECT_EQ(events, 2);
}

TEST_F(OwnSceneKinds, AChannelControlAnswersTheChosenChannel) {
    LWPanControlDesc d{};
    d.type = LWT_AREA;
    d.area.width = 180;
    d.area.height = 100;
    LWControl *channels = pf->addControl(panel, k::kChannel, &d, "Channel");
    EXPECT_EQ(controlInt(channels, CTL_HOTW), 180);
    user.click(panel, hx(channels, 20), rowY(channels, 4));
    void *chosen = pointerOf(channels);
    ASSERT_NE(chosen, nullptr);
    // Camera's group comes first: Position.X/Y/Z, Rotation.H/P/B ...
    EXPECT_STREQ(channelInfo->channelName(chosen), "Rotation.P");
    EXPECT_STREQ(channelInfo->groupName(channelInfo->channelParent(chosen)), "Camera");
}

TEST_F(OwnSceneKinds, ThePaletteAndTheEmbeddedPanelHaveASizeAndNoValue) {
    LWPanControlDesc palette{};
    palette.type = LWT_RANGE;  // the area's fields under the range's type word
    palette.area.width = 132;
    palette.area.height = 48;
    LWPanControlDesc xpanel{};
    xpanel.type = LWT_XPANEL;
    xpanel.xpanel.width = 200;
    xpanel.xpanel.height = 60;
    LWControl *p = pf->addControl(panel, k::kPalette, &palette, "Colour");
    LWControl *x = pf->addControl(panel, k::kXPanel, &xpanel, "Embedded");
    EXPECT_EQ((std::vector<int>{controlInt(p, CTL_HOTW), controlInt(p, CTL_HOTH), controlInt(x, CTL_HOTW), controlInt(x, CTL_HOTH)}),
              (std::vector<int>{132, 48, 200, 60}));
    LWValue v{};
    p->get(p, CTL_VALUE, &v);
    x->get(x, CTL_VALUE, &v);
    EXPECT_EQ(host.takeMisuses(),
              (std::vector<std::string>{"ctlGet: PaletteControl has no value", "ctlGet: XPanelControl has no value"}));
}

}  // namespace
