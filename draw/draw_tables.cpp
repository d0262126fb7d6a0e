#include "module/placeholder.h"
#include "module/tables.h"

namespace vesk {

extern const VeskRasterDraw kRasterDraw = {
    .drawChecker = VESK_PLACEHOLDER(VeskRasterDraw, drawChecker),
    .drawHorzGroove = VESK_PLACEHOLDER(VeskRasterDraw, drawHorzGroove),
    .drawVertGroove = VESK_PLACEHOLDER(VeskRasterDraw, drawVertGroove),
    .drawBevelFrame = VESK_PLACEHOLDER(VeskRasterDraw, drawBevelFrame),
    .drawBevelBox = VESK_PLACEHOLDER(VeskRasterDraw, drawBevelBox),
    .drawOutlinedBevelBox = VESK_PLACEHOLDER(VeskRasterDraw, drawOutlinedBevelBox),
    .drawGradientButton = VESK_PLACEHOLDER(VeskRasterDraw, drawGradientButton),
    .drawIcon = VESK_PLACEHOLDER(VeskRasterDraw, drawIcon),
    .iconWidth = VESK_PLACEHOLDER(VeskRasterDraw, iconWidth),
    .iconHeight = VESK_PLACEHOLDER(VeskRasterDraw, iconHeight),
    .drawExpander = VESK_PLACEHOLDER(VeskRasterDraw, drawExpander),
    .drawArrow = VESK_PLACEHOLDER(VeskRasterDraw, drawArrow),
    .drawHorzGradient = VESK_PLACEHOLDER(VeskRasterDraw, drawHorzGradient),
    .drawVertGradient = VESK_PLACEHOLDER(VeskRasterDraw, drawVertGradient),
};

extern const VeskPanelDraw kPanelDraw = {
    .drawChecker = VESK_PLACEHOLDER(VeskPanelDraw, drawChecker),
    .drawHorzGroove = VESK_PLACEHOLDER(VeskPanelDraw, drawHorzGroove),
    .drawVertGroove = VESK_PLACEHOLDER(VeskPanelDraw, drawVertGroove),
    .drawBevelFrame = VESK_PLACEHOLDER(VeskPanelDraw, drawBevelFrame),
    .drawBevelBox = VESK_PLACEHOLDER(VeskPanelDraw, drawBevelBox),
    .drawOutlinedBevelBox = VESK_PLACEHOLDER(VeskPanelDraw, drawOutlinedBevelBox),
    .drawGradientButton = VESK_PLACEHOLDER(VeskPanelDraw, drawGradientButton),
    .drawIcon = VESK_PLACEHOLDER(VeskPanelDraw, drawIcon),
    .iconWidth = VESK_PLACEHOLDER(VeskPanelDraw, iconWidth),
    .iconHeight = VESK_PLACEHOLDER(VeskPanelDraw, iconHeight),
    .drawExpander = VESK_PLACEHOLDER(VeskPanelDraw, drawExpander),
    .drawArrow = VESK_PLACEHOLDER(VeskPanelDraw, drawArrow),
    .drawHorzGradient = VESK_PLACEHOLDER(VeskPanelDraw, drawHorzGradient),
    .drawVertGradient = VESK_PLACEHOLDER(VeskPanelDraw, drawVertGradient),
    .drawSizeGrip = VESK_PLACEHOLDER(VeskPanelDraw, drawSizeGrip),
};

}  // namespace vesk
