// Driving a window as a user does, in the headless driver's own commands: presses, releases,
// clicks and keys where the window dispatches them, the clock moving on, and a spin control
// stepped to a value with its arrows. The headless driver, the tests and the benchmarks all
// drive the window through these, so that a test's session replays line for line.
#pragma once

#include "app/astabilni_obvod.h"
#include "tools/HeadlessCommand.h"
#include "ui/Form.h"
#include "ui/UpDown.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// Runs an input command on form (click, press, release, rclick, key, keydown, keyup,
// advance); the other commands are not input and do nothing here. The main window also takes
// pause, resume, step and back; Apply says whether the command could act (a back without an
// earlier tick cannot).
void Apply(ui::TForm& form, const TCommand& command);
bool Apply(app::TForm1& form, const TCommand& command);
void ApplyAll(ui::TForm& form, std::span<const TCommand> commands);

TCommand Press(ui::TPoint p);
TCommand Release(ui::TPoint p);
TCommand Advance(std::int64_t ms);
// A press and a release at the same point, as two commands.
std::vector<TCommand> Click(ui::TPoint p);

// The centre of a control in client pixels, and the middle of one arrow of a spin control.
ui::TPoint CentreOf(const ui::TControl& control);
enum class TArrow { Up, Down };
ui::TPoint ArrowPoint(const ui::TUpDown& spin, TArrow arrow);

void ClickOn(ui::TForm& form, const ui::TControl& control);
void ClickArrow(ui::TForm& form, const ui::TUpDown& spin, TArrow arrow);
// Clicks the arrows of spin until it shows value; false when no number of steps reaches it
// (the clicks stop after one per step of the whole range).
bool StepTo(ui::TForm& form, const ui::TUpDown& spin, std::int16_t value);

} // namespace tools
