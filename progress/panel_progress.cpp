// The Vesk_PanelProgress table. The reserved slots keep their fixed results.
#include "base/shared_records.h"
#include "module/tables.h"
#include "progress/progress_panel.h"

namespace vesk {
namespace {

// Answers for reserved slots 0, 2, 4 and 11.
int reservedZero() { return 0; }
void reservedNothing(void *) {}
// Returns the shared emptyString, not a fresh copy, so the caller has nothing to free.
const char *reservedEmptyText() { return emptyString; }

}  // namespace

// The number in a reserved slot's name is its zero-based position: thirteen come first, so
// newProgress sits at 13, and reserved27 holds the place between incrementProgress and
// setProgressValueText. Dropping one would shift the later slots under clients built against this
// layout. Reserved slots point at real functions, so a client that calls one gets a fixed result
// instead of jumping through a null pointer.
extern const VeskPanelProgress kPanelProgress = {
    .reserved0 = reservedZero,
    .reserved1 = reservedNothing,
    .reserved2 = reservedZero,
    .reserved3 = reservedNothing,
    .reserved4 = reservedZero,
    .reserved5 = reservedNothing,
    .reserved6 = reservedEmptyText,
    .reserved7 = reservedNothing,
    .reserved8 = reservedNothing,
    .reserved9 = reservedNothing,
    .reserved10 = reservedNothing,
    .reserved11 = reservedZero,
    .reserved12 = reservedNothing,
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
    .reserved27 = reservedNothing,
    .setProgressValueText = progress::setProgressValueText,
    .getHostPanel = progress::getHostPanel,
    .freeProgress = progress::freeProgress,
};

}  // namespace vesk
