// The functions that the page calls (exported from the WebAssembly module with a leading
// underscore, e.g. Module._astabilni_create). Times are the page's performance.now() in
// milliseconds; positions are client pixels of the window, whatever size the page shows the
// canvas at.
#include "platform/web/WebSession.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<platform::TWebSession> session;

// The rectangles handed over by astabilni_take_damage: their count, then left, top, right and
// bottom of each.
std::int32_t takenDamage[1 + 4 * ui::TDamageRegion::Capacity] = {};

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

EMSCRIPTEN_KEEPALIVE void astabilni_press(int x, int y, double now) {
    if (session) session->PressAt(x, y, now);
}

EMSCRIPTEN_KEEPALIVE void astabilni_release(int x, int y, double now) {
    if (session) session->ReleaseAt(x, y, now);
}

EMSCRIPTEN_KEEPALIVE void astabilni_cancel_press(double now) {
    if (session) session->CancelPress(now);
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

// The frame as RGBA bytes, row by row, width × height × 4 of them.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* astabilni_pixels() {
    return session ? session->Presenter().Rgba() : nullptr;
}

EMSCRIPTEN_KEEPALIVE double astabilni_timer1_ticks() {
    return session ? static_cast<double>(session->Timer1Ticks()) : 0;
}

} // extern "C"
