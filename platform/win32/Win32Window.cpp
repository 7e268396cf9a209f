#include "platform/win32/Win32Window.h"

#include "platform/win32/Accessible.h"

#include "ui/DamageRegion.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"AstabilniObvod";
constexpr UINT_PTR kDeadlineTimer = 1;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = 0;

std::wstring Widen(const std::string& utf8) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string LastError(const char* what) {
    return std::string(what) + " (Windows error " + std::to_string(GetLastError()) + ")";
}

// The per-monitor density calls came with Windows 10; older systems have one density for all
// monitors, which the screen's device context reports.
template <typename F> F UserFunction(const char* name) {
    return reinterpret_cast<F>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int WindowDpi(HWND hwnd) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = UserFunction<TGetDpiForWindow>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && hwnd != nullptr) {
        if (const UINT dpi = getDpiForWindow(hwnd); dpi != 0) return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void AdjustForDpi(RECT& r, int dpi) {
    using TAdjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = UserFunction<TAdjust>("AdjustWindowRectExForDpi");
    if (adjust == nullptr || !adjust(&r, kStyle, FALSE, kExStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
}

// Virtual keys name the digits and the plus and minus keys by their place, whatever the
// keyboard layout prints on them.
std::optional<ui::TKey> KeyOf(WPARAM key) {
    switch (key) {
    case VK_TAB:
        return ui::TKey::Tab;
    case VK_SPACE:
        return ui::TKey::Space;
    case VK_RETURN:
        return ui::TKey::Return;
    case VK_UP:
        return ui::TKey::Up;
    case VK_DOWN:
        return ui::TKey::Down;
    case VK_PRIOR:
        return ui::TKey::Prior;
    case VK_NEXT:
        return ui::TKey::Next;
    case VK_HOME:
        return ui::TKey::Home;
    case VK_END:
        return ui::TKey::End;
    case VK_OEM_PLUS:
    case VK_ADD:
        return ui::TKey::Plus;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return ui::TKey::Minus;
    case '0':
    case VK_NUMPAD0:
        return ui::TKey::Zero;
    case VK_F11:
        return ui::TKey::F11;
    case 'P':
        return ui::TKey::P;
    case 'M':
        return ui::TKey::M;
    case 'S':
        return ui::TKey::S;
    case 'E':
        return ui::TKey::E;
    case VK_PAUSE:
        return ui::TKey::Pause;
    case VK_LEFT:
        return ui::TKey::Left;
    case VK_RIGHT:
        return ui::TKey::Right;
    case VK_OEM_PERIOD:
    case VK_DECIMAL:
        return ui::TKey::Period;
    case VK_OEM_COMMA:
        return ui::TKey::Comma;
    case VK_ESCAPE:
        return ui::TKey::Escape;
    default:
        // Shift+F10 and the menu key come as WM_CONTEXTMENU, as a right-click does.
        return std::nullopt;
    }
}

std::int64_t NowMs() {
    return static_cast<std::int64_t>(GetTickCount64());
}

} // namespace

TWin32Window::TWin32Window(ui::TForm& form)
    : form_(form), zoom_(form.ClientWidth(), form.ClientHeight()) {}

TWin32Window::~TWin32Window() {
    form_.SetPresenter(nullptr);
    if (hwnd_ != nullptr) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool TWin32Window::Open(HINSTANCE instance, int left, int top) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &TWin32Window::WindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    wc.lpszClassName = kClassName;
    if (RegisterClassExW(&wc) == 0) {
        error_ = LastError("cannot register the window class");
        return false;
    }
    // Created hidden at the design's place; its density is known only once it exists.
    hwnd_ = CreateWindowExW(kExStyle, kClassName, Widen(form_.Caption()).c_str(), kStyle, left, top,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (hwnd_ == nullptr) {
        error_ = LastError("cannot open the window");
        return false;
    }
    if (facts_ != nullptr)
        accessible_ =
            std::make_unique<TAccessibleWindow>(hwnd_, form_, *facts_, [this](const ui::TRect& r) {
                return scaler_.Scale().ToWindow(r);
            });
    const int dpi = WindowDpi(hwnd_);
    const RECT designCorner{left, top, left + 1, top + 1};
    const int f = FactorFor(dpi, designCorner);
    zoom_.SetStartFactor(f);
    const RECT outer = OuterRect(left * f, top * f, dpi, zoom_.StartSize());
    SetWindowPos(hwnd_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FollowClientSize();
    form_.SetPresenter(this);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    return true;
}

int TWin32Window::FactorFor(int dpi, const RECT& place) const {
    const int wanted = ScaleFactorForDpi(dpi);
    if (wanted == 1) return 1;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) return 1;
    const RECT& work = monitor.rcWork;
    return FittingScaleFactor(wanted, form_.ClientWidth(), form_.ClientHeight(),
                              work.right - work.left, work.bottom - work.top);
}

void TWin32Window::SetLayout(const TFrameScale& scale, int width, int height) {
    scaler_.SetScale(scale);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   TPixelFormat{}.Pixel(ui::clWhite));
    info_ = {};
    info_.bmiHeader.biSize = sizeof(info_.bmiHeader);
    info_.bmiHeader.biWidth = width;
    info_.bmiHeader.biHeight = -height; // top-down rows, as the frame's
    info_.bmiHeader.biPlanes = 1;
    info_.bmiHeader.biBitCount = 32;
    info_.bmiHeader.biCompression = BI_RGB;
    scaler_.Draw(form_.Frame(), form_.Frame().Rect(), TPixelFormat{},
                 {pixels_.data(), width * 4, width, height});
}

RECT TWin32Window::OuterRect(int left, int top, int dpi, ui::TPoint client) const {
    RECT r{0, 0, client.X, client.Y};
    AdjustForDpi(r, dpi);
    // The design places the outer corner; the frame's width lies left of and above the client.
    return {left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

void TWin32Window::Show(HDC dc, const ui::TRect& r) const {
    if (r.Empty()) return;
    // Only the rows of r are handed over, as a bitmap of their own. Where a source row is
    // counted from differs between bottom-up and top-down bitmaps (and between systems); for a
    // source that starts at its own first row both agree.
    BITMAPINFO rows = info_;
    rows.bmiHeader.biHeight = -r.Height();
    const std::uint32_t* first =
        pixels_.data() +
        static_cast<std::size_t>(r.Top) * static_cast<std::size_t>(info_.bmiHeader.biWidth);
    SetDIBitsToDevice(dc, r.Left, r.Top, static_cast<DWORD>(r.Width()),
                      static_cast<DWORD>(r.Height()), r.Left, 0, 0, static_cast<UINT>(r.Height()),
                      first, &rows, DIB_RGB_COLORS);
}

void TWin32Window::ShowCaption() {
    if (hwnd_ != nullptr) SetWindowTextW(hwnd_, Widen(form_.Caption()).c_str());
}

void TWin32Window::Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) {
    const int width = info_.bmiHeader.biWidth, height = -info_.bmiHeader.biHeight;
    HDC dc = hwnd_ != nullptr ? GetDC(hwnd_) : nullptr;
    // A call to the window system a rectangle: the many small ones of a tick are merged first
    // where one larger rectangle wastes fewer pixels than a call costs.
    ui::TDamageRegion merged(ui::TForm::PresentSlack);
    for (const ui::TRect& r : changed)
        merged.Add(r);
    for (const ui::TRect& r : merged.Rects()) {
        const ui::TRect drawn =
            scaler_.Draw(frame, r, TPixelFormat{}, {pixels_.data(), width * 4, width, height});
        if (dc != nullptr) Show(dc, drawn);
    }
    if (dc != nullptr) ReleaseDC(hwnd_, dc);
}

// Drawn as the headless driver and the Linux window draw it (platform::PictureAsShown), here
// without linking the folder saver that holds that, whose file system code would double the
// program's size.
ui::TBitmap TWin32Window::Picture() const {
    TFrameScale scale = scaler_.Scale();
    if (scale.WholeFactor() == 1) return form_.Frame();
    scale.Origin = {};
    TScaler scaler;
    scaler.SetScale(scale);
    ui::TBitmap picture(scale.Width, scale.Height);
    scaler.Draw(form_.Frame(), form_.Frame().Rect(), TPixelFormat{},
                {picture.Row(0), scale.Width * 4, scale.Width, scale.Height});
    return picture;
}

bool TWin32Window::RunDialog(const std::function<bool(HWND owner)>& dialog) {
    dialogOpen_ = true;
    ArmTimer();
    const bool answer = dialog(hwnd_);
    dialogOpen_ = false;
    // The form's clock goes on from the dialog's end, where what follows it (the note of how
    // the save went) starts its time.
    form_.Timers().SetNow(NowMs());
    ArmTimer();
    return answer;
}

void TWin32Window::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    const ui::TRect dirty =
        ui::TRect::FromBounds(ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                              ps.rcPaint.bottom - ps.rcPaint.top);
    const int width = info_.bmiHeader.biWidth, height = -info_.bmiHeader.biHeight;
    Show(dc, ui::Intersect(dirty, {0, 0, width, height}));
    // The window's white wherever the window is larger than the frame.
    RECT client;
    GetClientRect(hwnd_, &client);
    const auto brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const RECT right{width, 0, client.right, client.bottom};
    const RECT below{0, height, std::min<LONG>(width, client.right), client.bottom};
    if (right.right > right.left) FillRect(dc, &right, brush);
    if (below.bottom > below.top && below.right > below.left) FillRect(dc, &below, brush);
    EndPaint(hwnd_, &ps);
}

void TWin32Window::OnMouse(UINT message, LPARAM lParam) {
    // Signed: a captured mouse left of or above the window reports negative positions.
    const ui::TPoint p = scaler_.Scale().ToDesign(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    form_.Timers().SetNow(NowMs());
    if (message == WM_MOUSEMOVE) {
        // A press that the window took itself (a measuring cursor) follows the pointer.
        if (!pressed_) return;
        form_.MoveTo(p.X, p.Y);
    } else if (message == WM_LBUTTONDOWN) {
        if (pressed_) return;
        pressed_ = true;
        SetCapture(hwnd_);
        form_.PressAt(p.X, p.Y);
    } else {
        if (!pressed_) return;
        pressed_ = false;
        ReleaseCapture();
        form_.ReleaseAt(p.X, p.Y);
    }
    ArmTimer();
}

bool TWin32Window::OnKey(WPARAM key, bool down, bool repeat) {
    const std::optional<ui::TKey> k = KeyOf(key);
    if (!k) return false;
    const ui::TKeyStroke stroke{*k, (GetKeyState(VK_SHIFT) & 0x8000) != 0,
                                (GetKeyState(VK_CONTROL) & 0x8000) != 0};
    if (const std::optional<TZoomCommand> zoom = ZoomCommandOf(stroke)) {
        // The key repeat steps the zoom on, but a held F11 toggles only once.
        if (down && !(repeat && *zoom == TZoomCommand::FullScreen)) Zoom(*zoom);
        return true;
    }
    if (down && repeat && !ui::RepeatActs(stroke.Key)) return true;
    form_.Timers().SetNow(NowMs());
    if (down)
        form_.PressKey(stroke);
    else
        form_.ReleaseKey(stroke);
    ArmTimer();
    return true;
}

// A right-click (in screen coordinates) or the keyboard's menu key or Shift+F10 (-1, -1).
void TWin32Window::OnContextMenu(LPARAM lParam) {
    form_.Timers().SetNow(NowMs());
    if (lParam == -1) {
        form_.PressKey({ui::TKey::Menu, false, false});
        form_.ReleaseKey({ui::TKey::Menu, false, false});
    } else {
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd_, &screen);
        const ui::TPoint p = scaler_.Scale().ToDesign(screen.x, screen.y);
        form_.ContextClickAt(p.X, p.Y);
    }
    ArmTimer();
}

void TWin32Window::Zoom(TZoomCommand command) {
    const int dpi = WindowDpi(hwnd_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // The frame's width around the client area, at this density.
    RECT frame{0, 0, 0, 0};
    AdjustForDpi(frame, dpi);
    const TZoom::TRequest request =
        zoom_.OnCommand(command, (work.right - work.left) - (frame.right - frame.left),
                        (work.bottom - work.top) - (frame.bottom - frame.top));
    if (request.ToggleFullScreen) {
        if (zoom_.FullScreen())
            EnterFullScreen();
        else
            LeaveFullScreen();
    }
    if (request.ClientSize) SetClientSize(*request.ClientSize);
}

// The window grows from its top-left corner and is moved back into the work area where it
// would reach beyond it. A maximised window is restored first, or it would keep the monitor's
// size.
void TWin32Window::SetClientSize(ui::TPoint size) {
    if (IsZoomed(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    const RECT r = OuterRect(outer.left, outer.top, WindowDpi(hwnd_), size);
    const LONG dx = std::max<LONG>(0, r.right - work.right);
    const LONG dy = std::max<LONG>(0, r.bottom - work.bottom);
    const LONG left = std::max<LONG>(work.left, r.left - dx);
    const LONG top = std::max<LONG>(work.top, r.top - dy);
    SetWindowPos(hwnd_, nullptr, left, top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FollowClientSize();
}

// A borderless popup over the whole monitor, the taskbar's place included; the window's place
// and style are kept to go back to.
void TWin32Window::EnterFullScreen() {
    windowedPlacement_ = {};
    windowedPlacement_.length = sizeof(windowedPlacement_);
    if (!GetWindowPlacement(hwnd_, &windowedPlacement_)) return;
    windowedStyle_ = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    SetWindowLongPtrW(hwnd_, GWL_STYLE,
                      (windowedStyle_ & ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW)) |
                          static_cast<LONG_PTR>(WS_POPUP));
    CoverMonitor();
}

void TWin32Window::LeaveFullScreen() {
    SetWindowLongPtrW(hwnd_, GWL_STYLE, windowedStyle_);
    SetWindowPlacement(hwnd_, &windowedPlacement_);
    // The frame comes back with the style, around the client area the window had.
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    SetWindowPos(hwnd_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    FollowClientSize();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TWin32Window::CoverMonitor() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& m = monitor.rcMonitor;
        SetWindowPos(hwnd_, HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top,
                     SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    FollowClientSize();
}

void TWin32Window::FollowClientSize() {
    RECT client;
    if (!GetClientRect(hwnd_, &client) || client.right <= 0 || client.bottom <= 0) return;
    const int w = client.right, h = client.bottom;
    const TFrameScale& scale = zoom_.Follow(w, h);
    if (scale == scaler_.Scale() && w == info_.bmiHeader.biWidth && h == -info_.bmiHeader.biHeight)
        return;
    SetLayout(scale, w, h);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TWin32Window::OnDpiChanged(int dpi, const RECT& suggested) {
    // The start scale follows the new density; a full screen stays one.
    zoom_.SetStartFactor(FactorFor(dpi, suggested));
    if (zoom_.FullScreen()) {
        CoverMonitor();
        return;
    }
    // Windows suggests the old size times the density's ratio; the window takes the start size
    // of the new density, a whole factor.
    const RECT outer = OuterRect(suggested.left, suggested.top, dpi, zoom_.StartSize());
    SetWindowPos(hwnd_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FollowClientSize();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// Every timer due by now runs once; a late one does not pile up ticks.
void TWin32Window::RunDueTimers() {
    const std::int64_t now = NowMs();
    form_.Timers().SetNow(now);
    while (form_.RunNextTimer(now)) {
    }
}

// One window timer, for the earliest deadline of an enabled timer; none while all are off or a
// dialog of the window's is open.
void TWin32Window::ArmTimer() {
    const std::optional<std::int64_t> deadline = form_.Timers().NextDeadline();
    if (!deadline || dialogOpen_) {
        if (timerArmed_) KillTimer(hwnd_, kDeadlineTimer);
        timerArmed_ = false;
        return;
    }
    const std::int64_t wait = std::clamp<std::int64_t>(*deadline - NowMs(), 0, 1 << 30);
    SetTimer(hwnd_, kDeadlineTimer, static_cast<UINT>(std::max<std::int64_t>(wait, 1)), nullptr);
    timerArmed_ = true;
}

LRESULT CALLBACK TWin32Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<TWin32Window*>(create->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    // A screen reader asks for the window's objects and hears what each message changed.
    LRESULT result = 0;
    if (message == WM_GETOBJECT && self->accessible_ &&
        self->accessible_->Answer(wParam, lParam, result))
        return result;
    if (message == WM_NCDESTROY) self->accessible_.reset();
    result = self->Handle(hwnd, message, wParam, lParam);
    if (self->accessible_) self->accessible_->Follow();
    return result;
}

LRESULT TWin32Window::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        OnMouse(message, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        // The capture went elsewhere (another window, a system dialog): the press ends without
        // a click, as a release outside the window would.
        if (pressed_ && reinterpret_cast<HWND>(lParam) != hwnd_) {
            pressed_ = false;
            form_.Timers().SetNow(NowMs());
            form_.CancelPress();
            ArmTimer();
        }
        return 0;
    case WM_KILLFOCUS:
        // The release of a key held down here goes to the window that took the focus: the
        // press ends now, or a held spin arrow would keep stepping on its own.
        form_.Timers().SetNow(NowMs());
        form_.CancelPress();
        ArmTimer();
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(lParam);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Bit 30: the key was already down, a repeat of the keyboard's.
        if (OnKey(wParam, message == WM_KEYDOWN, (lParam & (1 << 30)) != 0)) return 0;
        break;
    case WM_TIMER:
        if (wParam == kDeadlineTimer) {
            if (!dialogOpen_) RunDueTimers();
            ArmTimer();
            return 0;
        }
        break;
    case WM_SIZE:
        FollowClientSize();
        return 0;
    case WM_DISPLAYCHANGE:
        // Another resolution: the full screen covers the monitor's new size.
        if (zoom_.FullScreen()) CoverMonitor();
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

int TWin32Window::RunEventLoop() {
    MSG msg;
    BOOL got;
    while ((got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return got == 0 ? static_cast<int>(msg.wParam) : 1;
}

} // namespace platform
