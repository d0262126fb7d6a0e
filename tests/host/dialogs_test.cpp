// The live host's message and question windows: the buttons each kind shows, and the
// host's answer a click on each one gives the client.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/host/dialogs.h"
#include "host/panel_services.h"

namespace {

using hostsim::MessageKind;
using Buttons = std::vector<std::pair<std::string, int>>;

Buttons clickable(const live::DialogPicture &d) {
    Buttons shown;
    for (const live::DialogButton &b : d.buttons) {
        // What a click on the button's middle finds, as the window's event code asks.
        int hit = d.buttonAt(b.x + b.w / 2, b.y + b.h / 2);
        EXPECT_GE(hit, 0) << b.label;
        if (hit < 0) continue;
        const live::DialogButton &found = d.buttons[static_cast<size_t>(hit)];
        shown.push_back({found.label, found.answer});
    }
    return shown;
}

TEST(LiveDialogs, EachQuestionKindShowsItsButtonsWithTheHostsAnswers) {
    const struct {
        MessageKind kind;
        Buttons buttons;
    } cases[] = {
        {MessageKind::OkCancel, {{"OK", MSG_OK}, {"Cancel", MSG_CANCEL}}},
        {MessageKind::YesNo, {{"Yes", MSG_YES}, {"No", MSG_NO}}},
        {MessageKind::YesNoCancel, {{"Yes", MSG3_YES}, {"No", MSG3_NO}, {"Cancel", MSG_CANCEL}}},
        {MessageKind::YesNoAll,
         {{"Yes", MSG3_YES}, {"Yes to all", MSG4_ALL}, {"No", MSG3_NO}, {"Cancel", MSG_CANCEL}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(hostsim::callName(c.kind));
        EXPECT_EQ(clickable(live::questionPicture(c.kind, "Line one", "")), c.buttons);
    }
    EXPECT_EQ(clickable(live::messagePicture("Done", "")), (Buttons{{"OK", MSG_OK}}));
}

}  // namespace
