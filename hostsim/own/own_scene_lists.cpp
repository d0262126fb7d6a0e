// The host's controls of the scene and of its other panel system: LWListControl (a list of
// the scene's items of one type), LWPickListControl (the same, chosen from a pop-down whose
// first entry is "(none)"), ChannelControl (a list of every animation channel, "Cup.Position.X"),
// PaletteControl (the host's palette as swatches) and XPanelControl (a labelled
// placeholder: this host has no other panel system to embed).
//
// The lists are taken from the host's scene when the control is made; their value is the
// id of the chosen item or channel (null for none), and a press on a row chooses it.
#include <algorithm>

#include "hostsim/pixels/font.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"
#include "hostsim/pixels/palette.h"

namespace hostsim {
namespace {

constexpr int kListWidth = 160;
constexpr int kListRows = 6;
constexpr int kSwatch = 12;
constexpr int kPaletteEntries = 44;
constexpr int kPlaceholderWidth = 120, kPlaceholderHeight = 40;
constexpr const char *kNone = "(none)";
constexpr const char *kPlaceholder = "XPanel";

int chosenIndex(const std::vector<SceneEntry> &entries, void *id) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return static_cast<int>(i);
    return -1;
}

class SceneList : public OwnControl {
public:
    SceneList(std::vector<SceneEntry> entries, int width, int height, int th)
        : OwnControl(width > 0 ? width : kListWidth, height > 0 ? height : kListRows * (th + 2) + 4),
          entries_(std::move(entries)), rowH_(th + 2) {}

    OwnValue value() const override { return OwnValue::pointer(chosen_); }
    void setValue(const OwnValue &v) override { chosen_ = v.p; }

    void draw(const OwnPaint &p) const override {
        look::well(p.canvas, p.hot, p.ghosted ? look::style().info : look::style().edit);
        const int rows = (p.hot.h - 4) / rowH_;
        const int chosen = chosenIndex(entries_, chosen_);
        for (int k = 0; k < rows && k < static_cast<int>(entries_.size()); ++k) {
            Rect r{p.hot.x + 2, p.hot.y + 2 + k * rowH_, p.hot.w - 4, rowH_};
            if (k == chosen) p.canvas.box(look::style().selection, r.x, r.y, r.w, r.h);
            const Rgb colour = p.ghosted ? look::style().ghostText : k == chosen ? look::style().selectionText
                                                                                  : look::style().text;
            look::textIn(p.canvas, r, entries_[static_cast<size_t>(k)].name, colour, p.textHeight);
        }
    }

    void press(OwnHost &host, Rect hot, int, int y) override {
        const int row = (y - hot.y - 2) / rowH_;
        if (y < hot.y + 2 || row >= static_cast<int>(entries_.size())) return;
        chosen_ = entries_[static_cast<size_t>(row)].id;
        host.changed();
    }

private:
    std::vector<SceneEntry> entries_;
    int rowH_;
    void *chosen_ = nullptr;
};

class ScenePick : public OwnControl {
public:
    ScenePick(std::vector<SceneEntry> entries, int width, int th)
        : OwnControl(width > 0 ? width : kListWidth, th + 6), entries_(std::move(entries)) {}

    OwnValue value() const override { return OwnValue::pointer(chosen_); }
    void setValue(const OwnValue &v) override { chosen_ = v.p; }

    void draw(const OwnPaint &p) const override {
        look::face(p.canvas, p.hot, false);
        const int chosen = chosenIndex(entries_, chosen_);
        Rect text{p.hot.x, p.hot.y, p.hot.w - look::kArrowZone, p.hot.h};
        look::textIn(p.canvas, text, chosen < 0 ? kNone : entries_[static_cast<size_t>(chosen)].name,
                     look::textColour(p.ghosted), p.textHeight);
        const int cx = p.hot.x + p.hot.w - look::kArrowZone / 2 - 1;
        look::arrowDown(p.canvas, cx, p.hot.y + p.hot.h / 2, p.ghosted ? look::style().ghostText : look::style().mark);
    }

    void press(OwnHost &host, Rect, int, int) override {
        std::vector<std::string> names = {kNone};
        for (const SceneEntry &e : entries_) names.push_back(e.name);
        const int choice = host.menu(names, chosenIndex(entries_, chosen_) + 1, 0);  // a pop-down: "(none)" under the pointer
        if (choice < 0) return;
        chosen_ = choice == 0 ? nullptr : entries_[static_cast<size_t>(choice - 1)].id;
        host.changed();
    }

private:
    std::vector<SceneEntry> entries_;
    void *chosen_ = nullptr;
};

// The host's palette, entry 0 first, in rows as wide as the control.
class Palette : public OwnControl {
public:
    Palette(int width, int height)
        : OwnControl(width > 0 ? width : 11 * kSwatch, height > 0 ? height : 4 * kSwatch) {}

    void draw(const OwnPaint &p) const override {
        look::well(p.canvas, p.hot, look::style().info);
        const int across = std::max(1, (p.hot.w - 2) / kSwatch);
        for (int i = 0; i < kPaletteEntries; ++i) {
            const int x = p.hot.x + 1 + (i % across) * kSwatch, y = p.hot.y + 1 + (i / across) * kSwatch;
            if (y + kSwatch > p.hot.y + p.hot.h - 1) break;
            p.canvas.box(paletteColour(i), x + 1, y + 1, kSwatch - 2, kSwatch - 2);
        }
    }
};

class Placeholder : public OwnControl {
public:
    Placeholder(int width, int height)
        : OwnControl(width > 0 ? width : kPlaceholderWidth, height > 0 ? height : kPlaceholderHeight) {}

    void draw(const OwnPaint &p) const override {
        look::well(p.canvas, p.hot, look::style().info);
        look::textIn(p.canvas, p.hot, kPlaceholder, look::textColour(true), p.textHeight, true);
    }
};

}  // namespace

std::unique_ptr<OwnControl> makeSceneList(const OwnDescription &d, bool pick, int th) {
    if (pick) return std::make_unique<ScenePick>(d.entries, d.width, th);
    return std::make_unique<SceneList>(d.entries, d.width, d.height, th);
}

std::unique_ptr<OwnControl> makePalette(const OwnDescription &d) { return std::make_unique<Palette>(d.width, d.height); }

std::unique_ptr<OwnControl> makeXPanelPlaceholder(const OwnDescription &d) {
    return std::make_unique<Placeholder>(d.width, d.height);
}

}  // namespace hostsim
