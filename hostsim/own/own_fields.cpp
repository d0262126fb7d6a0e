// Wells the user types into: integer, float and string fields, their three-cell vector
// forms, the RGB kinds with a swatch, and the read-only "Info" kinds.
//
// A press on a cell takes the keyboard focus and starts editing a copy of the cell's
// text, cursor at its end. Characters insert at the cursor; backspace and delete remove;
// the cursor keys, home and end move. Return (or the keypad's enter) commits the text and
// lets the focus go; so does the focus moving away, when the text was edited. A committed
// text sets the cell (numbers that do not parse leave it as it was) and fires the event.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "host/key_characters.h"
#include "hostsim/pixels/font.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

constexpr int kCellGap = 3;
constexpr int kLastCharacter = 255;  // typed text arrives byte by byte

std::string formatReal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

class Field : public OwnControl {
public:
    Field(const FieldSpec &spec, int th) : OwnControl(spec.width, th + 4), spec_(spec) {}

    OwnValue value() const override {
        OwnValue v;
        bool vec = spec_.cells == 3;
        v.shape = spec_.type == CellType::String ? OwnValue::String
                : spec_.type == CellType::Float  ? (vec ? OwnValue::FloatVec : OwnValue::Float)
                                                 : (vec ? OwnValue::IntVec : OwnValue::Int);
        std::copy(ints_, ints_ + 3, v.i);
        std::copy(reals_, reals_ + 3, v.f);
        v.s = text_;
        return v;
    }
    void setValue(const OwnValue &v) override {
        for (int k = 0; k < 3; ++k) {
            ints_[k] = clamp(v.i[k]);
            reals_[k] = v.f[k];
        }
        text_ = v.s;
        editing_ = -1;
    }
    bool hasRange() const override { return spec_.ranged; }
    int rangeMin() const override { return spec_.min; }
    int rangeMax() const override { return spec_.max; }
    void setRange(int min, int max) override {
        spec_.min = min;
        spec_.max = max;
        spec_.clamped = true;
    }

    void draw(const OwnPaint &p) const override {
        for (int k = 0; k < spec_.cells; ++k) {
            Rect r = cell(p.hot, k);
            bool editable = !spec_.readOnly && !p.ghosted;
            look::well(p.canvas, r, editable ? look::style().edit : look::style().info);
            bool editingHere = p.focused && editing_ == k;
            std::string other;
            const std::string &shown = editingHere ? pending_ : (other = cellText(k));
            look::textIn(p.canvas, r, shown, look::textColour(p.ghosted), p.textHeight);
            if (editingHere) {
                look::focusFrame(p.canvas, r);
                // Only the shown start is measured: a caret past it stands at the cell's end.
                const int room = r.w - 2 * look::kTextInset, end = r.x + r.w - 3;
                int caret = cursor_ <= fittingBytes(pending_, room)
                                ? r.x + look::kTextInset + textWidth(pending_.substr(0, cursor_))
                                : end;
                p.canvas.box(look::style().focus, std::min(caret, end), r.y + 3, 1, r.h - 6);
            }
        }
        if (spec_.swatch) {
            Rect s = swatch(p.hot);
            look::well(p.canvas, s, rgbOf(ints_[0], ints_[1], ints_[2]));
        }
    }

    bool coversHotArea() const override { return spec_.cells == 1 && !spec_.swatch; }  // one well, edge to edge

    void press(OwnHost &host, Rect hot, int x, int y) override {
        for (int k = 0; k < spec_.cells; ++k)
            if (cell(hot, k).contains(x, y)) return edit(host, k);
    }
    void activate(OwnHost &host) override { edit(host, 0); }

    bool key(OwnHost &host, int code) override {
        if (editing_ < 0) return false;
        switch (code) {
        case LWDK_RETURN:
        case LWDK_PAD_ENTER:
            host.dropFocus();
            commit(host, true);  // last: the event callback may take the panel down
            return true;
        case KEY_BACKSPACE:
            if (cursor_ > 0) erase(--cursor_);
            return true;
        case LWDK_DELETE:
            if (cursor_ < pending_.size()) erase(cursor_);
            return true;
        case LWDK_CURSOR_LEFT: cursor_ -= cursor_ > 0; return true;
        case LWDK_CURSOR_RIGHT: cursor_ += cursor_ < pending_.size(); return true;
        case LWDK_HOME: cursor_ = 0; return true;
        case LWDK_END: cursor_ = pending_.size(); return true;
        default: break;
        }
        if (code < KEY_SPACE || code > kLastCharacter || code == KEY_DEL_CHARACTER) return false;
        pending_.insert(cursor_++, 1, static_cast<char>(code));
        edited_ = true;
        return true;
    }

    void blur(OwnHost &host) override {
        if (editing_ >= 0) commit(host, false);
    }

private:
    Rect swatch(Rect hot) const {
        int side = hot.h;
        return {hot.x + hot.w - side, hot.y, side, hot.h};
    }
    Rect cell(Rect hot, int k) const {
        int w = hot.w - (spec_.swatch ? hot.h + kCellGap : 0);
        int cw = (w - (spec_.cells - 1) * kCellGap) / spec_.cells;
        return {hot.x + k * (cw + kCellGap), hot.y, cw, hot.h};
    }
    int clamp(int v) const { return spec_.clamped && spec_.max >= spec_.min ? std::clamp(v, spec_.min, spec_.max) : v; }

    std::string cellText(int k) const {
        switch (spec_.type) {
        case CellType::Int: return std::to_string(ints_[k]);
        case CellType::Float: return formatReal(reals_[k]);
        case CellType::String: return text_;
        }
        return {};
    }

    void edit(OwnHost &host, int k) {
        if (spec_.readOnly || editing_ == k) return;
        if (editing_ >= 0 && !commit(host, false)) return;
        host.takeFocus();  // another field commits: its event callback may take this one down
        if (!host.alive()) return;
        editing_ = k;
        pending_ = cellText(k);
        cursor_ = pending_.size();
        edited_ = false;
    }

    void erase(size_t at) {
        pending_.erase(at, 1);
        edited_ = true;
    }

    // Return commits even an unchanged text (the user confirmed it); leaving the field only an
    // edited one. Answers whether the control outlived the event callback.
    bool commit(OwnHost &host, bool confirmed) {
        int k = editing_;
        editing_ = -1;
        if (!confirmed && !edited_) return true;
        const char *s = pending_.c_str();
        char *end = nullptr;
        errno = 0;
        switch (spec_.type) {
        case CellType::Int: {
            long v = std::strtol(s, &end, 10);
            if (end != s && errno != ERANGE && v >= INT_MIN && v <= INT_MAX) ints_[k] = clamp(static_cast<int>(v));
            break;
        }
        case CellType::Float: {
            double v = std::strtod(s, &end);
            if (end != s && errno != ERANGE) reals_[k] = v;
            break;
        }
        case CellType::String: text_ = pending_; break;
        }
        host.changed();
        return host.alive();
    }

    FieldSpec spec_;
    int ints_[3] = {0, 0, 0};
    double reals_[3] = {0, 0, 0};
    std::string text_;
    int editing_ = -1;       // the cell being edited, while the control has the focus
    std::string pending_;    // its text as typed
    size_t cursor_ = 0;      // in pending_, before the byte at this index
    bool edited_ = false;
};

}  // namespace

std::unique_ptr<OwnControl> makeField(const FieldSpec &spec, int th) { return std::make_unique<Field>(spec, th); }

}  // namespace hostsim
