// The kinds of control the host's addControl knows, by name.
#pragma once

#include <cstddef>
#include <cstring>

inline constexpr const char *kHostControlKinds[] = {
    "ButtonControl", "BoolControl", "BoolButtonControl", "NumControl", "NumInfoControl",
    "FloatControl", "FloatInfoControl", "VecControl", "VecInfoControl", "RGBControl",
    "MiniRGBControl", "MiniHSVControl", "RGBVecControl", "FVecControl", "FVecInfoControl",
    "SliderControl", "HSlideControl", "VSlideControl", "UnboundSlideControl", "MiniSliderControl",
    "PercentControl", "AngleControl", "MiniDistanceControl", "EditControl", "InfoControl",
    "FileControl", "FileButtonControl", "LoadControl", "LoadButtonControl", "SaveControl",
    "SaveButtonControl", "DirControl", "DirButtonControl", "TextControl", "ChoiceControl",
    "TabChoiceControl", "PopupControl", "PopDownControl", "CustomPopupControl", "ListBoxControl",
    "MultiListBoxControl", "TreeControl", "AreaControl", "CanvasControl", "BorderControl",
    "DragAreaControl", "DragButtonControl", "OpenGLControl",
};

// Kinds whose description is an area and that have no value: they get mouse clicks.
inline constexpr const char *kHostAreaKinds[] = {
    "AreaControl", "CanvasControl", "BorderControl", "DragAreaControl", "DragButtonControl", "OpenGLControl",
};

template <std::size_t N>
bool isKindIn(const char *const (&kinds)[N], const char *kind) {
    if (!kind) return false;
    for (const char *k : kinds)
        if (!std::strcmp(k, kind)) return true;
    return false;
}
