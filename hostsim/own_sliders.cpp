// Integers from a range: SliderControl (a number well beside its track), HSlideControl
// (the track alone), VSlideControl (upright, maximum at the top), MiniSliderControl (a
// short, low track) and UnboundSlideControl (a number that a drag moves one per pixel,
// with no bounds).
//
// A press on a track puts the knob's centre under the pointer, and every move while the
// button is down follows it; each change of the value fires the event. The knob is never
// longer than its track. Any int a client or the user gives is taken: the arithmetic on
// ranges and pointer positions is 64-bit, and an unbound drag stops at the ends of int.
#include <algorithm>
#include <climits>

#include "hostsim/font.h"
#include "hostsim/own_kinds.h"
#include "hostsim/own_look.h"

namespace hostsim {
namespace {

constexpr int kDefaultLength = 100;
constexpr int kNumberWell = 44;  // SliderControl's number, left of the track
constexpr int kWellGap = 4;

class Slider : public OwnControl {
public:
    Slider(SliderStyle style, const OwnDescription &d, int th)
        : OwnControl(0, 0), style_(style), min_(d.min), max_(d.max), value_(d.min) {
        int length = d.width > 0 ? d.width : kDefaultLength;
        switch (style) {
        case SliderStyle::WithNumber: resize(kNumberWell + kWellGap + length, th + 4); break;
        case SliderStyle::Track: resize(length, th + 4); break;
        case SliderStyle::Vertical: resize(th + 4, length); break;
        case SliderStyle::Mini: resize(length, th / 2 + 4); break;
        case SliderStyle::Unbound: resize(length, th + 4); break;
        }
    }

    OwnValue value() const override { return OwnValue::integer(value_); }
    void setValue(const OwnValue &v) override { value_ = bounded(v.i[0]); }
    bool hasRange() const override { return true; }
    int rangeMin() const override { return min_; }
    int rangeMax() const override { return max_; }
    void setRange(int min, int max) override {
        min_ = min;
        max_ = max;
        value_ = bounded(value_);
    }

    void draw(const OwnPaint &p) const override {
        Rgb text = look::textColour(p.ghosted);
        if (style_ == SliderStyle::Unbound || style_ == SliderStyle::WithNumber) {
            Rect well = style_ == SliderStyle::Unbound ? p.hot : Rect{p.hot.x, p.hot.y, kNumberWell, p.hot.h};
            look::well(p.canvas, well, look::style().info);
            look::textIn(p.canvas, well, std::to_string(value_), text, p.textHeight);
            if (style_ == SliderStyle::Unbound) return;
        }
        Rect t = track(p.hot);
        bool upright = style_ == SliderStyle::Vertical;
        Rgb groove = p.ghosted ? look::style().ghostText : look::style().track;
        if (upright)
            p.canvas.box(groove, t.x + t.w / 2 - 1, t.y, 2, t.h);
        else
            p.canvas.box(groove, t.x, t.y + t.h / 2 - 1, t.w, 2);
        look::face(p.canvas, knob(t), false);
    }

    void press(OwnHost &host, Rect hot, int x, int y) override {
        anchor_ = x;
        anchorValue_ = value_;
        follow(host, hot, x, y);
    }
    void drag(OwnHost &host, Rect hot, int x, int y) override { follow(host, hot, x, y); }

private:
    bool hasBounds() const { return style_ != SliderStyle::Unbound && max_ > min_; }
    int bounded(int v) const { return hasBounds() ? std::clamp(v, min_, max_) : v; }

    Rect track(Rect hot) const {
        if (style_ == SliderStyle::WithNumber) return {hot.x + kNumberWell + kWellGap, hot.y, hot.w - kNumberWell - kWellGap, hot.h};
        return hot;
    }
    int length(Rect t) const { return std::max(style_ == SliderStyle::Vertical ? t.h : t.w, 0); }
    int knobLength(Rect t) const { return std::min(look::kKnob, length(t)); }
    // How far the knob moves: 0 on a track no longer than the knob, which it fills.
    int travel(Rect t) const { return length(t) - knobLength(t); }
    Rect knob(Rect t) const {
        long long span = hasBounds() ? static_cast<long long>(max_) - min_ : 1;
        // (value - min) * travel stays below 2^63: both factors are below 2^32.
        int along = hasBounds() ? static_cast<int>((static_cast<long long>(value_) - min_) * travel(t) / span) : 0;
        if (style_ == SliderStyle::Vertical) return {t.x, t.y + travel(t) - along, t.w, knobLength(t)};
        return {t.x + along, t.y, knobLength(t), t.h};
    }

    // The value under a knob centred `along` pixels from the track's start, rounded to
    // the nearest; `along` is clamped to the travel first, so no product overflows.
    int valueAt(Rect t, long long along) const {
        const long long span = static_cast<long long>(max_) - min_, travelled = std::max(travel(t), 1);
        along = std::clamp(along, 0LL, travelled);
        const long long whole = span / travelled, part = span % travelled;
        return static_cast<int>(min_ + along * whole + (2 * along * part + travelled) / (2 * travelled));
    }

    void follow(OwnHost &host, Rect hot, int x, int y) {
        int v;
        if (style_ == SliderStyle::Unbound) {
            long long moved = static_cast<long long>(anchorValue_) + x - anchor_;
            v = static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
        } else {
            if (!hasBounds()) return;
            Rect t = track(hot);
            const long long half = knobLength(t) / 2;
            v = valueAt(t, style_ == SliderStyle::Vertical ? static_cast<long long>(t.y) + t.h - half - 1 - y
                                                            : static_cast<long long>(x) - t.x - half);
        }
        if (v == value_) return;
        value_ = v;
        host.changed();
    }

    SliderStyle style_;
    int min_, max_, value_;
    int anchor_ = 0, anchorValue_ = 0;  // Unbound: where the drag began
};

}  // namespace

std::unique_ptr<OwnControl> makeSlider(SliderStyle style, const OwnDescription &d, int th) {
    return std::make_unique<Slider>(style, d, th);
}

}  // namespace hostsim
