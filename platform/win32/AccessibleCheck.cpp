// A screen reader's view of the running window, as a test: finds the window of Astabilní obvod,
// gets its client area's object through AccessibleObjectFromWindow as a screen reader does, and
// checks the roles, names, values and states of its children, that keys sent to the window
// move the focus and change a value, that START and STOP change the button's name and the
// status, that a switching of the transistors and a new readout are announced, that the reader
// can move the focus itself, and that each change raises its event. Prints a line per check;
// exits 1 when any failed.
// usage: astabilni-accessible-check.exe
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr long kStart = 1, kR2 = 2, kC2 = 3, kR3 = 4, kC1 = 5, kSlow = 6, kTau1 = 7, kTau2 = 8,
               kStatus = 9;

int failures = 0;
HWND window = nullptr;
IAccessible* client = nullptr;

struct TEvent {
    DWORD Event;
    LONG Object;
    LONG Child;
};
std::vector<TEvent> events;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                      DWORD) {
    if (hwnd == window && object == OBJID_CLIENT) events.push_back({event, object, child});
}

std::string Narrow(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n,
                        nullptr, nullptr);
    return narrow;
}

void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

VARIANT Child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

using TGetText = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
std::wstring Text(TGetText get, long id) {
    BSTR text = nullptr;
    if (FAILED((client->*get)(Child(id), &text)) || text == nullptr) return L"";
    std::wstring copy(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
}
std::wstring Name(long id) {
    return Text(&IAccessible::get_accName, id);
}
std::wstring Value(long id) {
    return Text(&IAccessible::get_accValue, id);
}
long Int(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long id) {
    VARIANT v;
    VariantInit(&v);
    if (FAILED((client->*get)(Child(id), &v)) || v.vt != VT_I4) return -1;
    return v.lVal;
}
long Role(long id) {
    return Int(&IAccessible::get_accRole, id);
}
long State(long id) {
    return Int(&IAccessible::get_accState, id);
}
long Focus() {
    VARIANT v;
    VariantInit(&v);
    if (client->get_accFocus(&v) != S_OK || v.vt != VT_I4) return -1;
    return v.lVal;
}

// Runs the message loop (the events come through it) for ms, or until done() holds.
template <typename F> bool PumpUntil(F done, DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return false;
        MsgWaitForMultipleObjects(
            0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(50, end - now)), QS_ALLINPUT);
    }
}

bool Raised(DWORD event, long child) {
    for (const TEvent& e : events)
        if (e.Event == event && e.Child == child) return true;
    return false;
}
// Waits for an event (a little: the window raises it while it handles the change).
void ExpectEvent(DWORD event, long child, const char* what) {
    Check(PumpUntil([&] { return Raised(event, child); }, 3000), what);
}

// A key pressed and let go, as the keyboard would send it to the focused window.
void Key(WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

void ExpectText(const std::wstring& got, const std::wstring& wanted, const std::string& what) {
    Check(got == wanted, what + ": \"" + Narrow(got) + "\"" +
                             (got == wanted ? "" : " instead of \"" + Narrow(wanted) + "\""));
}
// Waits until child id's value (or name) is wanted.
void ExpectValue(long id, const std::wstring& wanted, const std::string& what) {
    PumpUntil([&] { return Value(id) == wanted; }, 3000);
    ExpectText(Value(id), wanted, what);
}
void ExpectName(long id, const std::wstring& wanted, const std::string& what, DWORD ms = 3000) {
    PumpUntil([&] { return Name(id) == wanted; }, ms);
    ExpectText(Name(id), wanted, what);
}

struct TChild {
    long Id;
    long Role;
    const wchar_t* Name;
    const wchar_t* Value;
    long State;
};

void CheckStartTree() {
    long count = 0;
    const HRESULT counted = client->get_accChildCount(&count);
    Check(counted == S_OK && count == 9,
          "nine children: six controls, two readouts, the status (" + std::to_string(count) + ")");
    constexpr long focusable = STATE_SYSTEM_FOCUSABLE;
    const TChild children[] = {
        {CHILDID_SELF, ROLE_SYSTEM_CLIENT, L"Astabilní obvod", L"", -1},
        {kStart, ROLE_SYSTEM_PUSHBUTTON, L"START", L"", focusable},
        {kR2, ROLE_SYSTEM_SPINBUTTON, L"Odpor R2", L"300 kiloohmů", focusable},
        {kC2, ROLE_SYSTEM_SPINBUTTON, L"Kondenzátor C2", L"50 mikrofaradů", focusable},
        {kR3, ROLE_SYSTEM_SPINBUTTON, L"Odpor R3", L"200 kiloohmů", focusable},
        {kC1, ROLE_SYSTEM_SPINBUTTON, L"Kondenzátor C1", L"50 mikrofaradů", focusable},
        {kSlow, ROLE_SYSTEM_PUSHBUTTON, L"Zpomalení", L"", focusable},
        {kTau1, ROLE_SYSTEM_STATICTEXT, L"Doba vedení T1 podle vzorce", L"10,4 sekundy",
         STATE_SYSTEM_READONLY},
        {kTau2, ROLE_SYSTEM_STATICTEXT, L"Doba vedení T2 podle vzorce", L"6,9 sekundy",
         STATE_SYSTEM_READONLY},
        {kStatus, ROLE_SYSTEM_ALERT, L"Obvod stojí; spustí ho tlačítko START.", L"",
         STATE_SYSTEM_READONLY},
    };
    for (const TChild& c : children) {
        const std::string which = "child " + std::to_string(c.Id);
        Check(Role(c.Id) == c.Role, which + " role " + std::to_string(Role(c.Id)));
        ExpectText(Name(c.Id), c.Name, which + " name");
        ExpectText(Value(c.Id), c.Value, which + " value");
        // Nothing has the form's focus yet, and no button is pressed.
        if (c.State >= 0)
            Check(State(c.Id) == c.State, which + " state " + std::to_string(State(c.Id)));
    }
    // A screen reader finds a control where it is drawn, at the window's whole factor (the
    // client area is the design's 617 pixels wide times the factor): R2's spin control covers
    // the design's pixels 93 to 109 across and 42 to 66 down.
    RECT area;
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const long f = (area.right - area.left) / 617;
    long left = 0, top = 0, width = 0, height = 0;
    const HRESULT located = client->accLocation(&left, &top, &width, &height, Child(kR2));
    Check(located == S_OK && left == area.left + 93 * f && top == area.top + 42 * f &&
              width == 17 * f && height == 25 * f,
          "R2 lies where the window shows it at " + std::to_string(f) + " times: " +
              std::to_string(left - area.left) + ", " + std::to_string(top - area.top) + ", " +
              std::to_string(width) + " x " + std::to_string(height));
    VARIANT hit;
    VariantInit(&hit);
    client->accHitTest(left + width / 2, top + height / 2, &hit);
    Check(hit.vt == VT_I4 && hit.lVal == kR2, "a hit test in its middle finds R2");
}

} // namespace

int main() {
    const ULONGLONG until = GetTickCount64() + 20000;
    while ((window = FindWindowW(L"AstabilniObvod", nullptr)) == nullptr &&
           GetTickCount64() < until)
        Sleep(100);
    if (window == nullptr) {
        std::printf("FAIL no window of Astabilní obvod\n");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &OnEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    const HRESULT got =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&client));
    Check(SUCCEEDED(got) && client != nullptr,
          "AccessibleObjectFromWindow gives the client area (" + std::to_string(got) + ")");
    if (client == nullptr) return 1;
    CheckStartTree();

    // Tab twice: START, then R2, which the screen reader is told has the focus.
    SetForegroundWindow(window);
    Key(VK_TAB);
    Key(VK_TAB);
    PumpUntil([] { return Focus() == kR2; }, 3000);
    Check(Focus() == kR2, "after Tab, Tab the focus is on R2 (" + std::to_string(Focus()) + ")");
    Check((State(kR2) & STATE_SYSTEM_FOCUSED) != 0 && (State(kStart) & STATE_SYSTEM_FOCUSED) == 0,
          "R2 is focused, START no longer");
    ExpectEvent(EVENT_OBJECT_FOCUS, kR2, "the focus event names R2");
    // Up: one step of R2; the readout of its half follows, and the status says it.
    events.clear();
    Key(VK_UP);
    ExpectValue(kR2, L"400 kiloohmů", "R2 after Up");
    ExpectValue(kTau1, L"13,9 sekundy", "its readout");
    ExpectEvent(EVENT_OBJECT_VALUECHANGE, kR2, "R2's value change is raised");
    ExpectEvent(EVENT_OBJECT_VALUECHANGE, kTau1, "the readout's value change is raised");
    ExpectName(kStatus, L"Doba vedení T1 podle vzorce: 13,9 sekundy.", "the status after Up");
    ExpectEvent(EVENT_SYSTEM_ALERT, kStatus, "the new readout is announced");

    // Every value down to its smallest, for the fastest switching: R2 three steps, C2 three,
    // R3 one, C1 three.
    const std::pair<int, int> steps[] = {{0, 3}, {1, 3}, {1, 1}, {1, 3}};
    for (const auto& [tabs, downs] : steps) {
        for (int i = 0; i < tabs; ++i)
            Key(VK_TAB);
        for (int i = 0; i < downs; ++i)
            Key(VK_DOWN);
    }
    ExpectValue(kC1, L"20 mikrofaradů", "C1 at its smallest");
    ExpectValue(kR2, L"100 kiloohmů", "R2 at its smallest");
    ExpectValue(kTau2, L"1,4 sekundy", "the readout of R3 and C1");

    // START, as a screen reader presses a button: its name becomes STOP and the status says
    // which transistor conducts (on a tie of R2 and R3, T1 turns off first).
    events.clear();
    Check(client->accDoDefaultAction(Child(kStart)) == S_OK, "START's default action");
    ExpectName(kStart, L"STOP", "the button after START");
    ExpectName(kStatus, L"Obvod běží, vede tranzistor T2.", "the status after START");
    ExpectEvent(EVENT_OBJECT_NAMECHANGE, kStart, "the button's name change is raised");
    ExpectEvent(EVENT_SYSTEM_ALERT, kStatus, "START is announced");
    // The first switching, some 1,4 s on (a window that wine runs slowly ticks late).
    events.clear();
    ExpectName(kStatus, L"Přepnul: vede T1, T2 je zavřený.", "the status at the switching", 15000);
    ExpectEvent(EVENT_SYSTEM_ALERT, kStatus, "the switching is announced");
    // Up on C1, which still has the focus, stops the run: both are said at once.
    events.clear();
    Key(VK_UP);
    ExpectName(kStatus, L"Obvod stojí. Doba vedení T2 podle vzorce: 2,1 sekundy.",
               "the status after a new value stopped the run");
    ExpectText(Name(kStart), L"START", "the button after it");
    ExpectEvent(EVENT_SYSTEM_ALERT, kStatus, "the stop and the new readout are announced");

    // The screen reader moves the focus to Zpomalení itself.
    Check(client->accSelect(SELFLAG_TAKEFOCUS, Child(kSlow)) == S_OK, "accSelect takes the focus");
    Check(Focus() == kSlow, "the focus is on Zpomalení (" + std::to_string(Focus()) + ")");
    ExpectEvent(EVENT_OBJECT_FOCUS, kSlow, "the focus event names Zpomalení");
    // Slow motion on: the button's pressed state.
    client->accDoDefaultAction(Child(kSlow));
    PumpUntil([] { return (State(kSlow) & STATE_SYSTEM_PRESSED) != 0; }, 3000);
    Check((State(kSlow) & STATE_SYSTEM_PRESSED) != 0, "Zpomalení is pressed after its action");
    ExpectEvent(EVENT_OBJECT_STATECHANGE, kSlow, "its state change is raised");

    // START and STOP again, by the screen reader's command.
    client->accDoDefaultAction(Child(kStart));
    ExpectName(kStart, L"STOP", "the button after START");
    events.clear();
    client->accDoDefaultAction(Child(kStart));
    ExpectName(kStart, L"START", "the button after STOP");
    ExpectName(kStatus, L"Obvod stojí.", "the status after STOP");
    ExpectEvent(EVENT_SYSTEM_ALERT, kStatus, "STOP is announced");

    // The window closes; the object that the reader still holds answers without the window.
    PostMessageW(window, WM_CLOSE, 0, 0);
    PumpUntil([] { return !IsWindow(window); }, 10000);
    Check(!IsWindow(window), "the window closed");
    BSTR name = nullptr;
    Check(FAILED(client->get_accName(Child(kStart), &name)), "the object is gone with the window");
    client->Release();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
