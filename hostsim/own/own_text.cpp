// Controls without a value: TextControl (lines of text, read only) and BorderControl (the
// host's sunken border; a height of 0 makes it a divider).
#include <algorithm>

#include "hostsim/pixels/font.h"
#include "hostsim/pixels/host_look.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

int widest(const std::vector<std::string> &lines) {
    int w = 1;
    for (const std::string &line : lines) w = std::max(w, textWidth(line));
    return w;
}

class Text : public OwnControl {
public:
    Text(const OwnDescription &d, int th)
        : OwnControl(widest(d.items), std::max<int>(static_cast<int>(d.items.size()), 1) * th), lines_(d.items) {}

    void draw(const OwnPaint &p) const override {
        for (size_t k = 0; k < lines_.size(); ++k)
            p.canvas.text(look::textColour(p.ghosted), p.hot.x, p.hot.y + static_cast<int>(k) * p.textHeight, lines_[k]);
    }

private:
    std::vector<std::string> lines_;
};

// The host's own border, sunken; a description of height 0 gives its divider.
class Border : public OwnControl {
public:
    explicit Border(const OwnDescription &d) : OwnControl(std::max(d.width, 1), std::max(d.height, 2)), divider_(d.height <= 0) {}

    void draw(const OwnPaint &p) const override {
        drawHostBorder(p.canvas, -1, p.hot.x, p.hot.y, p.hot.w, divider_ ? 0 : p.hot.h);
    }

private:
    bool divider_;
};

}  // namespace

std::unique_ptr<OwnControl> makeText(const OwnDescription &d, int th) { return std::make_unique<Text>(d, th); }
std::unique_ptr<OwnControl> makeBorder(const OwnDescription &d) { return std::make_unique<Border>(d); }

}  // namespace hostsim
