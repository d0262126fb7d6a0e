// The file kinds: FileControl, LoadControl, SaveControl and DirControl are a string field
// with a button beside it; the four Button kinds are the button alone, the label on its
// face. The button opens the host's file dialog (OwnHost::fileDialog); a path chosen
// becomes the value and fires the event, a cancelled dialog changes nothing.
#include "hostsim/pixels/font.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

constexpr int kDefaultCharacters = 20;
constexpr int kButtonGap = 3;
constexpr int kButtonPad = 12;      // each side of a Button kind's label
constexpr const char *kBrowse = "...";

// Wraps a one-cell string field and forwards value, keys, focus and drawing to it. Only the
// button's pressed look and the dialog are handled here, so the path is stored once, in the field.
class FileField : public OwnControl {
public:
    // The base starts at width 0 because the final width needs field_, which is built after the
    // base; resize then sets it.
    FileField(const OwnDescription &d, int th) : OwnControl(0, th + 4), field_(makeField(spec(d), th)) {
        resize(field_->hotWidth() + kButtonGap + browseWidth(th), th + 4);
    }

    // Text still being typed is not in this value until the field commits it.
    OwnValue value() const override { return field_->value(); }
    void setValue(const OwnValue &v) override { field_->setValue(v); }

    void draw(const OwnPaint &p) const override {
        OwnPaint inField{p.canvas, fieldRect(p.hot), p.label, p.ghosted, p.focused, p.userData, p.textHeight};
        field_->draw(inField);
        Rect b = button(p.hot);
        look::face(p.canvas, b, down_);
        look::textIn(p.canvas, b, kBrowse, look::textColour(p.ghosted), p.textHeight, true);
    }

    void press(OwnHost &host, Rect hot, int x, int y) override {
        // A press in the gap also goes to the field, which ignores it because no cell contains the
        // point.
        if (!button(hot).contains(x, y)) {
            field_->press(host, fieldRect(hot), x, y);
            return;
        }
        field_->blur(host);
        host.dropFocus();
        down_ = true;
        if (std::optional<std::string> path = host.fileDialog(field_->value().s)) {
            // Starting from the field's current value keeps its shape and numbers; only the string
            // is replaced. Setting it also ends any editing in the field.
            OwnValue v = field_->value();
            v.s = *path;
            field_->setValue(v);
            // Cleared before the event, since no member may be touched after it. After a cancelled
            // dialog, release clears it.
            down_ = false;
            host.changed();  // last: the event callback may take the panel down
        }
    }
    void release(OwnHost &, Rect, int, int) override { down_ = false; }
    bool key(OwnHost &host, int code) override { return field_->key(host, code); }
    void activate(OwnHost &host) override { field_->activate(host); }
    void blur(OwnHost &host) override { field_->blur(host); }

private:
    static FieldSpec spec(const OwnDescription &d) {
        FieldSpec s;
        s.type = CellType::String;
        // The described width counts characters, each as wide as "0": a width of 0 gives 20 of
        // them plus an inset at both ends.
        s.width = (d.width > 0 ? d.width : kDefaultCharacters) * textWidth("0") + 2 * look::kTextInset;
        return s;
    }
    static int browseWidth(int th) { return th + 6; }
    Rect fieldRect(Rect hot) const { return {hot.x, hot.y, field_->hotWidth(), hot.h}; }
    // Takes whatever the field and gap leave: with th 12 that is 18 pixels.
    Rect button(Rect hot) const {
        int x = hot.x + field_->hotWidth() + kButtonGap;
        return {x, hot.y, hot.x + hot.w - x, hot.h};
    }

    std::unique_ptr<OwnControl> field_;
    bool down_ = false;
};

class FileButton : public OwnControl {
public:
    // Here a positive described width is in pixels, not characters. Otherwise a label 40 pixels
    // wide gives 40 + 2 * 12 = 64.
    FileButton(const OwnDescription &d, const std::string &label, int th)
        : OwnControl(d.width > 0 ? d.width : textWidth(label) + 2 * kButtonPad, th + 6, true) {}

    OwnValue value() const override {
        OwnValue v;
        v.shape = OwnValue::String;
        v.s = path_;
        return v;
    }
    void setValue(const OwnValue &v) override { path_ = v.s; }

    void draw(const OwnPaint &p) const override {
        look::face(p.canvas, p.hot, down_);
        // The face shows the label passed at draw time; the constructor's label only sets the
        // width.
        look::textIn(p.canvas, p.hot, p.label, look::textColour(p.ghosted), p.textHeight, true);
    }
    void press(OwnHost &host, Rect, int, int) override {
        down_ = true;
        if (std::optional<std::string> path = host.fileDialog(path_)) {
            path_ = *path;
            // As in FileField, all members are settled before the event callback runs.
            down_ = false;
            host.changed();
        }
    }
    void release(OwnHost &, Rect, int, int) override { down_ = false; }

private:
    std::string path_;
    bool down_ = false;
};

}  // namespace

std::unique_ptr<OwnControl> makeFileField(const OwnDescription &d, int th) {
    return std::make_unique<FileField>(d, th);
}
std::unique_ptr<OwnControl> makeFileButton(const OwnDescription &d, const std::string &label, int th) {
    return std::make_unique<FileButton>(d, label, th);
}

}  // namespace hostsim
