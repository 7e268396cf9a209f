// The top-level form: the root of the control tree, its client-area frame, its timers and
// the compositor. Every event that reaches the form (a press, a release, a timer firing, an
// expose) is dispatched and then ends with the composition of the damaged area; the rectangles
// composed go to the presenter (the desktop window, the web page, or nobody).
#pragma once

#include "ui/Bitmap.h"
#include "ui/ContextMenu.h"
#include "ui/Control.h"
#include "ui/DamageRegion.h"
#include "ui/FrameScroll.h"
#include "ui/KeyboardFocus.h"
#include "ui/Keys.h"
#include "ui/Timer.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ui {

// Where the frame goes after each event: the rectangles that changed in it, none empty, all
// inside the frame, some of them overlapping. They are many and tight: merged only where one
// larger rectangle wastes very few pixels, and a presenter whose every rectangle costs a call
// merges them further (TDamageRegion with PresentSlack).
class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual void Present(const TBitmap& frame, std::span<const TRect> changed) = 0;
};

class TForm : public TWinControl, public IDamageSink {
public:
    // What one rectangle more costs a presenter that makes a call for each, in pixels that it
    // could copy instead.
    static constexpr long long PresentSlack = 1024;
    // Rectangles that changed join where that wastes no more pixels: a window that hands the
    // screen one list of them pays little for each, and for every pixel.
    static constexpr long long ChangeSlack = 128;

    TForm(std::string name, int clientWidth, int clientHeight);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    TColor Color() const override { return color_; }
    void SetColor(TColor c);
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    TTimerService& Timers() { return timers_; }
    const TTimerService& Timers() const { return timers_; }
    const TBitmap& Frame() const { return frame_; }
    // The frame is composed in memory that the caller owns from now on, Width() * Height()
    // pixels row after row (a window surface of the frame's layout, which then needs no copy),
    // until ComposeInOwnMemory; the pixels move along each time.
    void ComposeIn(TColor* memory) { frame_.KeepPixelsIn(memory); }
    void ComposeInOwnMemory() { frame_.KeepOwnPixels(); }
    void SetPresenter(IPresenter* presenter) { presenter_ = presenter; }

    TNotifyEvent OnCreate;

    // Events from the backend, in client pixels. A release goes to the control that got the
    // press. Each returns the rectangle of the frame that changed.
    //
    // The form holds one press at a time. A press that comes while another is held (a second
    // finger, a touch beside the mouse, a press whose release the backend lost) first ends the
    // held one without its action, as a release outside its control would, and a key held on
    // the focused control comes up the same way; the new press then goes to its control.
    TRect PressAt(int x, int y);
    TRect ReleaseAt(int x, int y);
    // The pointer moved to (x, y) with the left button held: a press that the derived form
    // took itself (InterceptPress) follows it; the controls take no moves.
    TRect MoveTo(int x, int y);
    // The window lost the pointer and the keyboard before a release came (another window took
    // the focus or the grab, the window was hidden): a press under way ends without its
    // action, as a release outside its control would, and so does a held key.
    TRect CancelPress();
    // A right-click at (x, y): an open context menu closes, and ContextMenuAt may open one.
    TRect ContextClickAt(int x, int y);
    bool MenuOpen() const { return menu_ != nullptr && menu_->IsOpen(); }
    // Whether a press holds a control until its release comes.
    bool Pressing() const { return captured_ != nullptr; }
    // Fires the next timer due at or before limit, if any; false when none was due.
    bool RunNextTimer(std::int64_t limit);
    // Moves the clock on by ms, firing every expiry in that span in order.
    void AdvanceClock(std::int64_t ms);
    TRect Expose(const TRect& r);

    // Keys from the backend: Tab and Shift+Tab move the focus, every other key goes to the
    // focused control, and one that it does not take to FormKeyDown. While a context menu is
    // open, every key goes to the menu. Mouse events leave the focus where it is. While a press
    // holds a control, keys other than Tab do nothing: the press came first, and a key would be a
    // second press over it (an arrow stepped by the mouse and another by a key at once). A key
    // still held when the press ends acts again with its next repeat.
    TRect PressKey(const TKeyStroke& stroke);
    TRect ReleaseKey(const TKeyStroke& stroke);
    // Puts the focus on control (one of the focus order, or none), as a page does when its own
    // element for the control takes the focus; byKeyboard marks the focus from then on.
    TRect SetFocus(TWinControl* control, bool byKeyboard);
    TWinControl* Focused() const { return focus_.Focused(); }
    bool FocusShown() const { return focus_.Shown(); }
    const std::vector<TWinControl*>& FocusOrder() const { return focus_.Order(); }
    // The controls that Tab visits, in order; none has the focus at first.
    void SetFocusOrder(std::vector<TWinControl*> order) { focus_.SetOrder(std::move(order)); }

    void Damage(const TRect& clientRect) override;
    // Composes r into the frame at once (used by a paint box's Repaint).
    void ComposeNow(const TRect& r) override;
    // The frame, for the caller to draw r into at once itself (what the compositor would draw
    // there, by other means); r goes to the screen with the rest of the event's changes.
    TBitmap& RedrawNow(const TRect& r);
    // Moves the drawing that scroll has learned at once; the columns that the move uncovers
    // are the caller's to compose with ComposeNow.
    void ScrollNow(TFrameScroll& scroll);
    bool HasPendingDamage() const { return !damage_.Empty(); }

    void Paint(TCanvas& canvas) override;
    IDamageSink* DamageSink() const override;

protected:
    // Runs OnCreate and composes the first frame; a derived form calls it when it is built.
    void Created();
    // The window's own keys (those no focused control takes) and its context menu; by
    // default there are none.
    virtual bool FormKeyDown(const TKeyStroke& /*stroke*/) { return false; }
    virtual void ContextMenuAt(int /*x*/, int /*y*/) {}
    // A press that the derived form takes itself, before any control: true if it did.
    virtual bool InterceptPress(int /*x*/, int /*y*/) { return false; }
    // The pointer moved while such a press is held (until its release, or until the press
    // ends without one).
    virtual void InterceptedMove(int /*x*/, int /*y*/) {}
    // The menu that the form closes on a press outside it and gives the keys while it is open:
    // a child of the form, made by the derived form.
    void SetContextMenu(TContextMenu* menu) { menu_ = menu; }
    // Ends an event that the derived form dispatched itself: composes what it damaged and hands
    // it to the screen; returns the rectangle that changed.
    TRect EndEvent();

private:
    // Ends the press under way, if any, without its action.
    void DropPress();
    std::string caption_;
    TColor color_ = clBtnFace;
    TTimerService timers_;
    TBitmap frame_;
    TDamageRegion damage_;
    TChangeList changed_{ChangeSlack};
    IPresenter* presenter_ = nullptr;
    TControl* captured_ = nullptr;
    bool intercepted_ = false;
    TContextMenu* menu_ = nullptr;
    TKeyboardFocus focus_;
};

} // namespace ui
