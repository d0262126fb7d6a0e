// The Vesk_PanelProgress table. The reserved slots keep their fixed results.
#include "host/statics.h"
#include "module/descriptor.h"
#include "module/tables.h"
#include "progress/progress_panel.h"

namespace vesk {
namespace {

int reservedZero() { return 0; }
const char *reservedEmptyText() { return emptyString; }

}  // namespace

extern const VeskPanelProgress kPanelProgress = {
    .reserved0 = reservedZero,
    .reserved1 = moduleShutdown,
    .reserved2 = reservedZero,
    .reserved3 = moduleShutdown,
    .reserved4 = reservedZero,
    .reserved5 = moduleShutdown,
    .reserved6 = reservedEmptyText,
    .reserved7 = moduleShutdown,
    .reserved8 = moduleShutdown,
    .reserved9 = moduleShutdown,
    .reserved10 = moduleShutdown,
    .reserved11 = reservedZero,
    .reserved12 = moduleShutdown,
    .newProgress = progress::newProgress,
    .openProgress = progress::openProgress,
    .closeProgress = progress::closeProgress,
    .isProgressOpen = progress::isProgressOpen,
    .checkAbort = progress::checkAbort,
    .updateProgress = progress::updateProgress,
    .setAbortText = progress::setAbortText,
    .getProgressTotal = progress::getProgressTotal,
    .setProgressTotal = progress::setProgressTotal,
    .getProgressValue = progress::getProgressValue,
    .setProgressValue = progress::setProgressValue,
    .getProgressText = progress::getProgressText,
    .setProgressText = progress::setProgressText,
    .incrementProgress = progress::incrementProgress,
    .reserved27 = moduleShutdown,
    .setProgressValueText = progress::setProgressValueText,
    .getHostPanel = progress::getHostPanel,
    .freeProgress = progress::freeProgress,
};

}  // namespace vesk
