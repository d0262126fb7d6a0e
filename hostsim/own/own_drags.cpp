// The drag kinds. DragButtonControl is a small raised button that takes a drag: its value
// is the drag since the press (dx, dy, and the count of drag events). DragAreaControl is a
// framed area whose value, in its event callback, is the pointer relative to the control
// (x, y, 0). Both fire the event at the press and at every move while the button is down.
#include "hostsim/pixels/host_look.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

// The vertical drag button's description passes width 0 and height -1, the horizontal one
// width -1 and height 0: marks of direction, given the host's small size here.
bool verticalMark(const OwnDescription &d) { return d.width == 0 && d.height == -1; }
bool horizontalMark(const OwnDescription &d) { return d.width == -1 && d.height == 0; }

OwnValue intVector(int a, int b, int c) {
    OwnValue v;
    v.shape = OwnValue::IntVec;
    v.i[0] = a, v.i[1] = b, v.i[2] = c;
    return v;
}

class DragButton : public OwnControl {
public:
    DragButton(const OwnDescription &d, int th) : OwnControl(0, 0), upright_(!horizontalMark(d)) {
        const int side = th + 4, length = 2 * th;
        if (verticalMark(d))
            resize(side, length);
        else if (horizontalMark(d))
            resize(length, side);
        else
            resize(d.width > 0 ? d.width : side, d.height > 0 ? d.height : side);
    }

    OwnValue value() const override { return intVector(dx_, dy_, count_); }
    void setValue(const OwnValue &v) override { dx_ = v.i[0], dy_ = v.i[1], count_ = v.i[2]; }

    void draw(const OwnPaint &p) const override {
        look::face(p.canvas, p.hot, down_);
        const Rgb mark = p.ghosted ? look::style().ghostText : look::style().mark;
        const int cx = p.hot.x + p.hot.w / 2, cy = p.hot.y + p.hot.h / 2;
        if (upright_) {
            look::arrowUp(p.canvas, cx, cy - 4, mark);
            look::arrowDown(p.canvas, cx, cy + 4, mark);
        } else {
            look::arrowLeft(p.canvas, cx - 4, cy, mark);
            look::arrowRight(p.canvas, cx + 4, cy, mark);
        }
    }
    void press(OwnHost &host, Rect, int x, int y) override {
        down_ = true;
        fromX_ = x, fromY_ = y;
        dx_ = dy_ = count_ = 0;
        host.changed();
    }
    void drag(OwnHost &host, Rect, int x, int y) override {
        if (!down_) return;
        dx_ = x - fromX_, dy_ = y - fromY_;
        ++count_;
        host.changed();
    }
    void release(OwnHost &, Rect, int, int) override { down_ = false; }

private:
    bool upright_;
    bool down_ = false;
    int fromX_ = 0, fromY_ = 0;
    int dx_ = 0, dy_ = 0, count_ = 0;
};

class DragArea : public OwnControl {
public:
    // Its label is not drawn, as on the other drawing areas: it takes no room.
    explicit DragArea(const OwnDescription &d) : OwnControl(d.width, d.height, true) {}

    OwnValue value() const override { return intVector(x_, y_, 0); }
    void setValue(const OwnValue &v) override { x_ = v.i[0], y_ = v.i[1]; }

    void draw(const OwnPaint &p) const override {
        drawHostField(p.canvas, {}, 0, 0, p.hot.x, p.hot.y, p.hot.w, p.hot.h, p.ghosted);
    }
    void press(OwnHost &host, Rect, int x, int y) override { follow(host, x, y); }
    void drag(OwnHost &host, Rect, int x, int y) override { follow(host, x, y); }

private:
    void follow(OwnHost &host, int x, int y) {
        Rect box = host.box();
        x_ = x - box.x, y_ = y - box.y;
        host.changed();
    }
    int x_ = 0, y_ = 0;
};

}  // namespace

std::unique_ptr<OwnControl> makeDragButton(const OwnDescription &d, int th) { return std::make_unique<DragButton>(d, th); }
std::unique_ptr<OwnControl> makeDragArea(const OwnDescription &d) { return std::make_unique<DragArea>(d); }

}  // namespace hostsim
