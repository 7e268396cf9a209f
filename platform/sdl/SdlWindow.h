// The desktop window: an SDL window whose surface shows the form's frame at the largest scale
// that fits its client area, centred, white around it. It opens at the design's size, or on a
// screen of twice the design's density or more at the whole factor (every design pixel a square
// block); the mouse is mapped back to design pixels at every scale. It dispatches left-button
// presses and releases to the form, drives the form's timers from their deadlines and sleeps in
// the event wait in between, so an idle window costs no CPU. Keys go to the form, except the
// zoom keys (platform/common/Zoom.h): Ctrl+Plus and Ctrl+Minus step through the zoom scales as
// far as the work area allows, Ctrl+0 returns to the start scale and size, and F11 toggles a
// full screen that shows the design at the largest scale that fits, whole or fractional, on
// white. Resizing the window by its edge or maximising it rescales the picture to fit. Nothing
// of it is remembered between runs. SDL names the window's class after
// the program file, "astabilni-obvod", which the desktop entry's StartupWMClass repeats so that
// docks group them.
#pragma once

#include "platform/common/Scaling.h"
#include "platform/common/Zoom.h"
#include "ui/Form.h"

#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace platform {

// What the event loop serves beside the form (the accessibility bus): it sees each event first
// and may take it as its own, and it hears when the loop has handled everything so far and is
// about to wait.
class ILoopCompanion {
public:
    virtual ~ILoopCompanion() = default;
    virtual bool TakeEvent(const SDL_Event& event) = 0;
    virtual void EventsDone() = 0;
};

class TSdlWindow final : public ui::IPresenter {
public:
    explicit TSdlWindow(ui::TForm& form);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    // Opens the window with its outer corner at the design position (left, top); on failure
    // returns false with the reason in Error().
    bool Open(int left, int top);
    const std::string& Error() const { return error_; }
    // Gives the title bar the form's caption again, after a change of language.
    void ShowCaption();
    SDL_Window* Handle() const { return window_; }
    // Where a design rectangle is shown in the client area now.
    ui::TRect ToWindow(const ui::TRect& design) const { return scaler_.Scale().ToWindow(design); }
    void SetCompanion(ILoopCompanion* companion) { companion_ = companion; }
    // How the event loop ended: the user or the desktop closed the window, or another program
    // destroyed it.
    enum class TEnd { Closed, Destroyed };
    // Runs until the window is closed.
    TEnd RunEventLoop();

    void Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) override;
    // The frame as the window shows it now, at its scale: what "Uložit obrázek" keeps.
    ui::TBitmap PictureAsShown() const;

private:
    bool Create(int left, int top, int factor);
    int ChooseScaleFactor() const;
    void PresentAll();
    // The window's surface, which the frame is composed in where it can be.
    SDL_Surface* TakeWindowSurface();
    bool ShowsFrameAsItIs() const;
    // Draws the design rectangle into the window surface; returns the window pixels drawn.
    ui::TRect Blit(const ui::TRect& design);
    SDL_Surface* DrawingSurface(SDL_Surface* windowSurface);
    void OnKey(bool down, int sym, int scancode, int modifiers, bool repeat);
    void Zoom(TZoomCommand command);
    // The largest client area that the work area holds, the window's frame around it.
    ui::TPoint WorkArea() const;
    void SetClientSize(ui::TPoint size);
    // The scale for the window's present size.
    void FollowWindowSize();
    ui::TForm& form_;
    SDL_Window* window_ = nullptr;
    // A 32-bit copy of the window surface, used only where that surface has another format.
    SDL_Surface* staging_ = nullptr;
    // The form composes its frame right in the window's surface, which then only has to be
    // handed to the screen.
    bool composesInSurface_ = false;
    std::vector<SDL_Rect> rects_;
    TZoom zoom_;
    TScaler scaler_;
    ILoopCompanion* companion_ = nullptr;
    std::string error_;
};

} // namespace platform
