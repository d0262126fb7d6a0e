// A panel on a simulated host, and the helpers the menu-button tests share. Buttons are
// made through the service table, as a client makes them.
#pragma once

#include <gtest/gtest.h>

#include "controls/menu_button.h"
#include "hostsim/testing/expect_calls.h"
#include "base/heap.h"
#include "module/tables.h"

namespace vesk::testing {

inline const char *kAB[] = {"A", "B", nullptr};

class MenuButtonTest : public ::testing::Test {
protected:
    hostsim::SimHost host;
    LWPanelID panel = host.panelFuncs()->create("Menus", host.panelFuncs());

    void TearDown() override { vesk::failAllocationsFrom(0); }

    VeskMenuButton *fixed(const char **items = kAB, const char *label = "Pick", int width = 100) {
        return vesk::kPanelControls.menuCreate(host.global(), panel, width, label, items);
    }

    hostsim::Control *controlOf(VeskMenuButton *button) {
        return hostsim::SimHost::control(
            static_cast<LWControl *>(vesk::kPanelControls.menuControl(button)));
    }

    // The log from here on.
    void startLog() { host.log().clear(); }
    const std::vector<hostsim::Call> &calls() { return host.log().calls(); }
    std::string name(const void *pointer) { return host.nameOf(pointer); }
    template <class F>
    std::string fn(F function) {
        return host.nameOf(reinterpret_cast<const void *>(function));
    }
};

}  // namespace vesk::testing
