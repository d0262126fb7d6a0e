// The makers of the host's own kinds, one family per file; own_catalogue.cpp maps the
// kind names onto them.
#pragma once

#include <memory>
#include <string>

#include "host/control_kinds.h"
#include "host/panel_services.h"
#include "hostsim/own/own_control.h"

namespace hostsim {

// own_buttons.cpp
std::unique_ptr<OwnControl> makeButton(const OwnDescription &d, const std::string &label, int th);
std::unique_ptr<OwnControl> makeBool(int th);
std::unique_ptr<OwnControl> makeBoolButton(const OwnDescription &d, const std::string &label, int th);

// own_fields.cpp: wells of one or three cells the user types into (or reads only).
enum class CellType { Int, Float, String };
struct FieldSpec {
    CellType type = CellType::Int;
    int cells = 1;            // 1, or 3 for the vector kinds
    bool readOnly = false;    // the "Info" kinds
    bool swatch = false;      // the RGB kinds show the colour beside the cells
    bool clamped = false;     // [min, max] bounds every cell
    bool ranged = false;      // the bounds are a range the client reads and sets (19, 20)
    int min = 0, max = 0;
    int width = 0;            // the well's width in pixels
};
std::unique_ptr<OwnControl> makeField(const FieldSpec &spec, int th);

// own_files.cpp: a string field with a button opening the host's file dialog, or the button alone.
std::unique_ptr<OwnControl> makeFileField(const OwnDescription &d, int th);
std::unique_ptr<OwnControl> makeFileButton(const OwnDescription &d, const std::string &label, int th);

// own_drags.cpp: DragButtonControl and DragAreaControl.
std::unique_ptr<OwnControl> makeDragButton(const OwnDescription &d, int th);
std::unique_ptr<OwnControl> makeDragArea(const OwnDescription &d);

// own_sliders.cpp
enum class SliderStyle { WithNumber, Track, Vertical, Mini, Unbound, Percent, Angle, Distance };
std::unique_ptr<OwnControl> makeSlider(SliderStyle style, const OwnDescription &d, int th);

// own_choices.cpp
std::unique_ptr<OwnControl> makeChoice(const OwnDescription &d, bool tabs, int th);
std::unique_ptr<OwnControl> makePopup(const OwnDescription &d, bool popDown, const std::string &label, int th);
std::unique_ptr<OwnControl> makeCustomPopup(const OwnDescription &d, int th);

// own_lists.cpp
std::unique_ptr<OwnControl> makeListBox(const OwnDescription &d, bool multi, int th);
std::unique_ptr<OwnControl> makeTree(const OwnDescription &d, int th);

// own_text.cpp
std::unique_ptr<OwnControl> makeText(const OwnDescription &d, int th);
std::unique_ptr<OwnControl> makeBorder(const OwnDescription &d);

// own_scene_lists.cpp: the scene's items and channels (from d.entries), the palette, and
// a placeholder for an embedded panel of the host's other panel system.
std::unique_ptr<OwnControl> makeSceneList(const OwnDescription &d, bool pick, int th);
std::unique_ptr<OwnControl> makePalette(const OwnDescription &d);
std::unique_ptr<OwnControl> makeXPanelPlaceholder(const OwnDescription &d);

}  // namespace hostsim
