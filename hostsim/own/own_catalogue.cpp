// The catalogue: every kind name of the host's own controls onto the family that makes it.
#include <functional>
#include <string_view>
#include <unordered_map>

#include "hostsim/pixels/font.h"
#include "hostsim/own/own_kinds.h"
#include "hostsim/own/own_look.h"

namespace hostsim {
namespace {

namespace k = control_kind;

constexpr int kNumberWidth = 60;
constexpr int kFloatWidth = 72;
constexpr int kVectorCell = 56;
constexpr int kColourCell = 40;
constexpr int kMiniColourCell = 32;
// Counted in characters, not pixels; text() turns it into a width.
constexpr int kDefaultCharacters = 20;
constexpr int kColourMax = 255;

using Maker = std::function<std::unique_ptr<OwnControl>(const OwnDescription &, const std::string &, int)>;

// One row of the table. The lookup map keeps a view of kind and a pointer to the row, so both must
// last as long as the program uses the map.
struct Entry {
    const char *kind;
    Maker make;
};

// Returns a maker with these arguments captured by value, since it runs long after this call has
// ended. It ignores the client's description and label: such a field has the same width whatever
// the client asks for, and only th varies.
Maker field(CellType type, int cells, bool readOnly, int width) {
    return [=](const OwnDescription &, const std::string &, int th) {
        FieldSpec s;
        s.type = type;
        s.cells = cells;
        s.readOnly = readOnly;
        s.width = width;
        return makeField(s, th);
    };
}

// A colour is a three-cell field clamped at kColourMax. The cell type is not set here, so it stays
// at FieldSpec's default.
Maker colour(int cell, bool swatch) {
    return [=](const OwnDescription &, const std::string &, int th) {
        FieldSpec s;
        s.cells = 3;
        s.swatch = swatch;
        s.clamped = true;
        s.max = kColourMax;
        // Three cells, two gaps of 3 between them and, with a swatch, a further th + 4 for it and
        // its gap of 3. With cells of 40 and th 14 that is 120 + 6 + 21 = 147; cells of 32 without
        // a swatch give 96 + 6 = 102.
        s.width = 3 * cell + 2 * 3 + (swatch ? th + 4 + 3 : 0);
        return makeField(s, th);
    };
}

// Serves both the editable and the read-only text kinds, which differ only in the flag.
Maker text(bool readOnly) {
    return [=](const OwnDescription &d, const std::string &, int th) {
        FieldSpec s;
        s.type = CellType::String;
        s.readOnly = readOnly;
        // The description's width is in characters, each reckoned as wide as a "0"; zero or less
        // falls back to the default of 20. If a "0" were 7 pixels wide, a width of 10 would give
        // 70 plus the inset on both sides.
        s.width = (d.width > 0 ? d.width : kDefaultCharacters) * textWidth("0") + 2 * look::kTextInset;
        return makeField(s, th);
    };
}

// The file, load, save and directory kinds all share this maker, and the kind name is not handed
// on, so makeFileField cannot tell them apart by it.
Maker fileField() {
    return [](const OwnDescription &d, const std::string &, int th) { return makeFileField(d, th); };
}
// Unlike fileField, this passes the label on to the control.
Maker fileButton() {
    return [](const OwnDescription &d, const std::string &l, int th) { return makeFileButton(d, l, th); };
}

Maker slider(SliderStyle style) {
    return [=](const OwnDescription &d, const std::string &, int th) { return makeSlider(style, d, th); };
}

// Each row ties a kind name to a maker with one signature, and the small lambdas drop the
// arguments their kind has no use for. Kinds that differ in one trait share a make function and
// pass a flag or a style, as kPopup and kPopDown do; kLWList and kChannel are made exactly alike.
// The vector rows are 3 * 56 + 6 = 174 wide, three cells and two gaps of 3. To add a kind, add a
// row: the lookup needs no other change.
const Entry kCatalogue[] = {
    {k::kButton, [](const OwnDescription &d, const std::string &l, int th) { return makeButton(d, l, th); }},
    {k::kBool, [](const OwnDescription &, const std::string &, int th) { return makeBool(th); }},
    {k::kBoolButton, [](const OwnDescription &d, const std::string &l, int th) { return makeBoolButton(d, l, th); }},

    {k::kNum, field(CellType::Int, 1, false, kNumberWidth)},
    {k::kNumInfo, field(CellType::Int, 1, true, kNumberWidth)},
    {k::kFloat, field(CellType::Float, 1, false, kFloatWidth)},
    {k::kFloatInfo, field(CellType::Float, 1, true, kFloatWidth)},
    {k::kVec, field(CellType::Int, 3, false, 3 * kVectorCell + 6)},
    {k::kVecInfo, field(CellType::Int, 3, true, 3 * kVectorCell + 6)},
    {k::kRGB, colour(kColourCell, true)},
    {k::kMiniRGB, colour(kMiniColourCell, true)},
    {k::kMiniHSV, colour(kMiniColourCell, false)},  // its cells are not red, green and blue
    {k::kRGBVec, colour(kColourCell, true)},
    {k::kFVec, field(CellType::Float, 3, false, 3 * kVectorCell + 6)},
    {k::kFVecInfo, field(CellType::Float, 3, true, 3 * kVectorCell + 6)},

    {k::kSlider, slider(SliderStyle::WithNumber)},
    {k::kHSlide, slider(SliderStyle::Track)},
    {k::kVSlide, slider(SliderStyle::Vertical)},
    {k::kUnboundSlide, slider(SliderStyle::Unbound)},
    {k::kMiniSlider, slider(SliderStyle::Mini)},
    {k::kPercent, slider(SliderStyle::Percent)},
    {k::kAngle, slider(SliderStyle::Angle)},
    {k::kMiniDistance, slider(SliderStyle::Distance)},

    {k::kEdit, text(false)},
    {k::kInfo, text(true)},
    {k::kFile, fileField()},
    {k::kFileButton, fileButton()},
    {k::kLoad, fileField()},
    {k::kLoadButton, fileButton()},
    {k::kSave, fileField()},
    {k::kSaveButton, fileButton()},
    {k::kDir, fileField()},
    {k::kDirButton, fileButton()},

    {k::kText, [](const OwnDescription &d, const std::string &, int th) { return makeText(d, th); }},

    {k::kChoice, [](const OwnDescription &d, const std::string &, int th) { return makeChoice(d, false, th); }},
    {k::kTabChoice, [](const OwnDescription &d, const std::string &, int th) { return makeChoice(d, true, th); }},
    {k::kPopup, [](const OwnDescription &d, const std::string &l, int th) { return makePopup(d, false, l, th); }},
    {k::kPopDown, [](const OwnDescription &d, const std::string &l, int th) { return makePopup(d, true, l, th); }},
    {k::kCustomPopup, [](const OwnDescription &d, const std::string &, int th) { return makeCustomPopup(d, th); }},
    {k::kListBox, [](const OwnDescription &d, const std::string &, int th) { return makeListBox(d, false, th); }},
    {k::kMultiListBox, [](const OwnDescription &d, const std::string &, int th) { return makeListBox(d, true, th); }},
    {k::kTree, [](const OwnDescription &d, const std::string &, int th) { return makeTree(d, th); }},

    {k::kBorder, [](const OwnDescription &d, const std::string &, int) { return makeBorder(d); }},
    {k::kDragButton, [](const OwnDescription &d, const std::string &, int th) { return makeDragButton(d, th); }},
    {k::kDragArea, [](const OwnDescription &d, const std::string &, int) { return makeDragArea(d); }},
    {k::kLWList, [](const OwnDescription &d, const std::string &, int th) { return makeSceneList(d, false, th); }},
    {k::kLWPickList, [](const OwnDescription &d, const std::string &, int th) { return makeSceneList(d, true, th); }},
    {k::kChannel, [](const OwnDescription &d, const std::string &, int th) { return makeSceneList(d, false, th); }},
    {k::kPalette, [](const OwnDescription &d, const std::string &, int) { return makePalette(d); }},
    {k::kXPanel, [](const OwnDescription &d, const std::string &, int) { return makeXPanelPlaceholder(d); }},
};

}  // namespace

std::unique_ptr<OwnControl> makeOwnControl(const std::string &kind, const OwnDescription &desc,
                                           const std::string &label, int textHeight) {
    // Looked up by hash: every control a client adds asks, and a fuzzer adds millions.
    static const std::unordered_map<std::string_view, const Entry *> byKind = [] {
        // Built once, at the first call, and only read afterwards.
        std::unordered_map<std::string_view, const Entry *> m;
        // The keys are views, not copies, of the rows' names. emplace keeps the first entry for a
        // key, so a second row with the same kind would be ignored without any error.
        for (const Entry &e : kCatalogue) m.emplace(e.kind, &e);
        return m;
    }();
    // The string converts to a view for the search, so a lookup copies no text; the name must
    // match exactly, case included.
    auto it = byKind.find(kind);
    // A name that is not in the table gives null, which the caller must check for before using the
    // control.
    return it == byKind.end() ? nullptr : it->second->make(desc, label, textHeight);
}

}  // namespace hostsim
