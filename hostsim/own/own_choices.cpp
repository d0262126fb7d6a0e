// Choice indices: ChoiceControl (a row or a column of faces, the chosen one down),
// TabChoiceControl (tabs across, the chosen one raised and joined to the panel below),
// PopupControl (a face showing the chosen item), PopDownControl (a face showing its label)
// and CustomPopupControl (items from the client's count and name callbacks). A press on a
// face of a choice selects it; a press on a pop-up opens its items as a menu, whose choice
// (not a dismissal) selects. Either fires the event. A PopDownControl's menu opens with
// its first item under the pointer; the others' with their corner there.
#include <algorithm>

#include "hostsim/pixels/font.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

constexpr int kItemPad = 8;       // each side of an item's text
constexpr int kDefaultPopupWidth = 100;
constexpr int kMaxPopupWidth = 2048;  // no display is wider: keeps the face's sums in range
// A menu lists no more items than a display's height holds: whatever a custom pop-up's
// count answers, only those are asked for.
constexpr int kMaxMenuItems = 64;

class Choice : public OwnControl {
public:
    Choice(const OwnDescription &d, bool tabs, int th)
        : OwnControl(0, 0), items_(d.items), down_(!tabs && d.vertical == control_kind::CHOICE_DOWN), tabs_(tabs) {
        // The layout once: drawing and every press read it.
        int widest = 0, across = 0;
        for (const std::string &item : items_) {
            int w = textWidth(item) + 2 * kItemPad;
            widest = std::max(widest, w);
            starts_.push_back(across);
            widths_.push_back(w);
            across += w;
        }
        int rowH = th + 6;
        if (down_)
            resize(widest, rowH * static_cast<int>(items_.size()));
        else
            resize(across, rowH);
    }

    OwnValue value() const override { return OwnValue::integer(chosen_); }
    void setValue(const OwnValue &v) override { chosen_ = v.i[0]; }

    void draw(const OwnPaint &p) const override {
        for (size_t k = 0; k < items_.size(); ++k) {
            Rect r = item(p.hot, k);
            bool chosen = static_cast<int>(k) == chosen_;
            if (tabs_) {
                look::face(p.canvas, chosen ? r : Rect{r.x, r.y + 2, r.w, r.h - 2}, !chosen);
                if (chosen) p.canvas.box(look::style().face, r.x + 1, r.y + r.h - 1, r.w - 2, 1);  // open towards the page
            } else {
                look::face(p.canvas, r, chosen);
            }
            look::textIn(p.canvas, r, items_[k], look::textColour(p.ghosted), p.textHeight, true);
        }
    }

    void press(OwnHost &host, Rect hot, int x, int y) override {
        for (size_t k = 0; k < items_.size(); ++k)
            if (item(hot, k).contains(x, y)) {
                chosen_ = static_cast<int>(k);
                host.changed();
                return;
            }
    }

private:
    Rect item(Rect hot, size_t k) const {
        if (down_) {
            int rowH = hot.h / std::max<int>(static_cast<int>(items_.size()), 1);
            return {hot.x, hot.y + static_cast<int>(k) * rowH, hot.w, rowH};
        }
        return {hot.x + starts_[k], hot.y, widths_[k], hot.h};
    }

    std::vector<std::string> items_;
    std::vector<int> starts_, widths_;  // across: each item's face from the hot area's left
    bool down_, tabs_;
    int chosen_ = 0;
};

// The pop-ups differ only in where their items come from and what their face shows.
class PopupBase : public OwnControl {
public:
    OwnValue value() const override { return OwnValue::integer(chosen_); }
    void setValue(const OwnValue &v) override { chosen_ = v.i[0]; }

    void draw(const OwnPaint &p) const override {
        look::face(p.canvas, p.hot, false);
        Rect text{p.hot.x, p.hot.y, p.hot.w - look::kArrowZone, p.hot.h};
        look::textIn(p.canvas, text, faceText(p), look::textColour(p.ghosted), p.textHeight);
        int cx = p.hot.x + p.hot.w - look::kArrowZone / 2 - 1;
        look::arrowDown(p.canvas, cx, p.hot.y + p.hot.h / 2, p.ghosted ? look::style().ghostText : look::style().mark);
    }

    void press(OwnHost &host, Rect, int, int) override {
        int choice = host.menu(items(host.userData()), chosen_, firstUnderPointer_ ? 0 : -1);
        if (choice < 0) return;
        chosen_ = choice;
        host.changed();
    }

protected:
    PopupBase(int w, int h, bool labelInside, bool firstUnderPointer)
        : OwnControl(std::min(w, kMaxPopupWidth), h, labelInside), firstUnderPointer_(firstUnderPointer) {}
    virtual std::vector<std::string> items(void *userData) const = 0;
    virtual std::string faceText(const OwnPaint &p) const = 0;
    int chosen_ = 0;

private:
    bool firstUnderPointer_;
};

int widestItem(const std::vector<std::string> &items) {
    int w = 0;
    for (const std::string &item : items) w = std::max(w, textWidth(item));
    return w + 2 * look::kTextInset + look::kArrowZone;
}

class Popup : public PopupBase {
public:
    Popup(const OwnDescription &d, bool popDown, const std::string &label, int th)
        : PopupBase(popDown ? std::max(widestItem(d.items), widestItem({label}))
                    : d.vertical > 0 ? d.vertical : kDefaultPopupWidth,
                    th + 6, popDown, popDown),
          items_(d.items), popDown_(popDown) {}

private:
    std::vector<std::string> items(void *) const override { return items_; }
    std::string faceText(const OwnPaint &p) const override {
        if (popDown_) return p.label;
        return chosen_ >= 0 && chosen_ < static_cast<int>(items_.size()) ? items_[chosen_] : std::string();
    }
    std::vector<std::string> items_;
    bool popDown_;
};

class CustomPopup : public PopupBase {
public:
    CustomPopup(const OwnDescription &d, int th)
        : PopupBase(d.width > 0 ? d.width : kDefaultPopupWidth, th + 6, false, false), source_(d.source) {}

private:
    int count(void *userData) const { return source_.count ? source_.count(userData) : 0; }
    std::string name(void *userData, int index) const {
        const char *name = source_.name ? source_.name(userData, index) : nullptr;
        return name ? name : "";
    }
    std::vector<std::string> items(void *userData) const override {
        std::vector<std::string> out;
        int n = std::min(count(userData), kMaxMenuItems);
        for (int k = 0; k < n; ++k) out.push_back(name(userData, k));
        return out;
    }
    std::string faceText(const OwnPaint &p) const override {
        return chosen_ >= 0 && chosen_ < count(p.userData) ? name(p.userData, chosen_) : std::string();
    }
    ItemSource source_;
};

}  // namespace

std::unique_ptr<OwnControl> makeChoice(const OwnDescription &d, bool tabs, int th) {
    return std::make_unique<Choice>(d, tabs, th);
}
std::unique_ptr<OwnControl> makePopup(const OwnDescription &d, bool popDown, const std::string &label, int th) {
    return std::make_unique<Popup>(d, popDown, label, th);
}
std::unique_ptr<OwnControl> makeCustomPopup(const OwnDescription &d, int th) {
    return std::make_unique<CustomPopup>(d, th);
}

}  // namespace hostsim
