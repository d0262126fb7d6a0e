// The range kinds. HSlideControl (a track alone) and VSlideControl (upright, maximum at the
// top) carry an integer; SliderControl and UnboundSlideControl put an editable integer
// field beside the track (the unbound field takes values outside the range), and
// MiniSliderControl a small button that takes a drag without moving (one per pixel) beside
// an integer field of the description's width. PercentControl, AngleControl and
// MiniDistanceControl are a floating-point field beside a track: the range bounds the
// track only, the angle is got and set in radians and shown in degrees.
//
// A press on a track puts the knob's centre under the pointer, and every move while the
// button is down follows it; each change of the value fires the event. The knob is never
// longer than its track. Any int a client or the user gives is taken: the arithmetic on
// ranges and pointer positions is 64-bit, and an unbound drag stops at the ends of int.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "hostsim/pixels/font.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

constexpr int kDefaultLength = 100;
constexpr int kNumberWell = 44;  // the field left of a track
constexpr int kFloatWell = 60;
constexpr int kWellGap = 4;

class Slider : public OwnControl {
public:
    Slider(SliderStyle style, const OwnDescription &d, int th)
        : OwnControl(0, 0), style_(style), min_(d.min), max_(d.max), value_(d.min) {
        int length = d.width > 0 ? d.width : kDefaultLength;
        if (style == SliderStyle::Vertical)
            resize(th + 4, length);
        else
            resize(length, th + 4);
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
        Rect t = p.hot;
        bool upright = style_ == SliderStyle::Vertical;
        Rgb groove = p.ghosted ? look::style().ghostText : look::style().track;
        if (upright)
            p.canvas.box(groove, t.x + t.w / 2 - 1, t.y, 2, t.h);
        else
            p.canvas.box(groove, t.x, t.y + t.h / 2 - 1, t.w, 2);
        look::face(p.canvas, knob(t), false);
    }

    void press(OwnHost &host, Rect hot, int x, int y) override { follow(host, hot, x, y); }
    void drag(OwnHost &host, Rect hot, int x, int y) override { follow(host, hot, x, y); }

private:
    bool hasBounds() const { return max_ > min_; }
    int bounded(int v) const { return hasBounds() ? std::clamp(v, min_, max_) : v; }

    Rect track(Rect hot) const { return hot; }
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
        if (!hasBounds()) return;
        Rect t = track(hot);
        const long long half = knobLength(t) / 2;
        int v = valueAt(t, style_ == SliderStyle::Vertical ? static_cast<long long>(t.y) + t.h - half - 1 - y
                                                            : static_cast<long long>(x) - t.x - half);
        if (v == value_) return;
        value_ = v;
        host.changed();
    }

    SliderStyle style_;
    int min_, max_, value_;
};

// A field with a track or a mini button beside it. The field holds the value as shown
// (an angle in degrees); value() answers it in the host's units (radians).
class FieldSlider : public OwnControl {
public:
    FieldSlider(SliderStyle style, const OwnDescription &d, int th)
        : OwnControl(0, th + 4), style_(style), min_(d.min), max_(d.max) {
        const bool real = style == SliderStyle::Percent || style == SliderStyle::Angle || style == SliderStyle::Distance;
        if (style == SliderStyle::Angle && max_ <= min_) min_ = 0, max_ = 360;
        if (style == SliderStyle::Percent && max_ <= min_) min_ = 0, max_ = 100;
        FieldSpec spec;
        spec.type = real ? CellType::Float : CellType::Int;
        spec.ranged = !real;
        spec.clamped = style == SliderStyle::WithNumber || style == SliderStyle::Mini;
        spec.min = min_, spec.max = max_;
        // The mini slider's field is the description's width; the float kinds' width is unset.
        spec.width = style == SliderStyle::Mini && d.width > 0 ? d.width : real ? kFloatWell : kNumberWell;
        field_ = makeField(spec, th);
        const int beside = style == SliderStyle::Mini ? th + 4 : !real && d.width > 0 ? d.width : kDefaultLength;
        resize(field_->hotWidth() + kWellGap + beside, th + 4);
    }

    OwnValue value() const override {
        OwnValue v = field_->value();
        if (style_ == SliderStyle::Angle) v.f[0] = v.f[0] * std::numbers::pi / 180;
        return v;
    }
    void setValue(const OwnValue &v) override {
        OwnValue shown = v;
        if (style_ == SliderStyle::Angle) shown.f[0] = v.f[0] * 180 / std::numbers::pi;
        field_->setValue(shown);
    }
    bool hasRange() const override { return true; }
    int rangeMin() const override { return min_; }
    int rangeMax() const override { return max_; }
    void setRange(int min, int max) override {
        min_ = min, max_ = max;
        if (style_ == SliderStyle::Unbound || real()) return;  // the range bounds the track only
        field_->setRange(min, max);
        field_->setValue(field_->value());  // kept inside the new range
    }

    void draw(const OwnPaint &p) const override {
        OwnPaint inField{p.canvas, fieldRect(p.hot), p.label, p.ghosted, p.focused, p.userData, p.textHeight};
        field_->draw(inField);
        Rect b = beside(p.hot);
        if (style_ == SliderStyle::Mini) {
            look::face(p.canvas, b, dragging_);
            return;
        }
        p.canvas.box(p.ghosted ? look::style().ghostText : look::style().track, b.x, b.y + b.h / 2 - 1, b.w, 2);
        look::face(p.canvas, knob(b), false);
    }

    void press(OwnHost &host, Rect hot, int x, int y) override {
        if (!beside(hot).contains(x, y)) {
            field_->press(host, fieldRect(hot), x, y);
            return;
        }
        field_->blur(host);
        host.dropFocus();
        dragging_ = true;
        anchor_ = x;
        anchorValue_ = shown();
        if (style_ != SliderStyle::Mini) follow(host, hot, x);
    }
    void drag(OwnHost &host, Rect hot, int x, int) override {
        if (dragging_) follow(host, hot, x);
    }
    void release(OwnHost &, Rect, int, int) override { dragging_ = false; }
    bool key(OwnHost &host, int code) override { return field_->key(host, code); }
    void activate(OwnHost &host) override { field_->activate(host); }
    void blur(OwnHost &host) override { field_->blur(host); }

private:
    bool real() const { return field_->value().shape == OwnValue::Float; }
    double shown() const { return real() ? field_->value().f[0] : field_->value().i[0]; }
    void show(double v) {
        OwnValue o = field_->value();
        if (real())
            o.f[0] = v;
        else
            o.i[0] = static_cast<int>(std::lround(std::clamp<double>(v, INT_MIN, INT_MAX)));
        field_->setValue(o);
    }
    Rect fieldRect(Rect hot) const { return {hot.x, hot.y, field_->hotWidth(), hot.h}; }
    Rect beside(Rect hot) const {
        int x = hot.x + field_->hotWidth() + kWellGap;
        return {x, hot.y, hot.x + hot.w - x, hot.h};
    }
    int travel(Rect t) const { return std::max(t.w - look::kKnob, 1); }
    Rect knob(Rect t) const {
        double span = max_ > min_ ? static_cast<double>(max_) - min_ : 1;
        double at = std::clamp((shown() - min_) / span, 0.0, 1.0);
        return {t.x + static_cast<int>(at * travel(t)), t.y, look::kKnob, t.h};
    }

    void follow(OwnHost &host, Rect hot, int x) {
        double v;
        if (style_ == SliderStyle::Mini) {
            v = anchorValue_ + (static_cast<double>(x) - anchor_);  // the pointer anywhere an int reaches
            if (max_ > min_) v = std::clamp(v, static_cast<double>(min_), static_cast<double>(max_));
        } else {
            if (max_ <= min_) return;
            Rect t = beside(hot);
            double at = std::clamp((static_cast<double>(x) - t.x - look::kKnob / 2) / travel(t), 0.0, 1.0);
            v = min_ + at * (static_cast<double>(max_) - min_);
            if (!real()) v = std::round(v);
        }
        if (v == shown()) return;
        show(v);
        host.changed();
    }

    SliderStyle style_;
    int min_, max_;
    std::unique_ptr<OwnControl> field_;
    bool dragging_ = false;
    int anchor_ = 0;
    double anchorValue_ = 0;
};

}  // namespace

std::unique_ptr<OwnControl> makeSlider(SliderStyle style, const OwnDescription &d, int th) {
    if (style == SliderStyle::Track || style == SliderStyle::Vertical) return std::make_unique<Slider>(style, d, th);
    return std::make_unique<FieldSlider>(style, d, th);
}

}  // namespace hostsim
