// The desktop on SDL2: one SDL window per live window, painted through its window surface
// (no renderer: the canvas is the picture, copied as it is or each pixel a block).
#include <SDL.h>

#include <csignal>
#include <map>

#include "apps/host/desktop.h"

namespace live {
namespace {

// SIGINT and SIGTERM, noted for next(). Taken even where the shell that started the
// program ignores SIGINT (a background job), which SDL's own handlers respect.
volatile std::sig_atomic_t gQuitAsked = 0;

void askQuit(int) { gQuitAsked = 1; }

bool quitAsked(DesktopEvent &event) {
    if (!gQuitAsked) return false;
    gQuitAsked = 0;
    event = {};
    event.kind = EventKind::Quit;
    return true;
}

// The first character of SDL's UTF-8 text, as a code point (0 for none).
int firstCharacter(const char *text) {
    auto b = reinterpret_cast<const unsigned char *>(text);
    if (b[0] < 0x80) return b[0];
    int extra = b[0] >= 0xF0 ? 3 : b[0] >= 0xE0 ? 2 : 1;
    int code = b[0] & (0x3F >> extra);
    for (int i = 1; i <= extra && b[i]; ++i) code = code << 6 | (b[i] & 0x3F);
    return code;
}

int modifiersOf(SDL_Keymod mod) {
    return ((mod & KMOD_CTRL) ? IQ_CTRL : 0) | ((mod & KMOD_SHIFT) ? IQ_SHIFT : 0) | ((mod & KMOD_ALT) ? IQ_ALT : 0);
}

int buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MID;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    default: return 0;
    }
}

// The keys that are not characters (those arrive as text input), and characters when
// asked for (with Ctrl or Alt held they make no text).
int keyOf(SDL_Keycode key, bool character) {
    if (key >= ' ' && key < 0x7F) return character ? static_cast<int>(key) : 0;
    switch (key) {
    case SDLK_RETURN: return LWDK_RETURN;
    case SDLK_KP_ENTER: return LWDK_PAD_ENTER;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_DELETE: return LWDK_DELETE;
    case SDLK_HELP: return LWDK_HELP;
    case SDLK_LEFT: return LWDK_CURSOR_LEFT;
    case SDLK_RIGHT: return LWDK_CURSOR_RIGHT;
    case SDLK_UP: return LWDK_CURSOR_UP;
    case SDLK_DOWN: return LWDK_CURSOR_DOWN;
    case SDLK_HOME: return LWDK_HOME;
    case SDLK_END: return LWDK_END;
    case SDLK_PAGEUP: return LWDK_PAGEUP;
    case SDLK_PAGEDOWN: return LWDK_PAGEDOWN;
    default: return key >= SDLK_F1 && key <= SDLK_F12 ? LWDK_F1 + static_cast<int>(key - SDLK_F1) : 0;
    }
}

class SdlDesktop final : public Desktop {
public:
    explicit SdlDesktop(int scale) : scale_(scale) {}

    // No SDL_Quit: it unloads the X11 libraries SDL opened, whose allocations then show as
    // leaks of no known library; the end of the program takes the rest down.
    ~SdlDesktop() override {
        for (auto &[id, window] : windows_) SDL_DestroyWindow(window);
    }

    WindowId open(WindowKind kind, const std::string &title, int w, int h, const ScreenPoint *at) override {
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (kind == WindowKind::Popup) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_ALWAYS_ON_TOP;
        if (kind == WindowKind::Dialog) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        if (kind == WindowKind::Resizable) flags |= SDL_WINDOW_RESIZABLE;
        int x = at ? at->x * scale_ : SDL_WINDOWPOS_UNDEFINED, y = at ? at->y * scale_ : SDL_WINDOWPOS_UNDEFINED;
        SDL_Window *window =
            SDL_CreateWindow(title.c_str(), x, y, (w > 0 ? w : 1) * scale_, (h > 0 ? h : 1) * scale_, flags);
        if (!window) return 0;
        WindowId id = ++lastId_;
        windows_[id] = window;
        return id;
    }

    void close(WindowId id) override {
        auto it = windows_.find(id);
        if (it == windows_.end()) return;
        SDL_DestroyWindow(it->second);
        windows_.erase(it);
    }

    void resize(WindowId id, int w, int h) override {
        if (SDL_Window *window = find(id)) SDL_SetWindowSize(window, w * scale_, h * scale_);
    }

    void present(WindowId id, const hostsim::Canvas &canvas, hostsim::Canvas::Area area) override {
        SDL_Window *window = find(id);
        if (!window || area.empty() || canvas.width() == 0) return;
        SDL_Surface *target = SDL_GetWindowSurface(window);
        if (!target) return;
        // The canvas holds 0x00RRGGBB words: SDL's XRGB8888, shared without a copy.
        SDL_Surface *source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<hostsim::Rgb *>(canvas.pixels().data()), canvas.width(), canvas.height(), 32,
            canvas.width() * 4, SDL_PIXELFORMAT_RGB888);
        if (!source) return;
        SDL_Rect rect{area.x, area.y, area.w, area.h};
        SDL_Rect to{area.x * scale_, area.y * scale_, area.w * scale_, area.h * scale_};
        if (scale_ == 1)
            SDL_BlitSurface(source, &rect, target, &to);
        else
            SDL_BlitScaled(source, &rect, target, &to);  // nearest pixel: each one a block
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurfaceRects(window, &to, 1);
    }

    ScreenPoint origin(WindowId id) override {
        ScreenPoint p;
        if (SDL_Window *window = find(id)) SDL_GetWindowPosition(window, &p.x, &p.y);
        return {p.x / scale_, p.y / scale_};
    }

    // Waits by polling. SDL's own wait (SDL_WaitEventTimeout) wakes itself with a message
    // sent, on a second display connection, to a window of its choosing, which may be one
    // just destroyed: the window system's error then ends the program.
    bool next(DesktopEvent &event, int timeoutMs) override {
        const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs > 0 ? timeoutMs : 0);
        SDL_Event e;
        for (;;) {
            if (quitAsked(event)) return true;
            while (SDL_PollEvent(&e)) {
                if (translate(e, event)) return true;
                if (quitAsked(event)) return true;
            }
            if (SDL_GetTicks64() >= until) return quitAsked(event);
            SDL_Delay(1);
        }
    }

private:
    SDL_Window *find(WindowId id) {
        auto it = windows_.find(id);
        return it == windows_.end() ? nullptr : it->second;
    }

    WindowId idOf(Uint32 sdlWindow) {
        for (auto &[id, window] : windows_)
            if (SDL_GetWindowID(window) == sdlWindow) return id;
        return 0;
    }

    bool translate(const SDL_Event &e, DesktopEvent &out) {
        out = {};
        out.modifiers = modifiersOf(SDL_GetModState());
        switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::Press : EventKind::Release;
            out.window = idOf(e.button.windowID);
            out.x = e.button.x / scale_, out.y = e.button.y / scale_;
            out.button = buttonOf(e.button.button);
            return out.window && out.button;
        case SDL_MOUSEMOTION: {
            // Only the latest position of a run of moves matters to a drag.
            SDL_Event later;
            SDL_MouseMotionEvent m = e.motion;
            while (SDL_PeepEvents(&later, 1, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1 &&
                   later.motion.windowID == m.windowID) {
                SDL_PeepEvents(&later, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
                m = later.motion;
            }
            out.kind = EventKind::Move;
            out.window = idOf(m.windowID);
            out.x = m.x / scale_, out.y = m.y / scale_;
            return out.window != 0;
        }
        case SDL_MOUSEWHEEL:
            out.kind = EventKind::Wheel;
            out.window = idOf(e.wheel.windowID);
            SDL_GetMouseState(&out.x, &out.y);
            out.x /= scale_, out.y /= scale_;
            out.key = e.wheel.y > 0 ? 1 : e.wheel.y < 0 ? -1 : 0;
            return out.window && out.key;
        case SDL_KEYDOWN:
            out.kind = EventKind::Key;
            out.window = idOf(e.key.windowID);
            out.modifiers = modifiersOf(static_cast<SDL_Keymod>(e.key.keysym.mod));
            out.key = keyOf(e.key.keysym.sym, out.modifiers & (IQ_CTRL | IQ_ALT));
            return out.window && out.key;
        case SDL_KEYUP:
            out.kind = EventKind::KeyUp;
            out.window = idOf(e.key.windowID);
            out.modifiers = modifiersOf(static_cast<SDL_Keymod>(e.key.keysym.mod));
            out.key = keyOf(e.key.keysym.sym, true);
            return out.window && out.key;
        case SDL_TEXTINPUT: {
            out.kind = EventKind::Type;
            out.window = idOf(e.text.windowID);
            out.key = firstCharacter(e.text.text);
            // With Ctrl or Alt held the key down has been reported as a key.
            return out.window && out.key && !(out.modifiers & (IQ_CTRL | IQ_ALT));
        }
        case SDL_WINDOWEVENT:
            out.window = idOf(e.window.windowID);
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.kind = EventKind::Close;
                return out.window != 0;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                out.kind = EventKind::Focus;
                return out.window != 0;
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                out.kind = EventKind::Expose;
                return out.window != 0;
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // A frame being dragged sends a run of sizes: the last one is the size.
                SDL_WindowEvent size = e.window;
                SDL_Event later;
                while (SDL_PeepEvents(&later, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1 &&
                       later.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && later.window.windowID == size.windowID) {
                    SDL_PeepEvents(&later, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
                    size = later.window;
                }
                out.kind = EventKind::Resize;
                out.x = size.data1 / scale_, out.y = size.data2 / scale_;
                return out.window != 0;
            }
            return false;
        default:
            return false;
        }
    }

    int scale_;
    std::map<WindowId, SDL_Window *> windows_;
    WindowId lastId_ = 0;
};

}  // namespace

std::unique_ptr<Desktop> openDesktop(int scale, std::string &error) {
    // Closing a window is the panel's business, not the end of the program.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's own framebuffer: the pictures are made in memory, and a GL one would start
    // a software renderer's threads (llvmpipe on a virtual display), still running at the exit
    // where the leak check must stop every thread.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::signal(SIGINT, askQuit);
    std::signal(SIGTERM, askQuit);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SdlDesktop>(scale);
}

}  // namespace live
