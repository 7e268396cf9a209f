// A vertical spin control: an up arrow above and a down arrow below. A press on an arrow steps
// Position by Increment within Min..Max (no wrap) and, while the arrow is held, repeats after a
// first delay at a steady rate. OnClick runs once for every step that changes the position.
// With the keyboard focus, Up and Page Up step as the upper arrow does and Down and Page Down
// as the lower one, once for every key press and for each of its repeats; the arrow looks
// pressed while its key is held. Home sets Min and End sets Max at once, with one OnClick (as
// the lower or the upper arrow) if the position changed.
#pragma once

#include "ui/Control.h"
#include "ui/KeyHold.h"
#include "ui/Timer.h"

#include <cstdint>
#include <functional>

namespace ui {

enum class TUDBtnType { btNext, btPrev };

using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

class TUpDown : public TWinControl {
public:
    // First repeat after the press, then the steady period, in milliseconds.
    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatPeriod = 100;

    TUpDown(std::string name, TTimerService& timers);

    std::int16_t Min() const { return min_; }
    std::int16_t Max() const { return max_; }
    std::int16_t Increment() const { return increment_; }
    std::int16_t Position() const { return position_; }
    void SetMin(std::int16_t v) { min_ = v; }
    void SetMax(std::int16_t v) { max_ = v; }
    void SetIncrement(std::int16_t v) { increment_ = v; }
    void SetPosition(std::int16_t v);

    // Which arrow is held down, if any.
    bool UpPressed() const { return Holding() && heldButton_ == TUDBtnType::btNext; }
    bool DownPressed() const { return Holding() && heldButton_ == TUDBtnType::btPrev; }

    TUDClickEvent OnClick;

    TColor Color() const override { return clBtnFace; }
    void WriteProperties(IPropertyWriter& out) const override;
    void Paint(TCanvas& canvas) override;
    void MouseDown(int x, int y) override;
    void MouseUp(int x, int y, bool inside) override;
    bool KeyDown(const TKeyStroke& stroke) override;
    void KeyUp(const TKeyStroke& stroke) override;
    void CancelKey() override;

private:
    bool Holding() const { return held_ || keyHold_.Held(); }
    void Step();
    void MoveTo(std::int16_t position, TUDBtnType button);
    void RepeatTick(TObject*);
    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    std::int16_t increment_ = 1;
    std::int16_t position_ = 0;
    bool held_ = false; // by the mouse
    TKeyHold keyHold_;  // by a key: the newest arrow key down
    TUDBtnType heldButton_ = TUDBtnType::btNext;
    TTimer repeat_;
};

} // namespace ui
