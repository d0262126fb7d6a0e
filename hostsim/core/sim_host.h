// The simulated host: the host services the module and its clients call, with real
// pixels and a log of every call.
//
// SimHost is one class, its parts in one file a concern, declared below in this order:
//   the host            current host, metrics, names and the log, misuse, handle checks  sim_host.cpp
//   services            the global function, refusals, plug-in servers, the scene,
//                       the "LayoutGeneric" local record                      sim_host_services.cpp
//   rasters             rasters, blits, the canvas a drawing call paints      sim_host_rasters.cpp
//   panels              create, open, handle, close, destroy, attributes      sim_host_panels.cpp
//   drawing             a panel and its controls painted as the host does     sim_host_drawing.cpp
//   controls            added, laid out, drawn, their attributes              sim_host_controls.cpp
//   own controls        the host's own kinds: values, the user, the focus     sim_host_own.cpp
//   menus and answers   context menus, messages, questions, scripted answers  sim_host_answers.cpp
// The host's C tables (host_tables.cpp) are trampolines onto the current host's operations.
//
// One SimHost is current at a time (the host's C tables carry no context, so their
// trampolines reach the current host). Handles are plain pointers to the objects below:
// an LWPanelID is a Panel *, an LWRasterID a Raster *, an LWControl * the first member of
// a Control, a context-menu handle a Menu *.
//
// Beside it: SimUser (sim_user.h), the scripted person at the panels; Plugin
// (plugin_loader.h), which loads plug-in files and registers their "Global" servers here;
// writePng (png.h) for snapshots of a panel's or a raster's canvas; compareImage
// (image_compare.h) for reference images in tests.
//
// The host's numbers and rules (host/) are followed as the host documents them:
// - Colours are decoded as the host decodes them (0x01RRBBGG), palette codes as the
//   host's system colours (palette.h).
// - Panel tags 0 to 24 and control tags 0 to 22 with the host's meanings; the panel's
//   mouse callbacks (PAN_MOUSEBUTTON, PAN_MOUSEMOVE) run only for panels opened with
//   PANF_MOUSETRAP. Control flags are read only: the host keeps them from the last draw
//   (ghost sets CTLF_DISABLE, erase both, render clears both), after the draw callback
//   has run, so a callback sees the flags of the draws before it. The host paints its
//   part of a control, then the draw callback on top, told the mode the flags decide.
// - A blocking open (PANF_BLOCKING) or handle (EVNT_BLOCKING) runs the user's actions
//   (the onHandle hook) until the panel closes; open then answers 1 for Continue and 0
//   for Cancel or a closed window. Panels opened without PANF_NOBUTT show a Continue
//   button (Abort with PANF_ABORT) and, with PANF_CANCEL, a Cancel button, in a strip
//   added at the bottom. The close callback (PAN_USERCLOSE) runs whenever a panel
//   closes, the activate callback when it opens. handle answers 0 while the panel is up
//   and -1 once it is down.
// - The host's own control kinds (host/control_kinds.h) carry the host's values and draw
//   themselves in a look of this host's own (own_control.h, own_look.h).
// - Misuse that the host's documentation forbids is recorded in the call log
//   and in misuses(), and answered as the host would.
//
// Choices of this host where the real one leaves them open:
// - The display metrics' text height is kDefaultTextHeight (font.h); a list row is 2
//   pixels taller.
// - Panels size themselves to their controls (10-pixel margins) unless panel set
//   PAN_W / PAN_H fixes a size. Controls are laid out one under the other, 10 pixels
//   from the left, 4 pixels apart; a control's box is its hot area grown by one pixel on
//   every side (and by the padding right and below, setControlPadding), with the label
//   (if any) to the left of the hot area.
// - The display metrics are a 1920 x 1080 screen, 24 bits deep; PAN_HOSTDISPLAY answers
//   handles of this host's own (no window system).
// - A closed window answers Cancel. Keys, the wheel and file dialogs act when the script
//   says so.
// - Where the host's sources disagree: PANF_ABORT turns Continue into Abort (the
//   header's reading, placeButtons); PANF_FRAME has no effect (the documentation's).
// - The user's actions take effect when the script makes them; a non-blocking handle()
//   runs the onHandle hook once, the moment a real user's events would arrive.
// - Messages (info, error, warning) are kept by kind in messages(), and errors() picks
//   out the error texts. Questions answer what queueAnswer queued, else 0 (no / cancel).
// - Handles that are not live (a destroyed raster, a panel handed to a raster table, a
//   menu already destroyed) stop the program with a message naming the call: a client
//   bug that the real host would answer with a crash.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/drawing_tables.h"
#include "host/generic_server.h"
#include "host/module_record.h"
#include "host/panel_services.h"
#include "hostsim/core/call_log.h"
#include "hostsim/core/message_kinds.h"
#include "hostsim/pixels/canvas.h"
#include "hostsim/own/own_control.h"
#include "hostsim/scene/scene.h"

// Raster handles point at these.
struct LWRasterOpaque {};

namespace hostsim {

struct Raster : LWRasterOpaque {
    Canvas canvas;
};

struct Panel;

struct Control {
    LWControl base;  // first: the LWControl * handed out
    Panel *panel = nullptr;
    std::string kind, label;
    int x = 0, y = 0;          // the control's box (attributes 0 and 1)
    int hotW = 0, hotH = 0;    // from the description
    int labelWidth = 0;        // attribute 9
    int padding = 0;           // added to the box right of and below the hot area
    int flags = 0;             // attribute 12, kept from the draw modes
    int mouseButton = 0;       // attribute 22: of the last press on the control
    int mouseX = 0, mouseY = 0;  // attributes 10 and 11: the last press
    bool drawing = false;      // its draw callback is running
    ControlDrawFunc drawFn = nullptr;
    ControlEventFunc eventFn = nullptr;
    void *userData = nullptr;
    LWValue value{};           // attribute 4, for kinds that have a value
    std::unique_ptr<OwnControl> own;  // the host's own kinds: look, value, input

    int hotX() const { return x + labelWidth + 1; }
    int hotY() const { return y + 1; }
    int width() const { return labelWidth + hotW + 2 + padding; }
    int height() const { return hotH + 2 + padding; }
    bool containsHot(int px, int py) const {
        return px >= hotX() && px < hotX() + hotW && py >= hotY() && py < hotY() + hotH;
    }
};

// The buttons the host adds to a panel opened without PANF_NOBUTT.
enum class PanelButton { Continue, Cancel };

struct HostButton {
    PanelButton which;
    std::string text;  // "Continue", "Abort" or "Cancel"
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Panel {
    std::string title;
    Canvas canvas;
    bool sizeFixed = false;
    std::vector<std::unique_ptr<Control>> controls;
    bool open = false;            // the window is up
    bool closedByUser = false;    // closed by the simulated user, not by close()
    int openFlags = 0;            // of the last open (PAN_FLAGS)
    int result = 0;               // PAN_RESULT: 1 Continue, 0 Cancel or closed
    int x = 0, y = 0;             // on the screen
    int mouseX = 0, mouseY = 0;
    int qualifiers = 0;           // of the last mouse event
    std::vector<HostButton> buttons;  // while open without PANF_NOBUTT
    int buttonStrip = 0;          // the height added at the bottom for them
    std::string titleText;        // PAN_TITLE answers its c_str()
    void *userData = nullptr;
    PanelMouseFunc mouseButton = nullptr, mouseMove = nullptr, mouseWheel = nullptr;
    PanelDrawFunc userDraw = nullptr;
    PanelHookFunc userOpen = nullptr, userClose = nullptr, userActivate = nullptr;
    PanelKeyFunc userKeys = nullptr, userKeyUps = nullptr;
    Control *focus = nullptr;     // the host's own field that has the keyboard focus
    HostDisplayInfo display{};    // PAN_HOSTDISPLAY answers its address
    bool destroyed = false;       // kept after destroy, so that late calls are recognised
    bool mouseTrap() const { return (openFlags & PANF_MOUSETRAP) != 0; }
};

struct Menu {
    PopupCountFunc countFn = nullptr;
    PopupNameFunc nameFn = nullptr;
    void *userData = nullptr;
    int width = 0;
    std::vector<std::string> lastShown;  // the items at the last deploy
    int lastInitial = -1;
    int underPointer = -1;  // the item the menu opens with under the pointer; -1: its corner is there
};

struct Question {
    std::string title, line1, line2;
    int answer;
    MessageKind kind;  // which buttons answer it
};

struct Message {
    MessageKind kind;  // Info, Error or Warning
    std::string line1, line2;
    bool hasLine2 = false;  // line 2 was given (not null)
};

// Where a host that goes reports the misuses nobody took: each one in turn (test
// programs fail the test, misuse_check.h). Without a reporter they are dropped.
void reportUnclaimedMisusesTo(void (*report)(const std::string &misuse));

class SceneServices;

// What the global function answers for the host's requesters, picker, directories and
// numbers (host_dialogs.cpp), or null.
void *hostDialogService(const std::string &name);

class SimHost {
public:
    // ---- The host (sim_host.cpp) -------------------------------------------------------------
    // A light host answers and behaves as a full one but keeps no pixels (its canvases
    // have their sizes only) and no call log (only its count): for fuzzing and
    // measuring, where painting and logging would be most of the cost.
    enum class Weight { Full, Light };
    explicit SimHost(Weight weight = Weight::Full);  // becomes the current host
    ~SimHost();
    SimHost(const SimHost &) = delete;
    SimHost &operator=(const SimHost &) = delete;

    static SimHost &current();
    static SimHost *currentOrNull();

    CallLog &log() { return log_; }
    // What a watchdog reads, from another thread, to see that the run goes on: every call
    // recorded, and every key of a typed text, which the host takes without a call.
    std::uint64_t progress() const { return log_.recorded() + keysTyped_.load(std::memory_order_relaxed); }
    void keyTyped() { keysTyped_.fetch_add(1, std::memory_order_relaxed); }
    std::string nameOf(const void *pointer);       // "panel 1", "ptr 3", "null"
    void nameHandle(const void *pointer, const std::string &kind);  // registers "kind n"

    int textHeight() const { return metrics_.textHeight; }
    const LWDisplayMetrics &displayMetrics() const { return metrics_; }
    void setTextHeight(int height);
    // Room added from now on to every control's box, right of and below its hot area,
    // and to label widths: the host's control sizes may include padding and its label
    // widths may differ from the text's.
    // $VESK_HOSTSIM_PADDING sets it for every new host.
    void setControlPadding(int pixels) { padding_ = pixels; }
    int controlPadding() const { return padding_; }

    // Misuse: what the host's documentation forbids ("op: what"), also in the log as misuse(op,
    // "what"). Bounded: misuses are counted by kind (the text with its numbers and quoted
    // names left out, at most kMisuseKinds kinds; later kinds are counted as one), and the
    // first kMisusesKeptPerKind of each kind are kept in full, in order, in misuses().
    // takeMisuses() answers those and forgets every count.
    static constexpr int kMisusesKeptPerKind = 8;
    static constexpr size_t kMisuseKinds = 256;
    struct MisuseCount {
        std::string first;  // the kind's first occurrence in full
        long long count = 0;
    };
    const std::vector<std::string> &misuses() const { return misuses_; }
    const std::vector<MisuseCount> &misuseCounts() const { return misuseCounts_; }  // in order of first occurrence
    std::vector<std::string> takeMisuses();
    void misuse(const std::string &op, const std::string &what);

    Raster *raster(LWRasterID id) { return static_cast<Raster *>(id); }
    Panel *panel(LWPanelID id) { return static_cast<Panel *>(id); }
    static Control *control(LWControl *c) { return reinterpret_cast<Control *>(c); }
    int liveRasters() const { return static_cast<int>(rasters_.size()); }
    std::vector<Panel *> panels() const;
    std::vector<Menu *> menus() const;

    // Checked lookups: stop the program, naming op, when the handle is not live.
    Raster *liveRaster(LWRasterID id, const char *op);
    Panel *livePanel(LWPanelID id, const char *op);
    // For the client's calls: a live panel, or a destroyed one (recorded as a misuse; the
    // caller answers harmlessly). Stops the program for a handle that never was a panel.
    Panel *clientPanel(LWPanelID id, const char *op);
    bool panelUp(LWPanelID id) const;  // live and open
    Menu *liveMenu(void *menu, const char *op);
    bool isLivePanel(const Panel *p) const { return panels_.count(const_cast<Panel *>(p)) != 0; }

    // A drawing call's colour as it paints; records misuse for components out of range.
    Paint rgbPaint(const char *op, int r, int g, int b);
    bool textGiven(const char *op, const char *text);  // records misuse for null

    // ---- Services and refusals (sim_host_services.cpp) ---------------------------------------
    GlobalFunc global() const;
    void *globalService(const char *name, int use);  // what global() answers
    int acquisitions(const std::string &name) const;  // use 1
    int releases(const std::string &name) const;      // use 2
    int transientUses(const std::string &name) const; // use 0
    int grants(const std::string &name) const;        // acquisitions answered with the service
    // The names asked for that nothing answered, in the order first asked.
    const std::vector<std::string> &unanswered() const { return unanswered_; }
    void refusePanels(bool refuse) { refusePanels_ = refuse; }  // panel create answers null

    // Refusals: the host answers null to the next request only (once), or to every one
    // from now on (always). A refused service is named; its releases are never refused
    // once. Refused creations are logged with the result "null".
    enum class Refusal { Once, Always };
    void refuseService(const std::string &name, Refusal how = Refusal::Always);
    void refuseControls(Refusal how) { refuseControls_.arm(how); }  // addControl
    void refuseMenus(Refusal how) { refuseMenus_.arm(how); }        // context menu create
    void refuseRasters(Refusal how) { refuseRasters_.arm(how); }    // raster create
    // A "Global" server of a loaded plug-in, activated with version 1 on every request.
    void registerGlobalServer(const std::string &name, ActivateFunc activate, void *serverData);
    void unregisterGlobalServers(void *serverData);
    void unregisterGlobalServer(const std::string &name, ActivateFunc activate);

    LWPanelFuncs *panelFuncs();
    LWRasterFuncs *rasterFuncs();
    DrawFuncs *drawFuncs();
    ContextMenuFuncs *contextMenuFuncs();
    LWMessageFuncs *messageFuncs();

    // The local record of a "LayoutGeneric" activation, its services logged: lookup
    // answers a code for every command name (from 1, in the order first looked up),
    // evaluate and execute what queueCommandAnswer queued, else 1 (done).
    LWLayoutGeneric *layoutGenericLocal();
    void queueCommandAnswer(int answer) { commandAnswers_.push_back(answer); }
    int commandCode(const std::string &name);
    const char *commandName(int code) const;  // null for a code lookup never answered
    int takeCommandAnswer();

    // The scene the scene services answer from (scene_services.h); the default scene until set.
    void setScene(Scene scene);
    SceneServices &sceneServices();  // made at the first use: most hosts never ask

    // ---- Rasters (sim_host_rasters.cpp) ------------------------------------------------------
    // A raster for tests and clients to draw on directly (not logged as a host call).
    LWRasterID newRaster(int width, int height);
    LWRasterID rasterCreate(int w, int h, int flags);
    void rasterDestroy(LWRasterID r);
    void blitPanel(LWRasterID r, int sx, int sy, LWPanelID p, int x, int y, int w, int h);
    void blitRaster(LWRasterID r, int sx, int sy, LWRasterID to, int x, int y, int w, int h);
    Canvas &canvasOf(void *target, bool isRaster, const char *op = "drawing");

    // ---- Panels (sim_host_panels.cpp) --------------------------------------------------------
    LWPanelID panelCreate(const char *title);
    void panelDestroy(LWPanelID p);
    int panelOpen(LWPanelID p, int flags);
    int panelHandle(LWPanelID p, int flags);
    void panelDraw(LWPanelID p, int mode);
    void panelClose(LWPanelID p);
    void panelGet(LWPanelID p, int attribute, void *out);
    void panelSet(LWPanelID p, int attribute, void *in);
    // The user closes a panel: by its window (result 0) or one of its buttons (1 for
    // Continue, 0 for Cancel). Runs the close callback.
    void userClosesPanel(Panel *panel, int result);
    // The user resizes the panel's window. userSizeFor answers the size the window takes
    // for the size asked: at least the margins (20 x 20) and room for the host's buttons,
    // at most the screen (displayMetrics()); none for a window that cannot be resized (one
    // opened without PANF_RESIZE, or closed). userResizesPanel gives the panel that size
    // for good (it no longer sizes itself to its controls), places the host's buttons at
    // the new bottom and draws the panel again (its draw callback, told refresh, is where
    // the client moves its controls).
    std::optional<std::pair<int, int>> userSizeFor(const Panel *panel, int w, int h) const;
    void userResizesPanel(Panel *panel, int w, int h);

    // ---- Drawing (sim_host_drawing.cpp) ------------------------------------------------------
    // Draws a panel the way the host does: background, then every visible control (the
    // host's part, then its draw callback, told refresh or ghost by its flags), the
    // host's buttons, then the panel's draw callback, told the mode. An erase paints the
    // background alone; a ghost shows every control ghosted.
    void redrawPanel(Panel *panel, int mode = DR_REFRESH);
    void ownDraw(Control *c, bool ghosted);
    void ownDrawWithLabel(Control *c, bool ghosted);

    // ---- Controls (sim_host_controls.cpp) ----------------------------------------------------
    LWControl *addControl(LWPanelID p, const char *kind, LWPanControlDesc *desc, const char *label);
    LWControl *nextControl(LWPanelID p, LWControl *after);
    void controlDraw(Control *c, int mode);
    void controlGet(Control *c, int attribute, LWValue *out);
    void controlSet(Control *c, int attribute, LWValue *in);

    // ---- The host's own controls (sim_host_own.cpp) ------------------------------------------
    // ownGet and ownSet answer false for what the control has no part in.
    bool ownGet(Control *c, int attribute, LWValue *out);
    bool ownSet(Control *c, int attribute, LWValue *in);
    // Whether the record's type word is the one the attribute (CTL_VALUE or CTL_LABEL) of c
    // travels in; else a misuse, and nothing of the record may be read.
    bool typeWordFits(Control *c, int attribute, int wanted, const LWValue &record, const char *op);
    enum class OwnPointer { Press, Drag, Release };
    void ownPointer(Control *c, OwnPointer what, int x, int y);
    bool ownKey(Panel *p, int code);         // the focused field took the key
    void ownChanged(Control *c);             // logs ctlEvent, then the event callback
    int ownMenu(Control *c, const std::vector<std::string> &items, int current, int underPointer);
    void ownFlagsHanded(Control *c, void *node, int flags);            // logs ctlFlags
    void ownNodeMoved(Control *c, void *node, void *parent, int index);  // logs ctlMove
    void ownCheckSetUp(Panel *p);  // at open: a list whose user data was never set is a misuse
    std::optional<std::string> ownFileDialog(Control *c, const std::string &current);
    void setFocus(Panel *p, Control *c);     // null: no field has it; the one losing it commits
    bool controlIsLive(const Control *c) const;

    // ---- Menus, messages and scripted answers (sim_host_answers.cpp) -------------------------
    void *menuCreate(LWPanControlDesc *desc, void *userData);
    int menuDeploy(void *menu, LWPanelID panel, int current);
    void menuDestroy(void *menu);

    void message(MessageKind kind, const char *line1, const char *line2);  // Info, Error, Warning
    // The queued answer is given as it is, so that tests can hand a client answers the host
    // never gives.
    int question(MessageKind kind, const char *title, const char *line1, const char *line2);
    const std::vector<Question> &questions() const { return questions_; }
    const std::vector<Message> &messages() const { return messages_; }  // every kind, in order
    std::vector<std::string> errors() const;  // line 1 of the error messages, in order

    void queueMenuChoice(int index) { menuChoices_.push_back(index); }  // -1: dismissed
    void queueAnswer(int answer) { answers_.push_back(answer); }        // MSG_YES, MSG_NO ...
    // The file answers: what the host's file dialogs answer in turn, a path or nothing
    // (cancelled). A dialog with none queued is cancelled, after onFileDialog had its say.
    void queueFileAnswer(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
    std::optional<std::string> takeFileAnswer(const std::string &title, const std::string &current);
    bool fileAnswerQueued() const { return !fileAnswers_.empty(); }
    // The next "Color Picker" answers this colour, or is cancelled.
    void answerColorPicker(float r, float g, float b) { colourAnswers_.push_back(std::array<float, 3>{r, g, b}); }
    void cancelColorPicker() { colourAnswers_.push_back(std::nullopt); }
    std::optional<std::array<float, 3>> takeColorPickerAnswer();  // none: cancelled

    // Called at the start of every handle(), before it answers: the clock of a scripted
    // session, whose user acts there, as a real user's events arrive during handle().
    void onHandle(std::function<void(LWPanelID panel)> hook) { handleHook_ = std::move(hook); }
    // A person at real windows (the live host): called when a menu is deployed (a context
    // menu, or the items of one of the host's own pop-ups) or a question asked with
    // nothing queued, to queue the person's choice or answer through
    // SimUser (the answer is 0 and the menu dismissed if nothing is queued), and at every
    // message, once it is recorded.
    void onMenu(std::function<void(const Menu &menu, LWPanelID panel)> hook) { menuHook_ = std::move(hook); }
    void onQuestion(std::function<void(const Question &question)> hook) { questionHook_ = std::move(hook); }
    void onMessage(std::function<void(const Message &message)> hook) { messageHook_ = std::move(hook); }
    // Called when a file dialog opens with no file answer queued (title, the field's path).
    void onFileDialog(std::function<void(const std::string &title, const std::string &current)> hook) {
        fileDialogHook_ = std::move(hook);
    }

private:
    // A braced list is made a call only when the log wants it (a light host's does not).
    void record(std::string op, std::initializer_list<Arg> args, std::string result = {});
    void record(std::string op, std::vector<Arg> args, std::string result = {});
    void *serviceNamed(const std::string &n, const char *name, bool &fromPlugin);  // null for an unknown name
    Arg handleArg(const void *pointer) { return light_ ? Arg{} : Arg::handle(nameOf(pointer)); }  // nothing to name unlogged
    void layout(Panel *panel, Control *control);
    void fitPanel(Panel *panel);
    void resizeCanvas(Panel *panel, int w, int h);
    void placeButtons(Panel *panel);
    void drawHostControl(Control *c, int mode);
    void paintControl(Control *c, int mode);
    bool controlGone(Control *c, const char *op);
    void repaintValue(Control *c);
    void drawHostButtons(Panel *panel);
    int runUntilClosed(LWPanelID id, const char *op);
    void makeOwn(Control *c, const LWPanControlDesc *desc);
    std::vector<Arg> ownValueArgs(const Control *c);
    void forget(const void *pointer) { names_.erase(pointer); }
    Canvas newCanvas(int w, int h, Rgb fill) const { return light_ ? Canvas::unpainted(w, h) : Canvas(w, h, fill); }

    SimHost *previous_;
    bool light_;
    CallLog log_;
    std::atomic<std::uint64_t> keysTyped_{0};
    std::map<const void *, std::string> names_;
    std::map<std::string, int> kindCounts_;
    int pointerCount_ = 0;

    struct Counts { int acquire = 0, release = 0, transient = 0, granted = 0; };
    std::map<std::string, Counts> services_;
    // Whether the next request is refused.
    struct Refuser {
        int left = 0;  // refusals to come; -1 for every one
        void arm(Refusal how) { left = how == Refusal::Once ? 1 : -1; }
        bool take() {
            if (left == 0) return false;
            if (left > 0) --left;
            return true;
        }
        bool always() const { return left < 0; }
    };
    std::map<std::string, Refuser> refusedServices_;
    Refuser refuseControls_, refuseMenus_, refuseRasters_;
    bool refusePanels_ = false;
    struct Server { std::string name; ActivateFunc activate; void *serverData; };
    std::vector<Server> servers_;

    LWDisplayMetrics metrics_{};
    int padding_ = 0;
    std::vector<std::string> misuses_;
    std::vector<MisuseCount> misuseCounts_;
    std::map<std::string, size_t> misuseKindIndex_;  // kind -> misuseCounts_
    std::map<Raster *, std::unique_ptr<Raster>> rasters_;
    std::map<Panel *, std::unique_ptr<Panel>> panels_;
    std::map<Panel *, std::unique_ptr<Panel>> destroyed_;  // with their controls, never reused
    std::set<const Control *> liveControls_;  // of every live panel
    std::map<Menu *, std::unique_ptr<Menu>> menus_;
    std::deque<int> menuChoices_, answers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::function<void(const std::string &, const std::string &)> fileDialogHook_;
    std::function<void(LWPanelID)> handleHook_;
    std::function<void(const Menu &, LWPanelID)> menuHook_;
    std::function<void(const Question &)> questionHook_;
    std::function<void(const Message &)> messageHook_;
    std::vector<Question> questions_;
    std::vector<Message> messages_;
    std::unique_ptr<SceneServices> sceneServices_;
    std::deque<std::optional<std::array<float, 3>>> colourAnswers_;
    std::deque<int> commandAnswers_;
    std::vector<std::string> commandNames_;  // looked up: a name's code is its place from 1
    std::vector<std::string> unanswered_;
};

}  // namespace hostsim
