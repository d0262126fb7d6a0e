// The kinds of control the host's addControl knows, by name, grouped by the value each
// one carries (attribute 4).
#pragma once

#include <cstddef>
#include <cstring>

namespace control_kind {

// Buttons: the event is the press. Booleans: integer 0 or 1.
inline constexpr const char *kButton = "ButtonControl";
inline constexpr const char *kBool = "BoolControl";
inline constexpr const char *kBoolButton = "BoolButtonControl";

// Integer fields.
inline constexpr const char *kNum = "NumControl";
inline constexpr const char *kNumInfo = "NumInfoControl";
// Float fields (double).
inline constexpr const char *kFloat = "FloatControl";
inline constexpr const char *kFloatInfo = "FloatInfoControl";
// Int vectors.
inline constexpr const char *kVec = "VecControl";
inline constexpr const char *kVecInfo = "VecInfoControl";
inline constexpr const char *kRGB = "RGBControl";
inline constexpr const char *kMiniRGB = "MiniRGBControl";
inline constexpr const char *kMiniHSV = "MiniHSVControl";
inline constexpr const char *kRGBVec = "RGBVecControl";
// Float vectors.
inline constexpr const char *kFVec = "FVecControl";
inline constexpr const char *kFVecInfo = "FVecInfoControl";

// Integers from a range description.
inline constexpr const char *kSlider = "SliderControl";
inline constexpr const char *kHSlide = "HSlideControl";
inline constexpr const char *kVSlide = "VSlideControl";
inline constexpr const char *kUnboundSlide = "UnboundSlideControl";
inline constexpr const char *kMiniSlider = "MiniSliderControl";
inline constexpr const char *kPercent = "PercentControl";
inline constexpr const char *kAngle = "AngleControl";
inline constexpr const char *kMiniDistance = "MiniDistanceControl";

// Strings through the client's buffer.
inline constexpr const char *kEdit = "EditControl";
inline constexpr const char *kInfo = "InfoControl";
inline constexpr const char *kFile = "FileControl";
inline constexpr const char *kFileButton = "FileButtonControl";
inline constexpr const char *kLoad = "LoadControl";
inline constexpr const char *kLoadButton = "LoadButtonControl";
inline constexpr const char *kSave = "SaveControl";
inline constexpr const char *kSaveButton = "SaveButtonControl";
inline constexpr const char *kDir = "DirControl";
inline constexpr const char *kDirButton = "DirButtonControl";

// Lines of text; no value.
inline constexpr const char *kText = "TextControl";

// Choice indices.
inline constexpr const char *kChoice = "ChoiceControl";
inline constexpr const char *kTabChoice = "TabChoiceControl";
inline constexpr const char *kPopup = "PopupControl";
inline constexpr const char *kPopDown = "PopDownControl";
inline constexpr const char *kCustomPopup = "CustomPopupControl";
inline constexpr const char *kListBox = "ListBoxControl";
inline constexpr const char *kMultiListBox = "MultiListBoxControl";

// A pointer: the selected node.
inline constexpr const char *kTree = "TreeControl";

// Areas: no value; they get mouse click events.
inline constexpr const char *kArea = "AreaControl";
inline constexpr const char *kCanvas = "CanvasControl";
inline constexpr const char *kBorder = "BorderControl";
inline constexpr const char *kDragArea = "DragAreaControl";
inline constexpr const char *kDragButton = "DragButtonControl";
inline constexpr const char *kOpenGL = "OpenGLControl";
// The scene's items (item description) and channels (area), the palette, an embedded panel.
inline constexpr const char *kLWList = "LWListControl";
inline constexpr const char *kLWPickList = "LWPickListControl";
inline constexpr const char *kChannel = "ChannelControl";
inline constexpr const char *kPalette = "PaletteControl";  // range type word, area width and height
inline constexpr const char *kXPanel = "XPanelControl";

// ChoiceControl's vertical field: 0 lays the items across, 1 down; PopDownControl's is 2.
enum ChoiceLayout : int { CHOICE_ACROSS = 0, CHOICE_DOWN = 1, CHOICE_POPDOWN = 2 };

}  // namespace control_kind

inline constexpr const char *kHostControlKinds[] = {
    control_kind::kButton, control_kind::kBool, control_kind::kBoolButton, control_kind::kNum,
    control_kind::kNumInfo, control_kind::kFloat, control_kind::kFloatInfo, control_kind::kVec,
    control_kind::kVecInfo, control_kind::kRGB, control_kind::kMiniRGB, control_kind::kMiniHSV,
    control_kind::kRGBVec, control_kind::kFVec, control_kind::kFVecInfo, control_kind::kSlider,
    control_kind::kHSlide, control_kind::kVSlide, control_kind::kUnboundSlide,
    control_kind::kMiniSlider, control_kind::kPercent, control_kind::kAngle,
    control_kind::kMiniDistance, control_kind::kEdit, control_kind::kInfo, control_kind::kFile,
    control_kind::kFileButton, control_kind::kLoad, control_kind::kLoadButton, control_kind::kSave,
    control_kind::kSaveButton, control_kind::kDir, control_kind::kDirButton, control_kind::kText,
    control_kind::kChoice, control_kind::kTabChoice, control_kind::kPopup, control_kind::kPopDown,
    control_kind::kCustomPopup, control_kind::kListBox, control_kind::kMultiListBox,
    control_kind::kTree, control_kind::kArea, control_kind::kCanvas, control_kind::kBorder,
    control_kind::kDragArea, control_kind::kDragButton, control_kind::kOpenGL, control_kind::kLWList,
    control_kind::kLWPickList, control_kind::kChannel, control_kind::kPalette, control_kind::kXPanel,
};

// Kinds whose description is an area and that have no value: they get mouse clicks.
inline constexpr const char *kHostAreaKinds[] = {
    control_kind::kArea, control_kind::kCanvas, control_kind::kBorder, control_kind::kDragArea,
    control_kind::kDragButton, control_kind::kOpenGL,
};

template <std::size_t N>
bool isKindIn(const char *const (&kinds)[N], const char *kind) {
    if (!kind) return false;
    for (const char *k : kinds)
        if (!std::strcmp(k, kind)) return true;
    return false;
}
