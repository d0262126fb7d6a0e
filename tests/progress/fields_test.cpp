// Stored values and owned texts, the reserved slots, and refusing a null object.
#include <climits>
#include <cstring>

#include "tests/progress/progress_fixture.h"
#include "base/shared_records.h"

namespace vesk::testing {
namespace {

TEST(ProgressFields, SettersStoreWithoutDrawing) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    // Opening the window makes host calls of its own; clearing them leaves just what the setters
    // cause.
    b.host.log().clear();
    b.t.setProgressTotal(b.p, 200);
    b.t.setProgressValue(b.p, 99);
    b.t.incrementProgress(b.p);
    b.t.setProgressText(b.p, "Frame 100");
    b.t.setAbortText(b.p, "Stop?", "Sure?", nullptr);
    EXPECT_CALLS(b.calls(), {});
    EXPECT_EQ(b.t.getProgressTotal(b.p), 200);
    // 99 was stored, then one increment.
    EXPECT_EQ(b.t.getProgressValue(b.p), 100);

    b.t.setProgressValueText(b.p, 150, "Frame 150");
    EXPECT_CALLS(b.calls(), {});
    b.t.checkAbort(b.p);  // the next check shows them
    // The bar is 150 / 200 of the well less two: 0.75 * 398 = 298.5, truncated to 298. The new
    // text is painted in the same pass, before the panel's events are handled.
    EXPECT_CALLS(b.calls(), (Calls{CtlDraw()} + painting(298, "Frame 150") + Calls{PanelHandle("0")}));
}

// Signed overflow is undefined in C++, so a plain int addition would not guarantee this result.
// The window stays closed: the value belongs to the object.
TEST(ProgressFields, IncrementWrapsAtTheTop) {
    ProgressOnHost b;
    b.t.setProgressValue(b.p, INT_MAX);
    b.t.incrementProgress(b.p);
    EXPECT_EQ(b.t.getProgressValue(b.p), INT_MIN);
}

TEST(ProgressFields, TextsAreCopies) {
    ProgressOnHost b;
    char buffer[] = "Frame 1";
    b.t.setProgressText(b.p, buffer);
    // Both strings take eight bytes with their terminator, so the overwrite fits the array. A
    // stored pointer to the buffer would now read the new words.
    std::strcpy(buffer, "Gone!!!");
    EXPECT_STREQ(b.t.getProgressText(b.p), "Frame 1");
    EXPECT_NE(b.t.getProgressText(b.p), buffer);

    // Handing back the object's own copy keeps the text (the old copy is freed only
    // after the new one is made).
    b.t.setProgressText(b.p, b.t.getProgressText(b.p));
    EXPECT_STREQ(b.t.getProgressText(b.p), "Frame 1");
    // The combined setter must survive the same aliasing, so it too may free the old copy only
    // once the new one exists.
    b.t.setProgressValueText(b.p, 3, b.t.getProgressText(b.p));
    EXPECT_STREQ(b.t.getProgressText(b.p), "Frame 1");

    b.t.setProgressText(b.p, nullptr);
    EXPECT_EQ(b.t.getProgressText(b.p), nullptr);
    b.t.setProgressText(b.p, "x");
    // An empty text clears the field just as null does, through either setter.
    b.t.setProgressValueText(b.p, 4, "");
    EXPECT_EQ(b.t.getProgressText(b.p), nullptr);
}

TEST(ProgressFields, OutOfMemory) {
    hostsim::SimHost host;
    const VeskPanelProgress &t = vesk::kPanelProgress;
    // 1 refuses the very next allocation and 0 ends the refusals. The setting is global, so a test
    // that left it on would break those after it. A bare host is used because the object itself
    // must fail to be created.
    vesk::failAllocationsFrom(1);
    EXPECT_EQ(t.newProgress(host.global()), nullptr);
    EXPECT_CALLS(host.log().calls(), {});  // nothing taken from the host
    vesk::failAllocationsFrom(0);
}

// A copy that cannot be made leaves the field empty; the old copy is still freed.
TEST(ProgressFields, TextCopyThatCannotBeMadeLeavesTheFieldEmpty) {
    ProgressOnHost b;
    b.t.setProgressText(b.p, "first");
    vesk::failAllocationsFrom(1);
    b.t.setProgressText(b.p, "second");
    EXPECT_EQ(b.t.getProgressText(b.p), nullptr);

    // The count starts afresh with this call: allocation 1 succeeds, and those from 2 on are
    // refused.
    vesk::failAllocationsFrom(2);  // the title is copied, both lines are not
    b.t.setAbortText(b.p, "Stop?", "line 1", "line 2");
    // Allocation is restored before the window opens, so just the abort texts are affected.
    vesk::failAllocationsFrom(0);
    b.t.openProgress(b.p, "Rendering");
    b.userCloses();
    b.host.log().clear();
    b.t.checkAbort(b.p);
    // The lost first line gives way to the default question, and the lost second line reaches the
    // host as null.
    EXPECT_CALLS(b.host.log().only({"msgYesNo"}),
                 {YesNo("Stop?", "Abort Processing?", nullptr, "0")});
}

TEST(ProgressTable, ReservedSlotsKeepTheirFixedResults) {
    hostsim::SimHost host;
    const VeskPanelProgress &t = vesk::kPanelProgress;
    EXPECT_EQ(t.reserved0(), 0);
    EXPECT_EQ(t.reserved2(), 0);
    EXPECT_EQ(t.reserved4(), 0);
    EXPECT_EQ(t.reserved11(), 0);
    // Compares addresses: the slot must return the shared string itself, not merely an equal one.
    EXPECT_EQ(t.reserved6(), vesk::emptyString);
    EXPECT_STREQ(t.reserved6(), "");
    int anything = 0;
    // These slots return nothing to compare, so each gets the address of an int that must still be
    // 0 afterwards.
    for (auto slot : {t.reserved1, t.reserved3, t.reserved5, t.reserved7, t.reserved8, t.reserved9,
                      t.reserved10, t.reserved12, t.reserved27})
        slot(&anything);
    EXPECT_EQ(anything, 0);
    EXPECT_CALLS(host.log().calls(), {});
}

// Every entry refuses a null object before any host call.
TEST(ProgressTable, NullObjectIsRefused) {
    hostsim::SimHost host;
    const VeskPanelProgress &t = vesk::kPanelProgress;
    // Here the null is the host's global function, not a progress object.
    EXPECT_EQ(t.newProgress(nullptr), nullptr);
    EXPECT_EQ(t.openProgress(nullptr, "x"), 0);
    EXPECT_EQ(t.isProgressOpen(nullptr), 0);
    EXPECT_EQ(t.checkAbort(nullptr), 0);
    EXPECT_EQ(t.updateProgress(nullptr, 1, "x"), 0);
    EXPECT_EQ(t.getProgressTotal(nullptr), 0);
    EXPECT_EQ(t.getProgressValue(nullptr), 0);
    EXPECT_EQ(t.getProgressText(nullptr), nullptr);
    EXPECT_EQ(t.getHostPanel(nullptr), nullptr);
    // The entries without a result pass by returning at all; the valid values beside the null show
    // that the object alone decides.
    t.closeProgress(nullptr);
    t.setAbortText(nullptr, "a", "b", "c");
    t.setProgressTotal(nullptr, 1);
    t.setProgressValue(nullptr, 1);
    t.setProgressText(nullptr, "x");
    t.incrementProgress(nullptr);
    t.setProgressValueText(nullptr, 1, "x");
    t.freeProgress(nullptr);
    EXPECT_CALLS(host.log().calls(), {});
}

}  // namespace
}  // namespace vesk::testing
