/*
 * Answers WM_GETOBJECT for a window's client area with a COM object, and raises WinEvents when
 * what the window shows changes. Answer creates that object on the first request and keeps one
 * reference to it; the object holds a plain pointer back to the window's state, which the window's
 * destructor clears before letting go. A query passes through ChildOf, which checks the child
 * number, then through a helper that looks the answer up in the facts, the form or the follower.
 * Follow runs the other way: it collects the changes, then names the same child numbers in its
 * events, so both directions depend on one numbering.
 */
#include "platform/win32/Accessible.h"

#include "platform/common/AccessibleText.h"

#include <oleacc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <string_view>

namespace platform {
namespace {

using app::TCircuitValue;
using app::THalfCircuit;
using app::TShownControl;

// The simple children of the client area: the six controls in the order of TShownControl, the
// readouts of τ1 (R2·C2, how long T1 conducts) and τ2 (R3·C1, how long T2 conducts), the status.
constexpr long kFirstControl = 1;
// The numbers follow from the enumerator: with SlowMotion at 5 this is 6, the readouts are 7 and
// 8, and the status is 9. SlowMotion has to stay the last control, since the range tests below
// take everything from kFirstControl to here as a control. AccessibleCheck.cpp repeats the numbers
// as its own constants.
constexpr long kSlowMotion = kFirstControl + static_cast<long>(TShownControl::SlowMotion);
constexpr long kReadoutTau1 = kSlowMotion + 1;
constexpr long kReadoutTau2 = kReadoutTau1 + 1;
constexpr long kStatus = kReadoutTau2 + 1;
constexpr long kChildCount = kStatus;

// Converts in two passes: the first, without a buffer, only counts the UTF-16 units. "300
// kiloohmů" is 13 bytes but 12 units, because ů takes two bytes. The length is passed explicitly,
// so n counts no terminator; SysAllocStringLen adds one itself. Returns null when the allocation
// fails, and otherwise the receiver frees the string.
BSTR Bstr(std::string_view utf8) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    BSTR text = SysAllocStringLen(nullptr, static_cast<UINT>(n));
    if (text != nullptr)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text, n);
    return text;
}

// Overwrites the VARIANT without clearing it, as fits an out parameter whose old content is
// undefined; a VARIANT that already owns a string or an object would leak it here.
void SetI4(VARIANT* v, long value) {
    VariantInit(v);
    v->vt = VT_I4;
    v->lVal = value;
}

} // namespace

// The interfaces are named by __uuidof throughout: the import library of oleacc exports
// IID_IAccessible as a function of the DLL, and a program that took its address would compare
// with the bytes of a jump.

// A COM interface has no virtual destructor: its object deletes itself in its last Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// The client area's object. It lives as long as a screen reader holds it; once the window is
// gone it answers every call with RPC_E_DISCONNECTED.
class TAccessibleClient final : public IAccessible {
public:
    explicit TAccessibleClient(TAccessibleWindow& window) : window_(&window) {}
    // After this the object may outlive the window, so a method must test window_ before it calls
    // any helper that reads through it.
    void Detach() { window_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // One pointer serves all three identities, because IAccessible derives from IDispatch and
        // that from IUnknown in a single line.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The caller receives a reference of its own and gives it back with Release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied out first, since references_ no longer exists after the delete. The
        // atomic decrement lets exactly one caller see 0.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: screen readers call the interface itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) return E_POINTER;
        *parent = nullptr;
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        // The parent of a client area is the window object of the same HWND, which the system
        // supplies. The caller owns the returned reference.
        return AccessibleObjectFromWindow(window_->hwnd_, static_cast<DWORD>(OBJID_WINDOW),
                                          __uuidof(IDispatch), reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (count == nullptr) return E_POINTER;
        *count = kChildCount;
        return window_ == nullptr ? RPC_E_DISCONNECTED : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        // The children are simple elements, answered by this object.
        return ChildOf(child) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The three text getters and the default action differ only in the member function they
        // hand to Text, which does the checks and the conversion for all of them.
        return Text(child, name, &TAccessibleClient::Name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Text(child, value, &TAccessibleClient::Value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Text(child, text, &TAccessibleClient::Description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        // Made VT_EMPTY before the first failing return, so that a caller who clears the VARIANT
        // after an error finds nothing undefined in it.
        VariantInit(role);
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(child);
        if (!id) return E_INVALIDARG;
        SetI4(role, Role(*id));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        VariantInit(state);
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(child);
        if (!id) return E_INVALIDARG;
        SetI4(state, State(*id));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        if (help != nullptr) *help = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (file != nullptr) *file = nullptr;
        if (topic != nullptr) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        if (shortcut != nullptr) *shortcut = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) return E_POINTER;
        VariantInit(focus);
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        if (GetFocus() != window_->hwnd_) return S_FALSE; // VT_EMPTY: not this window
        // FocusedChild gives 0 when no control has the form's focus. That equals CHILDID_SELF, so
        // the client area itself is then reported as focused.
        SetI4(focus, window_->FocusedChild());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) return E_POINTER;
        VariantInit(selection);
        return window_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Text(child, action, &TAccessibleClient::DefaultAction);
    }
    // A screen reader moves the focus to the control it shows (NVDA's "move focus to the
    // navigator object"), as a key would: the focus rectangle is drawn.
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(child);
        if (!id) return E_INVALIDARG;
        // The flags are compared as a whole: TAKEFOCUS combined with a selection flag is refused,
        // as are the readouts, the status and the window itself.
        if (flags != SELFLAG_TAKEFOCUS || !IsControl(*id)) return DISP_E_MEMBERNOTFOUND;
        ui::TWinControl* control = Control(*id);
        if (control == nullptr) return E_FAIL;
        window_->form_.SetFocus(control, true);
        // Reports the move before the call returns, without waiting for the window's next message.
        // While the window lacks the keyboard, Follow raises no focus event.
        window_->Follow();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(child);
        if (!id) return E_INVALIDARG;
        RECT r = ScreenRect(*id);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (end == nullptr) return E_POINTER;
        VariantInit(end);
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(start);
        if (!id) return E_INVALIDARG;
        // 0 means that there is nowhere to go, which is free for this use because no direction
        // leads to CHILDID_SELF.
        long to = 0;
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
            to = *id == CHILDID_SELF ? 1 : 0;
            break;
        case NAVDIR_LASTCHILD:
            to = *id == CHILDID_SELF ? kChildCount : 0;
            break;
        case NAVDIR_NEXT:
        case NAVDIR_DOWN:
            // From 2 this leads to 3. From the last child, 9, and from the client area, which has
            // no sibling here, it leads nowhere.
            to = *id != CHILDID_SELF && *id < kChildCount ? *id + 1 : 0;
            break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP:
            // From 2 this leads to 1; both 1 and the client area end here.
            to = *id > 1 ? *id - 1 : 0;
            break;
        default:
            return S_FALSE;
        }
        if (to == 0) return S_FALSE;
        SetI4(end, to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        if (child == nullptr) return E_POINTER;
        VariantInit(child);
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const POINT p{x, y};
        for (long id = 1; id <= kChildCount; ++id) {
            const RECT r = ScreenRect(id);
            // The status is left out because its rectangle is the whole client area: it would
            // claim every point that no control or readout covers. Such a point goes to
            // CHILDID_SELF below instead.
            if (id != kStatus && PtInRect(&r, p)) {
                SetI4(child, id);
                return S_OK;
            }
        }
        const RECT all = ScreenRect(CHILDID_SELF);
        if (!PtInRect(&all, p)) return S_FALSE;
        SetI4(child, CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(child);
        if (!id) return E_INVALIDARG;
        // Only the two push buttons have an action. DefaultAction names one for the same two, and
        // the tests have to agree.
        if (*id != kFirstControl && *id != kSlowMotion) return DISP_E_MEMBERNOTFOUND;
        // A click in the button's middle, which the window takes as it takes the mouse's; the
        // call returns before the click is handled, as the screen reader expects.
        const RECT r = ClientRect(*id);
        // Mouse messages carry client coordinates, hence ClientRect and not ScreenRect. A button
        // from 100 to 140 across is clicked at 120.
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        PostMessageW(window_->hwnd_, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(window_->hwnd_, WM_LBUTTONUP, 0, at);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    using TTextOf = std::string (TAccessibleClient::*)(long id) const;

    // Shared path of the string properties. The out pointer is nulled before any failure can
    // return, and an empty text becomes S_FALSE with a null string, which is how a helper says
    // that a child lacks the property.
    HRESULT Text(VARIANT child, BSTR* text, TTextOf textOf) const {
        if (text == nullptr) return E_POINTER;
        *text = nullptr;
        if (window_ == nullptr) return RPC_E_DISCONNECTED;
        const std::optional<long> id = ChildOf(child);
        if (!id) return E_INVALIDARG;
        const std::string utf8 = (this->*textOf)(*id);
        if (utf8.empty()) return S_FALSE;
        *text = Bstr(utf8);
        return *text != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Accepts VT_I4 from 0 (CHILDID_SELF) to 9 and nothing else, so the helpers below can index
    // and cast by the id without checking its range again. A VARIANT of another type gives nullopt
    // even when its number would fit.
    static std::optional<long> ChildOf(const VARIANT& child) {
        if (child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > kChildCount)
            return std::nullopt;
        return child.lVal;
    }
    static bool IsControl(long id) { return id >= kFirstControl && id <= kSlowMotion; }
    // Valid only for ids that pass IsControl: 2 becomes the enumerator with the value 1.
    // FocusedChild does the reverse.
    static TShownControl ControlOf(long id) {
        return static_cast<TShownControl>(id - kFirstControl);
    }
    static bool IsSpin(long id) { return id > kFirstControl && id < kSlowMotion; }
    // Maps children 2 to 5 to entries 0 to 3 of CircuitValues. Follow relies on the same order
    // when it turns an index of Values back into a child.
    static std::size_t SpinIndex(long id) { return static_cast<std::size_t>(id - 2); }
    static std::size_t ReadoutIndex(long id) { return static_cast<std::size_t>(id - kReadoutTau1); }

    const app::IShownFacts& Facts() const { return window_->facts_; }

    // The control of the focus order that child id stands for.
    ui::TWinControl* Control(long id) const {
        // A form control without a counterpart among the shown ones yields an empty optional,
        // which equals no enumerator and is passed over. Null comes back when nothing matches, and
        // the callers handle that.
        for (ui::TWinControl* c : window_->form_.FocusOrder())
            if (Facts().ControlOf(*c) == ControlOf(id)) return c;
        return nullptr;
    }

    std::string Name(long id) const {
        if (id == CHILDID_SELF) return window_->form_.Caption();
        if (IsControl(id)) return std::string(ControlName(ControlOf(id), Facts()));
        if (id == kStatus) return std::string(window_->follower_.Status());
        // Only 7 and 8 are left at this point, so ReadoutIndex gives 0 or 1. A new kind of child
        // needs its own test above this line.
        return std::string(ReadoutName(ReadoutIndex(id), Facts().Language()));
    }
    std::string Value(long id) const {
        if (IsSpin(id)) {
            const app::TCircuitValue value = CircuitValues[SpinIndex(id)];
            return SpokenValue(value, Facts().Value(value), Facts().Language());
        }
        if (id == kReadoutTau1 || id == kReadoutTau2)
            return SpokenReadout(Facts().TauReadout(ReadoutHalves[ReadoutIndex(id)]),
                                 Facts().Language());
        // The window, the push buttons and the status have no value; Text turns the empty string
        // into S_FALSE.
        return {};
    }
    std::string Description(long id) const {
        if (id == CHILDID_SELF) return std::string(WindowDescription(Facts().Language()));
        if (IsControl(id)) return std::string(ControlDescription(ControlOf(id), Facts()));
        if (id == kReadoutTau1 || id == kReadoutTau2)
            return std::string(ReadoutFormula(ReadoutIndex(id), Facts().Language()));
        return {};
    }
    std::string DefaultAction(long id) const {
        return id == kFirstControl || id == kSlowMotion
                   ? std::string(PressAction(Facts().Language()))
                   : "";
    }

    static long Role(long id) {
        if (id == CHILDID_SELF) return ROLE_SYSTEM_CLIENT;
        if (id == kFirstControl || id == kSlowMotion) return ROLE_SYSTEM_PUSHBUTTON;
        if (IsSpin(id)) return ROLE_SYSTEM_SPINBUTTON;
        if (id == kStatus) return ROLE_SYSTEM_ALERT;
        return ROLE_SYSTEM_STATICTEXT;
    }
    long State(long id) const {
        // GetFocus knows only the calling thread's windows, so this holds only when the call runs
        // on the thread that owns the window.
        const bool windowFocused = GetFocus() == window_->hwnd_;
        if (id == CHILDID_SELF)
            return STATE_SYSTEM_FOCUSABLE | (windowFocused ? STATE_SYSTEM_FOCUSED : 0);
        if (!IsControl(id)) return STATE_SYSTEM_READONLY;
        long state = STATE_SYSTEM_FOCUSABLE;
        // The form remembers its focused control while another window has the keyboard, so both
        // conditions are needed before a child counts as focused.
        if (windowFocused && window_->FocusedChild() == id) state |= STATE_SYSTEM_FOCUSED;
        // Only slow motion shows as a pressed state; the first button tells its state by its
        // changing name.
        if (id == kSlowMotion && Facts().SlowMotion()) state |= STATE_SYSTEM_PRESSED;
        return state;
    }

    // The design rectangle of a control or a readout.
    ui::TRect DesignRect(long id) const {
        if (IsControl(id)) {
            const ui::TWinControl* c = Control(id);
            // A control missing from the focus order gets an empty rectangle, so locating it does
            // not fail.
            return c != nullptr ? c->BoundsRect() : ui::TRect{};
        }
        if (id == kReadoutTau1 || id == kReadoutTau2)
            return Facts().TauReadoutBounds(ReadoutHalves[ReadoutIndex(id)]);
        return {};
    }
    RECT ClientRect(long id) const {
        // The window and the status cover the client area, beyond the design on a full screen.
        if (id == CHILDID_SELF || id == kStatus) {
            RECT client{};
            GetClientRect(window_->hwnd_, &client);
            return client;
        }
        const ui::TRect w = window_->toWindow_(DesignRect(id));
        return {w.Left, w.Top, w.Right, w.Bottom};
    }
    RECT ScreenRect(long id) const {
        RECT r = ClientRect(id);
        // A null target means the screen, and the count of 2 treats the RECT as its two corner
        // points, so both move together.
        MapWindowPoints(window_->hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // Starts at 1 for the reference that TAccessibleWindow holds and releases in its destructor.
    std::atomic<ULONG> references_{1};
    // Not owned; null once Detach has run.
    TAccessibleWindow* window_;
};
#pragma GCC diagnostic pop

// Keeps form and facts by reference, here and in the follower, so both must outlive this object.
// No COM object is created yet.
TAccessibleWindow::TAccessibleWindow(HWND hwnd, ui::TForm& form, const app::IShownFacts& facts,
                                     TToWindow toWindow)
    : hwnd_(hwnd), form_(form), facts_(facts), toWindow_(std::move(toWindow)),
      follower_(form, facts) {}

TAccessibleWindow::~TAccessibleWindow() {
    if (client_ != nullptr) {
        // The order matters. Detaching first makes a late call find no window, disconnecting then
        // cuts off clients in other processes, and Release gives up the window's own reference. An
        // in-process holder can still keep the object alive after that.
        client_->Detach();
        CoDisconnectObject(client_, 0);
        client_->Release();
    }
    // Comes after the last COM call made here, and only to balance a CoInitializeEx that
    // succeeded.
    if (comStarted_) CoUninitialize();
}

bool TAccessibleWindow::Answer(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // OBJID_CLIENT is negative, and a 64-bit lParam may arrive with or without its sign extended.
    // Comparing the low 32 bits matches both forms.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
    if (client_ == nullptr) {
        // Only once a screen reader asks: a window that nobody reads starts no COM.
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // S_FALSE, for a thread that had already started COM, counts as success and needs its
        // CoUninitialize too; a failure must not be balanced.
        comStarted_ = SUCCEEDED(com);
        client_ = new TAccessibleClient(*this);
    }
    // The system takes its own references for the reader, so client_ keeps the window's one and
    // serves later requests as well.
    result = LresultFromObject(__uuidof(IAccessible), wParam, client_);
    return true;
}

// Adds the first child number to the enumerator, so the value 1 gives child 2. A focused control
// that the facts do not know gives 0, just like no focus at all.
int TAccessibleWindow::FocusedChild() const {
    const ui::TWinControl* focused = form_.Focused();
    if (focused == nullptr) return 0;
    const std::optional<TShownControl> shown = facts_.ControlOf(*focused);
    return shown ? static_cast<int>(kFirstControl) + static_cast<int>(*shown) : 0;
}

void TAccessibleWindow::Follow() {
    // Taken once per call, because the follower reports what changed since it was last asked; a
    // second call would find these changes already consumed.
    const TAccessibleFollower::TChanges changes = follower_.Follow();
    const bool windowFocused = GetFocus() == hwnd_;
    const int focused = FocusedChild();
    // The focus is told when it moves within the window, and when the window takes the
    // keyboard back (the system tells the window's focus; this names the control in it).
    const bool focus = windowFocused && (changes.Focus || (!windowFocused_ && focused != 0));
    // Stored before any event goes out, so a nested Follow does not take the same return of the
    // keyboard for a new one. If the window regains it with child 2 focused, changes.Focus may be
    // false, yet the event for 2 is raised once.
    windowFocused_ = windowFocused;

    // All is read before the first event: a screen reader's hook may call back into the window
    // while an event is raised.
    const auto raise = [this](DWORD event, long child) {
        NotifyWinEvent(event, hwnd_, OBJID_CLIENT, child);
    };
    if (focus) raise(EVENT_OBJECT_FOCUS, focused);
    // Skipped on a language change, since the loop below already covers this child.
    if (changes.StartCaption && !changes.Language) raise(EVENT_OBJECT_NAMECHANGE, kFirstControl);
    if (changes.Language) {
        // Every name is in the new language now.
        raise(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
        // Stops before the status, whose name change is raised with its announcement further down.
        for (long id = kFirstControl; id <= kReadoutTau2; ++id)
            raise(EVENT_OBJECT_NAMECHANGE, id);
    }
    if (changes.SlowMotion) raise(EVENT_OBJECT_STATECHANGE, kSlowMotion);
    // Index 0 is child 2 and index 3 is child 5, the reverse of SpinIndex.
    for (long i = 0; i < 4; ++i)
        if (changes.Values[i]) raise(EVENT_OBJECT_VALUECHANGE, kFirstControl + 1 + i);
    // Index 0 is child 7 and index 1 is child 8, the reverse of ReadoutIndex.
    for (long i = 0; i < 2; ++i)
        if (changes.Readouts[i]) raise(EVENT_OBJECT_VALUECHANGE, kReadoutTau1 + i);
    // The status text is the child's name, so the name change goes out first and the alert then
    // asks for it to be spoken.
    if (changes.Announce) {
        raise(EVENT_OBJECT_NAMECHANGE, kStatus);
        raise(EVENT_SYSTEM_ALERT, kStatus);
    }
}

} // namespace platform
