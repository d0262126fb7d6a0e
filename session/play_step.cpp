/*
 * Maps one step to calls on the simulated user and answers whether it was played here. Pointer,
 * key and window steps act on the given window, while menu choices and dialog answers go to the
 * user without one.
 */
#include "session/play_step.h"

#include <algorithm>

namespace session {
namespace {

// Only compares the pointer with the host's current panels and never follows it, so it can be
// asked about a window that is already gone.
bool isLive(hostsim::SimHost &host, LWPanelID window) {
    const std::vector<hostsim::Panel *> panels = host.panels();
    return std::find(panels.begin(), panels.end(), window) != panels.end();
}

}  // namespace

bool playStep(hostsim::SimHost &host, hostsim::SimUser &user, const Step &step, LWPanelID window) {
    using K = StepKind;
    switch (step.kind) {
    case K::Press: user.press(window, step.x, step.y, step.modifiers, step.button); break;
    case K::Move: user.move(window, step.x, step.y, step.modifiers); break;
    case K::Release: user.release(window, step.x, step.y, step.modifiers); break;
    case K::Click: user.click(window, step.x, step.y, step.modifiers, step.button); break;
    case K::Drag:
        // A client callback may take the window down part-way: the drag ends there.
        user.press(window, step.x, step.y, step.modifiers, step.button);
        // From x 10 to 20 in 4 moves gives 12, 15, 17 and 20: division drops the fraction, and the
        // last move lands exactly on the target. With moves at 0 the loop is skipped, so nothing
        // divides by zero and the drag is a press and a release.
        for (int i = 1; i <= step.moves && isLive(host, window); ++i) {
            // Widened before the subtraction, since the difference of two ints and its product
            // with i can exceed an int.
            long long x = step.x + (static_cast<long long>(step.toX) - step.x) * i / step.moves;
            long long y = step.y + (static_cast<long long>(step.toY) - step.y) * i / step.moves;
            user.move(window, static_cast<int>(x), static_cast<int>(y), step.modifiers);
        }
        if (isLive(host, window)) user.release(window, step.toX, step.toY, step.modifiers);
        break;
    case K::Choose: user.chooseMenuItem(step.value); break;
    case K::Answer: user.answer(step.value); break;
    case K::Command: user.answerCommand(step.value); break;
    // Here value is a flag: nonzero answers with the colour, zero cancels. File steps use it the
    // same way.
    case K::Color:
        if (step.value)
            user.answerColorPicker(step.colour[0], step.colour[1], step.colour[2]);
        else
            user.cancelColorPicker();
        break;
    case K::Close:
        // The panel is looked up and followed without a null check, so the caller must pass a
        // window the host still knows. One that is already closed is left alone, and the step
        // still counts as played.
        if (host.panel(window)->open) user.closeWindow(window);
        break;
    case K::Resize: user.resize(window, step.x, step.y); break;
    case K::Type: user.type(window, step.text); break;
    case K::Key:
        switch (step.keyAction) {
        case KeyAction::PressAndRelease: user.key(window, step.value, step.modifiers); break;
        case KeyAction::Down: user.keyDown(window, step.value, step.modifiers); break;
        case KeyAction::Up: user.keyUp(window, step.value, step.modifiers); break;
        }
        break;
    case K::Wheel:
        // Only a step with at set passes its position on.
        if (step.at)
            user.wheel(window, step.value, step.x, step.y);
        else
            user.wheel(window, step.value);
        break;
    case K::File:
        if (step.value)
            user.answerFile(step.text);
        else
            user.cancelFile();
        break;
    // Nothing has reached the user at this point, so the caller can carry these steps out itself.
    case K::Window:
    case K::Idle:
    case K::Snapshot: return false;
    }
    return true;
}

}  // namespace session
