// Menu items: fixed texts counted up to their null, or asked of the client's callbacks
// with the data given to menuSetCallback.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/shared_records.h"
#include "tests/controls/menu_button_fixture.h"

namespace {

using vesk::testing::MenuButtonTest;

// Asks a button for its item count and names, directly and by opening the menu, where the host
// asks through the same functions. With a fixed list the answers come from the array; with client
// callbacks each question is passed on and recorded. The callbacks are plain functions, so they
// reach the running test through two file-level pointers, which must be set before the first
// question.
TEST_F(MenuButtonTest, FixedTextsAreCountedAndIndexedWithinTheList) {
    VeskMenuButton *button = fixed();
    EXPECT_EQ(vesk::menuCountItems(button), 2);
    EXPECT_STREQ(vesk::menuItemName(button, 0), "A");
    EXPECT_STREQ(vesk::menuItemName(button, 1), "B");
    // Index 2 is where the list's null stands, so even that is outside.
    for (int outside : {2, 3, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(outside);
        // Compares addresses: the shared string itself comes back, not a copy of it.
        EXPECT_EQ(vesk::menuItemName(button, outside), vesk::emptyString);
    }
    // What the host shows when it opens the menu.
    vesk::menuDeploy(button, 1);
    EXPECT_EQ(host.menus()[0]->lastShown, (std::vector<std::string>{"A", "B"}));
    vesk::menuDestroy(button);
}

TEST_F(MenuButtonTest, NoFixedTextsMeansNoItems) {
    const char *none[] = {nullptr};
    // The cast gives both entries the same type, which the braced list needs.
    for (const char **items : {none, static_cast<const char **>(nullptr)}) {
        SCOPED_TRACE(items ? "empty list" : "null list");
        VeskMenuButton *button = fixed(items);
        EXPECT_EQ(vesk::menuCountItems(button), 0);
        EXPECT_EQ(vesk::menuItemName(button, 0), vesk::emptyString);
        vesk::menuDestroy(button);
    }
}

// What the client's callbacks were asked, and with what.
struct Asked {
    std::vector<std::string> calls;
};
Asked *asked = nullptr;
VeskMenuButton *expectedButton = nullptr;

int countThree(VeskMenuButton *button, void *data) {
    EXPECT_EQ(button, expectedButton);
    // Writes the data pointer as a number, so the log shows which data arrived: "count 42" for 42.
    asked->calls.push_back("count " + std::to_string(reinterpret_cast<std::intptr_t>(data)));
    return 3;
}

const char *nameByIndex(VeskMenuButton *button, void *data, int index) {
    static const char *names[] = {"zero", "one", "two"};
    EXPECT_EQ(button, expectedButton);
    asked->calls.push_back("name " + std::to_string(reinterpret_cast<std::intptr_t>(data)) + " " +
                           std::to_string(index));
    return index >= 0 && index < 3 ? names[index] : "other";
}

void ignoreChoice(VeskMenuButton *, void *, int) {}

TEST_F(MenuButtonTest, CallbacksGetTheButtonAndTheCallbackData) {
    Asked log;
    asked = &log;
    VeskMenuButton *button =
        vesk::menuCreateFunc(host.global(), panel, 100, "Pick", nameByIndex, countThree);
    expectedButton = button;

    // Before menuSetCallback the data is 0.
    EXPECT_EQ(vesk::menuCountItems(button), 3);
    EXPECT_STREQ(vesk::menuItemName(button, 1), "one");
    // Any index is the client's to answer.
    EXPECT_STREQ(vesk::menuItemName(button, 7), "other");
    // The log opens with the first question above, so creating the button asked the client
    // nothing.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"count 0", "name 0 1", "name 0 7"}));

    log.calls.clear();
    vesk::menuSetCallback(button, ignoreChoice, reinterpret_cast<void *>(42));
    // Forced and with no answer queued: the menu is filled and then dismissed, so ignoreChoice is
    // not called.
    vesk::menuDeploy(button, 1);
    // The count is asked once, then each name in rising order, now with the new data.
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"count 42", "name 42 0", "name 42 1", "name 42 2"}));
    EXPECT_EQ(host.menus()[0]->lastShown, (std::vector<std::string>{"zero", "one", "two"}));

    vesk::menuDestroy(button);
    // The log is local to this test; the pointer must not outlive it.
    asked = nullptr;
}

}  // namespace
