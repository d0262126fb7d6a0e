// The desktop on plain Win32 windows (user32 and gdi32 only): each window's client area
// shows the canvas through SetDIBitsToDevice, or StretchDIBits when scaled.
#include <windows.h>

#include <atomic>
#include <deque>
#include <map>

#include "apps/host/desktop.h"

namespace live {
namespace {

constexpr const char *kClassName = "VeskHostWindow";
constexpr DWORD kPanelStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kResizableStyle = kPanelStyle | WS_THICKFRAME | WS_MAXIMIZEBOX;

std::deque<DesktopEvent> *gQueue = nullptr;
int gScale = 1;  // window pixels per canvas pixel
std::map<HWND, WindowId> *gIds = nullptr;

// Ctrl+C, Ctrl+Break and the console's close come on a thread of their own: noted, and
// the window thread woken to report them.
std::atomic<bool> gQuitAsked{false};
DWORD gWindowThread = 0;

BOOL WINAPI consoleControl(DWORD) {
    gQuitAsked = true;
    PostThreadMessageA(gWindowThread, WM_NULL, 0, 0);
    return TRUE;
}

int modifiersNow() {
    return ((GetKeyState(VK_CONTROL) & 0x8000) ? kCtrl : 0) | ((GetKeyState(VK_SHIFT) & 0x8000) ? kShift : 0) |
           ((GetKeyState(VK_MENU) & 0x8000) ? kAlt : 0);
}

// The keys that are not characters (those arrive as WM_CHAR), and letters and digits with
// either Ctrl or Alt held, which make no character (both held is AltGr: a character).
int keyOf(WPARAM vk) {
    int modifiers = modifiersNow();
    bool alphanumeric = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    if (alphanumeric)
        return (modifiers & (kCtrl | kAlt)) && (modifiers & (kCtrl | kAlt)) != (kCtrl | kAlt)
                   ? static_cast<int>(vk >= 'A' && vk <= 'Z' ? vk - 'A' + 'a' : vk)
                   : 0;
    switch (vk) {
    case VK_RETURN: return LWDK_RETURN;
    case VK_ESCAPE: return KEY_ESCAPE;
    case VK_TAB: return KEY_TAB;
    case VK_BACK: return KEY_BACKSPACE;
    case VK_DELETE: return LWDK_DELETE;
    case VK_HELP: return LWDK_HELP;
    case VK_LEFT: return LWDK_CURSOR_LEFT;
    case VK_RIGHT: return LWDK_CURSOR_RIGHT;
    case VK_UP: return LWDK_CURSOR_UP;
    case VK_DOWN: return LWDK_CURSOR_DOWN;
    case VK_HOME: return LWDK_HOME;
    case VK_END: return LWDK_END;
    case VK_PRIOR: return LWDK_PAGEUP;
    case VK_NEXT: return LWDK_PAGEDOWN;
    default: return vk >= VK_F1 && vk <= VK_F12 ? LWDK_F1 + static_cast<int>(vk - VK_F1) : 0;
    }
}

void post(HWND hwnd, EventKind kind, int x, int y, int button, int key) {
    auto it = gIds->find(hwnd);
    if (it == gIds->end()) return;
    DesktopEvent e;
    e.kind = kind;
    e.window = it->second;
    e.x = x, e.y = y;
    e.button = button;
    e.key = key;
    e.modifiers = modifiersNow();
    // Dragging a frame sends sizes until the button is let go, all before the queue is
    // read again: only the last one of a run matters.
    DesktopEvent *last = gQueue->empty() ? nullptr : &gQueue->back();
    if (kind == EventKind::Resize && last && last->kind == kind && last->window == e.window)
        *last = e;
    else
        gQueue->push_back(e);
}

int xOf(LPARAM l) { return static_cast<short>(LOWORD(l)) / gScale; }
int yOf(LPARAM l) { return static_cast<short>(HIWORD(l)) / gScale; }

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        SetCapture(hwnd);  // the release comes back here, as the X server's grab does
        post(hwnd, EventKind::Press, xOf(l), yOf(l),
             message == WM_LBUTTONDOWN ? kLeftButton : message == WM_MBUTTONDOWN ? kMiddleButton : kRightButton, 0);
        return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        ReleaseCapture();
        post(hwnd, EventKind::Release, xOf(l), yOf(l),
             message == WM_LBUTTONUP ? kLeftButton : message == WM_MBUTTONUP ? kMiddleButton : kRightButton, 0);
        return 0;
    case WM_MOUSEMOVE:
        post(hwnd, EventKind::Move, xOf(l), yOf(l), 0, 0);
        return 0;
    case WM_MOUSEWHEEL: {
        POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};  // screen pixels
        ScreenToClient(hwnd, &p);
        int delta = GET_WHEEL_DELTA_WPARAM(w);
        if (delta) post(hwnd, EventKind::Wheel, p.x / gScale, p.y / gScale, 0, delta > 0 ? 1 : -1);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (int key = keyOf(w)) {
            constexpr LPARAM kExtendedKey = 1 << 24;  // the keypad's enter, beside VK_RETURN
            post(hwnd, EventKind::Key, 0, 0, 0, key == LWDK_RETURN && (l & kExtendedKey) ? LWDK_PAD_ENTER : key);
            return 0;
        }
        break;
    case WM_CHAR:
        if (w >= 0x20 && w != 0x7F) post(hwnd, EventKind::Type, 0, 0, 0, static_cast<int>(w));
        return 0;
    case WM_MOUSEACTIVATE:
        // A menu takes its click without taking the focus from the panel.
        if (GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP) return MA_NOACTIVATE;
        break;
    case WM_SETFOCUS:
        post(hwnd, EventKind::Focus, 0, 0, 0, 0);
        break;
    case WM_SIZE:
        // The client area's new size (a minimised window keeps its own).
        if (w != SIZE_MINIMIZED) post(hwnd, EventKind::Resize, LOWORD(l) / gScale, HIWORD(l) / gScale, 0, 0);
        return 0;
    case WM_CLOSE:
        post(hwnd, EventKind::Close, 0, 0, 0, 0);
        return 0;  // the panel decides; the window stays until it is closed
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        post(hwnd, EventKind::Expose, 0, 0, 0, 0);
        return 0;
    }
    default: break;
    }
    return DefWindowProcA(hwnd, message, w, l);
}

class Win32Desktop final : public Desktop {
public:
    Win32Desktop() {
        gQueue = &queue_;
        gIds = &ids_;
    }
    ~Win32Desktop() override {
        for (auto &[hwnd, id] : ids_) DestroyWindow(hwnd);
        gQueue = nullptr;
        gIds = nullptr;
    }

    WindowId open(WindowKind kind, const std::string &title, int w, int h, const ScreenPoint *at) override {
        DWORD style = kind == WindowKind::Popup ? WS_POPUP : kind == WindowKind::Resizable ? kResizableStyle : kPanelStyle;
        DWORD exStyle = kind == WindowKind::Panel || kind == WindowKind::Resizable ? 0 : WS_EX_TOPMOST;
        if (kind == WindowKind::Popup) exStyle |= WS_EX_TOOLWINDOW;
        RECT r{0, 0, (w > 0 ? w : 1) * gScale, (h > 0 ? h : 1) * gScale};
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
        int x = at ? at->x * gScale + r.left : CW_USEDEFAULT, y = at ? at->y * gScale + r.top : CW_USEDEFAULT;
        HWND hwnd = CreateWindowExA(exStyle, kClassName, title.c_str(), style, x, y, r.right - r.left,
                                    r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        if (!hwnd) return 0;
        WindowId id = ++lastId_;
        ids_[hwnd] = id;
        ShowWindow(hwnd, kind == WindowKind::Popup ? SW_SHOWNOACTIVATE : SW_SHOW);
        UpdateWindow(hwnd);
        return id;
    }

    void close(WindowId id) override {
        if (HWND hwnd = find(id)) {
            ids_.erase(hwnd);
            DestroyWindow(hwnd);
        }
    }

    void resize(WindowId id, int w, int h) override {
        HWND hwnd = find(id);
        if (!hwnd) return;
        RECT r{0, 0, w * gScale, h * gScale};
        AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
        SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void present(WindowId id, const hostsim::Canvas &canvas, hostsim::Canvas::Area area) override {
        HWND hwnd = find(id);
        if (!hwnd || area.empty() || canvas.width() == 0) return;
        // 0x00RRGGBB words are a top-down 32-bit DIB as they are.
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = canvas.width();
        info.bmiHeader.biHeight = -area.h;  // only the rows of the area: no doubt about the origin
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC dc = GetDC(hwnd);
        const hostsim::Rgb *rows = canvas.pixels().data() + static_cast<size_t>(area.y) * canvas.width();
        if (gScale == 1)
            SetDIBitsToDevice(dc, area.x, area.y, static_cast<DWORD>(area.w), static_cast<DWORD>(area.h), area.x, 0, 0,
                              static_cast<UINT>(area.h), rows, &info, DIB_RGB_COLORS);
        else
            StretchDIBits(dc, area.x * gScale, area.y * gScale, area.w * gScale, area.h * gScale, area.x, 0, area.w,
                          area.h, rows, &info, DIB_RGB_COLORS, SRCCOPY);
        ReleaseDC(hwnd, dc);
        GdiFlush();
        // Wine keeps a window's pixels off screen until the program waits for messages: a
        // wait of no time puts them on the display now (on Windows it returns at once).
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
    }

    ScreenPoint origin(WindowId id) override {
        POINT p{0, 0};
        if (HWND hwnd = find(id)) ClientToScreen(hwnd, &p);
        return {p.x / gScale, p.y / gScale};
    }

    bool next(DesktopEvent &event, int timeoutMs) override {
        DWORD start = GetTickCount();
        for (;;) {
            if (gQuitAsked.exchange(false)) {
                event = {};
                event.kind = EventKind::Quit;
                return true;
            }
            MSG msg;
            while (queue_.empty() && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            if (!queue_.empty()) {
                event = queue_.front();
                queue_.pop_front();
                return true;
            }
            DWORD spent = GetTickCount() - start;
            if (timeoutMs <= 0 || spent >= static_cast<DWORD>(timeoutMs)) return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(timeoutMs) - spent, QS_ALLINPUT);
        }
    }

private:
    HWND find(WindowId id) {
        for (auto &[hwnd, wid] : ids_)
            if (wid == id) return hwnd;
        return nullptr;
    }

    std::deque<DesktopEvent> queue_;
    std::map<HWND, WindowId> ids_;
    WindowId lastId_ = 0;
};

}  // namespace

std::unique_ptr<Desktop> openDesktop(int scale, std::string &error) {
    gScale = scale;
    WNDCLASSA wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) {
        error = "cannot register the window class (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    gWindowThread = GetCurrentThreadId();
    SetConsoleCtrlHandler(consoleControl, TRUE);
    return std::make_unique<Win32Desktop>();
}

}  // namespace live
