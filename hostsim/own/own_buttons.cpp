// Buttons and booleans: ButtonControl (the event is the press), BoolControl (a check
// box), BoolButtonControl (a face that stays down while on).
#include "hostsim/own/own_kinds.h"

#include "hostsim/pixels/font.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

constexpr int kButtonPad = 12;  // each side of a button's label

// A positive width counts only for an LWT_AREA description; otherwise the label sets the width, so
// a label 50 pixels wide gives 50 + 2 * 12 = 74.
int buttonWidth(const OwnDescription &d, const std::string &label) {
    return d.type == LWT_AREA && d.width > 0 ? d.width : textWidth(label) + 2 * kButtonPad;
}

// The value is only stored for the client: a press leaves it alone and the event itself carries
// the news. What changes on screen is down_.
class Button : public OwnControl {
public:
    Button(const OwnDescription &d, const std::string &label, int th)
        : OwnControl(buttonWidth(d, label), th + 6, true) {}

    OwnValue value() const override { return OwnValue::integer(value_); }
    void setValue(const OwnValue &v) override { value_ = v.i[0]; }

    void draw(const OwnPaint &p) const override {
        look::face(p.canvas, p.hot, down_);
        look::textIn(p.canvas, p.hot, p.label, look::textColour(p.ghosted), p.textHeight, true);
    }
    // changed() runs the client's callback, which may take the panel down, so down_ is set first
    // and nothing of the control is touched after the call.
    void press(OwnHost &host, Rect, int, int) override {
        down_ = true;
        host.changed();
    }
    // Only the look goes back up; no second event is fired.
    void release(OwnHost &, Rect, int, int) override { down_ = false; }

private:
    int value_ = 0;
    bool down_ = false;  // between the press and the release
};

class Bool : public OwnControl {
public:
    explicit Bool(int th) : OwnControl(th + 2, th + 2) {}

    OwnValue value() const override { return OwnValue::integer(on_); }
    // Every non-zero number counts as on, and value() answers 0 or 1, so a client that sets 5
    // reads back 1.
    void setValue(const OwnValue &v) override { on_ = v.i[0] != 0; }

    void draw(const OwnPaint &p) const override {
        look::well(p.canvas, p.hot, p.ghosted ? look::style().info : look::style().edit);
        if (on_) look::checkMark(p.canvas, p.hot, p.ghosted ? look::style().ghostText : look::style().mark);
    }
    // The flip comes before changed() so that an event callback reading the value gets the new
    // state.
    void press(OwnHost &host, Rect, int, int) override {
        on_ = !on_;
        host.changed();
    }

private:
    bool on_ = false;
};

// Toggles as Bool does but is sized and drawn as Button is. There is no release to override,
// because the face follows on_ and not the mouse button.
class BoolButton : public OwnControl {
public:
    BoolButton(const OwnDescription &d, const std::string &label, int th)
        : OwnControl(buttonWidth(d, label), th + 6, true) {}

    OwnValue value() const override { return OwnValue::integer(on_); }
    void setValue(const OwnValue &v) override { on_ = v.i[0] != 0; }

    void draw(const OwnPaint &p) const override {
        look::face(p.canvas, p.hot, on_);
        look::textIn(p.canvas, p.hot, p.label, look::textColour(p.ghosted), p.textHeight, true);
    }
    void press(OwnHost &host, Rect, int, int) override {
        on_ = !on_;
        host.changed();
    }

private:
    bool on_ = false;
};

}  // namespace

std::unique_ptr<OwnControl> makeButton(const OwnDescription &d, const std::string &label, int th) {
    return std::make_unique<Button>(d, label, th);
}
std::unique_ptr<OwnControl> makeBool(int th) { return std::make_unique<Bool>(th); }
std::unique_ptr<OwnControl> makeBoolButton(const OwnDescription &d, const std::string &label, int th) {
    return std::make_unique<BoolButton>(d, label, th);
}

}  // namespace hostsim
