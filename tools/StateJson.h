// The state of the main window as one line of JSON: the thirteen simulation variables, the
// timer, the Y values of the six traces and the properties of every control.
#pragma once

#include "app/astabilni_obvod.h"

#include <string>

namespace tools {

std::string StateJson(const app::TForm1& form);

} // namespace tools
