#include "module/placeholder.h"
#include "module/tables.h"

namespace vesk {

extern const VeskPanelProgress kPanelProgress = {
    .reserved0 = VESK_PLACEHOLDER(VeskPanelProgress, reserved0),
    .reserved1 = VESK_PLACEHOLDER(VeskPanelProgress, reserved1),
    .reserved2 = VESK_PLACEHOLDER(VeskPanelProgress, reserved2),
    .reserved3 = VESK_PLACEHOLDER(VeskPanelProgress, reserved3),
    .reserved4 = VESK_PLACEHOLDER(VeskPanelProgress, reserved4),
    .reserved5 = VESK_PLACEHOLDER(VeskPanelProgress, reserved5),
    .reserved6 = VESK_PLACEHOLDER(VeskPanelProgress, reserved6),
    .reserved7 = VESK_PLACEHOLDER(VeskPanelProgress, reserved7),
    .reserved8 = VESK_PLACEHOLDER(VeskPanelProgress, reserved8),
    .reserved9 = VESK_PLACEHOLDER(VeskPanelProgress, reserved9),
    .reserved10 = VESK_PLACEHOLDER(VeskPanelProgress, reserved10),
    .reserved11 = VESK_PLACEHOLDER(VeskPanelProgress, reserved11),
    .reserved12 = VESK_PLACEHOLDER(VeskPanelProgress, reserved12),
    .newProgress = VESK_PLACEHOLDER(VeskPanelProgress, newProgress),
    .openProgress = VESK_PLACEHOLDER(VeskPanelProgress, openProgress),
    .closeProgress = VESK_PLACEHOLDER(VeskPanelProgress, closeProgress),
    .isProgressOpen = VESK_PLACEHOLDER(VeskPanelProgress, isProgressOpen),
    .checkAbort = VESK_PLACEHOLDER(VeskPanelProgress, checkAbort),
    .updateProgress = VESK_PLACEHOLDER(VeskPanelProgress, updateProgress),
    .setAbortText = VESK_PLACEHOLDER(VeskPanelProgress, setAbortText),
    .getProgressTotal = VESK_PLACEHOLDER(VeskPanelProgress, getProgressTotal),
    .setProgressTotal = VESK_PLACEHOLDER(VeskPanelProgress, setProgressTotal),
    .getProgressValue = VESK_PLACEHOLDER(VeskPanelProgress, getProgressValue),
    .setProgressValue = VESK_PLACEHOLDER(VeskPanelProgress, setProgressValue),
    .getProgressText = VESK_PLACEHOLDER(VeskPanelProgress, getProgressText),
    .setProgressText = VESK_PLACEHOLDER(VeskPanelProgress, setProgressText),
    .incrementProgress = VESK_PLACEHOLDER(VeskPanelProgress, incrementProgress),
    .reserved27 = VESK_PLACEHOLDER(VeskPanelProgress, reserved27),
    .setProgressValueText = VESK_PLACEHOLDER(VeskPanelProgress, setProgressValueText),
    .getHostPanel = VESK_PLACEHOLDER(VeskPanelProgress, getHostPanel),
    .freeProgress = VESK_PLACEHOLDER(VeskPanelProgress, freeProgress),
};

}  // namespace vesk
