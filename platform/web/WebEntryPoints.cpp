// The functions that the page calls (exported from the WebAssembly module with a leading
// underscore, e.g. Module._astabilni_create). Times are the page's performance.now() in
// milliseconds; positions are client pixels of the window, whatever size the page shows the
// canvas at.
#include "platform/web/WebSession.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

std::unique_ptr<platform::TWebSession> session;

// The rectangles handed over by astabilni_take_damage: their count, then left, top, right and
// bottom of each.
std::int32_t takenDamage[1 + 4 * ui::TDamageRegion::Capacity] = {};
// The canvas's width and height in device pixels, handed over by astabilni_fit.
std::int32_t canvasSize[2] = {0, 0};
// Left, top, right and bottom of the rectangle handed over by astabilni_focus_bounds.
std::int32_t focusBounds[4] = {0, 0, 0, 0};
// What astabilni_measure_state hands over (TWebSession::MeasureState).
std::array<std::int32_t, 6> measureState = {};

// The keys that the page passes on, by the numbers it uses: Tab moves the page's own focus.
constexpr ui::TKey PageKeys[] = {
    ui::TKey::Space,  ui::TKey::Return, ui::TKey::Up,     ui::TKey::Down, ui::TKey::Prior,
    ui::TKey::Next,   ui::TKey::P,      ui::TKey::Pause,  ui::TKey::Left, ui::TKey::Right,
    ui::TKey::Period, ui::TKey::Comma,  ui::TKey::Escape, ui::TKey::Menu, ui::TKey::Home,
    ui::TKey::End,    ui::TKey::M,      ui::TKey::S,      ui::TKey::E};
// Added to a key's number: held with Shift, with Ctrl.
constexpr int ShiftFlag = 256, CtrlFlag = 512;

} // namespace

extern "C" {

// Builds the main window; calling it again starts afresh.
EMSCRIPTEN_KEEPALIVE void astabilni_create(double now) {
    session.reset();
    session = std::make_unique<platform::TWebSession>(now);
}

EMSCRIPTEN_KEEPALIVE int astabilni_width() {
    return session ? session->Width() : 0;
}

EMSCRIPTEN_KEEPALIVE int astabilni_height() {
    return session ? session->Height() : 0;
}

// The page has width × height device pixels for the picture: it is drawn at the largest scale
// that fits there, or at the whole factor below that where it is within 5 % of it (every pixel
// exact, the picture hardly smaller). Returns the canvas's width and height in device pixels,
// which the picture then has, at the returned address; all of it counts as changed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* astabilni_fit(int width, int height) {
    if (!session) return canvasSize;
    const platform::TFrameScale scale = platform::TFrameScale::FittingPreferWhole(
        session->Width(), session->Height(), width, height, 0.05);
    session->Presenter().SetScale(scale, session->Frame());
    canvasSize[0] = session->Presenter().Width();
    canvasSize[1] = session->Presenter().Height();
    return canvasSize;
}

EMSCRIPTEN_KEEPALIVE void astabilni_press(int x, int y, double now) {
    if (session) session->PressAt(x, y, now);
}

EMSCRIPTEN_KEEPALIVE void astabilni_release(int x, int y, double now) {
    if (session) session->ReleaseAt(x, y, now);
}

// The pointer moved to (x, y) while the canvas holds its press: a cursor of measuring that the
// press took follows it.
EMSCRIPTEN_KEEPALIVE void astabilni_move(int x, int y, double now) {
    if (session) session->MoveTo(x, y, now);
}

EMSCRIPTEN_KEEPALIVE void astabilni_cancel_press(double now) {
    if (session) session->CancelPress(now);
}

// A key on the element of the focused control: key is 0 Space, 1 Return, 2 Up, 3 Down,
// 4 Page Up, 5 Page Down; or on the page: 6 P, 7 Pause, 8 Left, 9 Right, 10 ".", 11 ",",
// 12 Escape, 13 the menu key (or Shift+F10); on a spin button again: 14 Home, 15 End; on the
// page again: 16 M, 17 S, 18 E. Held with Shift the number is 256 more, with Ctrl 512 more
// (Shift+Left moves measuring's cursor 1, Ctrl+S saves the picture); anything else is ignored.
EMSCRIPTEN_KEEPALIVE void astabilni_key(int key, int down, double now) {
    const int index = key & ~(ShiftFlag | CtrlFlag);
    if (!session || index < 0 || index >= static_cast<int>(std::size(PageKeys))) return;
    session->KeyAt({PageKeys[index], (key & ShiftFlag) != 0, (key & CtrlFlag) != 0}, down != 0,
                   now);
}

// The page's measuring button: on (1) or off (0). Returns 1 when the mode changed.
EMSCRIPTEN_KEEPALIVE int astabilni_measure(int on, double now) {
    return session && session->SetMeasuring(on != 0, now) ? 1 : 0;
}

// The measuring mode's state at the returned address as 32-bit integers: on (0 or 1), cursor 1's
// and cursor 2's point (1 the oldest to 280 the newest), the time between them in tenths of a
// second, and T1's and T2's last complete conducting time in ticks (-1: none yet).
EMSCRIPTEN_KEEPALIVE const std::int32_t* astabilni_measure_state() {
    measureState = session ? session->MeasureState() : std::array<std::int32_t, 6>{};
    return measureState.data();
}

// The page's buttons of saving: 0 the picture as the canvas shows it, 1 the traces' data, as a
// download (Module.astabilniDownload). Returns 1 when it was handed to the browser.
EMSCRIPTEN_KEEPALIVE int astabilni_save(int what, double now) {
    return session && session->Save(what, now) ? 1 : 0;
}

// A right-click at (x, y): the window's context menu.
EMSCRIPTEN_KEEPALIVE void astabilni_context_click(int x, int y, double now) {
    if (session) session->ContextClickAt(x, y, now);
}

// The page's buttons of pausing: 0 pause or resume, 1 a step forward, 2 a step back. Returns
// 1 when it acted.
EMSCRIPTEN_KEEPALIVE int astabilni_pause_action(int action, double now) {
    return session && session->PauseAction(action, now) ? 1 : 0;
}

// The language of the window's texts: 0 Czech, 1 Slovak, 2 English; whether it was one.
EMSCRIPTEN_KEEPALIVE int astabilni_set_language(int language, double now) {
    return session && session->SetLanguage(language, now) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int astabilni_language() {
    return session ? session->Language() : 0;
}

// Whether the window's context menu is open: it takes the arrows, Return and Escape then.
EMSCRIPTEN_KEEPALIVE int astabilni_menu_open() {
    return session && session->MenuOpen() ? 1 : 0;
}

// What the page's pause buttons show: 1 the circuit runs (paused or not), 2 it is paused,
// 4 a step back can be taken.
EMSCRIPTEN_KEEPALIVE int astabilni_pause_state() {
    return session ? session->PauseState() : 0;
}

// The page's element for the index-th control of the focus order took the focus (-1: the
// focus left them all); byKeyboard when the browser marks it as a keyboard focus.
EMSCRIPTEN_KEEPALIVE int astabilni_focus(int index, int byKeyboard, double now) {
    return session && session->SetFocus(index, byKeyboard != 0, now) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int astabilni_focus_count() {
    return session ? session->FocusCount() : 0;
}

// The client rectangle of the index-th control of the focus order: left, top, right and bottom
// (right and bottom exclusive) at the returned address.
EMSCRIPTEN_KEEPALIVE const std::int32_t* astabilni_focus_bounds(int index) {
    const ui::TRect r = session ? session->FocusBounds(index) : ui::TRect{};
    focusBounds[0] = r.Left;
    focusBounds[1] = r.Top;
    focusBounds[2] = r.Right;
    focusBounds[3] = r.Bottom;
    return focusBounds;
}

// The state the page tells assistive technology (see TWebSession::ChangedAccessibleState), as
// UTF-8 text that stays valid until the next call; null while it is the text the last call
// returned, which is what most ticks find, so that the page decodes and compares nothing then.
// A new session tells its state afresh.
EMSCRIPTEN_KEEPALIVE const char* astabilni_accessible_state() {
    const std::string* state = session ? session->ChangedAccessibleState() : nullptr;
    return state ? state->c_str() : nullptr;
}

// What a description of the running circuit needs (see TWebSession::DescribedState), as UTF-8
// text that stays valid until the next call. Made only when asked for, never by a tick.
EMSCRIPTEN_KEEPALIVE const char* astabilni_described_state() {
    return session ? session->DescribedState().c_str() : "";
}

// The next timer deadline in the page's milliseconds, or -1 while no timer is enabled.
EMSCRIPTEN_KEEPALIVE double astabilni_next_deadline() {
    if (!session) return -1;
    const auto deadline = session->NextDeadline();
    return deadline ? static_cast<double>(*deadline) : -1;
}

EMSCRIPTEN_KEEPALIVE void astabilni_run_timers(double now) {
    if (session) session->RunTimers(now);
}

// Marks the whole frame as changed, for a canvas that has to be drawn anew.
EMSCRIPTEN_KEEPALIVE void astabilni_damage_all() {
    if (session) session->Presenter().PresentAll(session->Frame());
}

// The rectangles changed since the last call, at the returned address as 32-bit integers: their
// count (0 when nothing changed), then left, top, right and bottom of each (right and bottom
// exclusive).
EMSCRIPTEN_KEEPALIVE const std::int32_t* astabilni_take_damage() {
    takenDamage[0] = 0;
    if (!session) return takenDamage;
    platform::TWebPresenter& presenter = session->Presenter();
    std::int32_t* at = takenDamage + 1;
    for (const ui::TRect& r : presenter.Damage()) {
        *at++ = r.Left;
        *at++ = r.Top;
        *at++ = r.Right;
        *at++ = r.Bottom;
        ++takenDamage[0];
    }
    presenter.ClearDamage();
    return takenDamage;
}

// The picture as RGBA bytes, row by row, the canvas's width × height × 4 of them.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* astabilni_pixels() {
    return session ? session->Presenter().Rgba() : nullptr;
}

EMSCRIPTEN_KEEPALIVE double astabilni_timer1_ticks() {
    return session ? static_cast<double>(session->Timer1Ticks()) : 0;
}

} // extern "C"
