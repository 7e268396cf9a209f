// Drives the main window without a screen, on a virtual clock, from command lines.
#pragma once

#include "app/astabilni_obvod.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

class THeadlessDriver {
public:
    THeadlessDriver(app::TForm1& form, std::ostream& out) : form_(form), out_(out) {}

    // Runs one line; on failure returns the message (naming the line and the command) and
    // leaves the form as it was before the line.
    std::optional<std::string> RunLine(std::string_view line, int lineNumber);
    // Runs every line of in; returns the process exit status (0, or 2 after a bad line, whose
    // message goes to err).
    int Run(std::istream& in, std::ostream& err);

private:
    app::TForm1& form_;
    std::ostream& out_;
};

} // namespace tools
