// How SimHost paints a panel and its controls: the background, each visible control
// (the host's part, then the control's draw callback), the host's buttons, then the
// panel's draw callback.
//
//   redrawPanel -> paintControl -> drawHostControl -> ownDrawWithLabel -> ownDraw
//               -> drawHostButtons
//   repaintValue                        a value set while the panel is up shows at once
#include "hostsim/core/sim_host.h"

#include "hostsim/pixels/host_look.h"
#include "hostsim/core/sim_host_shared.h"
#include "hostsim/own/own_look.h"

namespace hostsim {

// The panel's mode reaches its controls: erase leaves the background alone, ghost shows
// every control ghosted (their flags stay), render and refresh show each in its state.
// A draw callback may take the panel down (the drawing stops there) or add controls.
void SimHost::redrawPanel(Panel *p, int mode) {
    p->canvas.fill(kPanelBackground);
    if (mode != DR_ERASE)
        for (size_t i = 0; i < p->controls.size() && isLivePanel(p); ++i) {
            Control *c = p->controls[i].get();
            if (!(c->flags & CTLF_INVISIBLE)) paintControl(c, mode == DR_GHOST ? DR_GHOST : DR_REFRESH);
        }
    if (!isLivePanel(p)) return;
    drawHostButtons(p);
    if (p->userDraw) p->userDraw(p, p->userData, mode);
}

void SimHost::drawHostButtons(Panel *p) {
    if (p->buttons.empty()) return;
    drawHostBorder(p->canvas, 0, 0, p->canvas.height() - p->buttonStrip, p->canvas.width(), 0);
    for (const HostButton &b : p->buttons) drawHostButton(p->canvas, b.text, metrics_.textHeight, b.x, b.y, b.w, b.h);
}

// The host's own part of a control: erased to the background, or its frame, face and label.
void SimHost::drawHostControl(Control *c, int mode) {
    Canvas &cv = c->panel->canvas;
    if (mode == DR_ERASE) {
        cv.box(kPanelBackground, c->x, c->y, c->width(), c->height());
        return;
    }
    const bool ghosted = mode == DR_GHOST;
    if (c->own)
        ownDrawWithLabel(c, ghosted);
    else  // the drawing-area kinds: a frame around the client's inside, no label
        drawHostFrame(cv, c->hotX(), c->hotY(), c->hotW, c->hotH);
}

// The host paints its part, then the draw callback adds to it. A refresh draws the
// control in its present state: nothing for an erased one, ghost for a ghosted one.
void SimHost::paintControl(Control *c, int mode) {
    if (mode == DR_REFRESH && (c->flags & CTLF_INVISIBLE)) return;
    const int shown = mode == DR_REFRESH && (c->flags & CTLF_DISABLE) ? DR_GHOST : mode;
    drawHostControl(c, shown);
    if (!c->drawFn || c->drawing) return;  // a callback that sets its own value draws once
    c->drawing = true;
    c->drawFn(&c->base, c->userData, shown);
    c->drawing = false;
}

// A value the client sets while the panel is up shows at once.
void SimHost::repaintValue(Control *c) {
    if (c->panel->open) paintControl(c, DR_REFRESH);
}

void SimHost::ownDrawWithLabel(Control *c, bool ghosted) {
    if (!c->own->labelInside() && !c->label.empty())
        c->panel->canvas.text(look::textColour(ghosted), c->x, c->y + 2, c->label);
    ownDraw(c, ghosted);
}

void SimHost::ownDraw(Control *c, bool ghosted) {
    // The kinds paint over what they showed before, not over what is beside them.
    if (!c->own->coversHotArea()) c->panel->canvas.box(kPanelBackground, c->hotX(), c->hotY(), c->hotW, c->hotH);
    c->own->draw({c->panel->canvas, hotRect(*c), c->label, ghosted, c->panel->focus == c, c->userData,
                  metrics_.textHeight});
}
}  // namespace hostsim
