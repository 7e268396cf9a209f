// astabilni-headless: runs the main window on a virtual clock without a screen and reads
// commands from standard input (see tools/HeadlessCommand.h).
#include "tools/HeadlessDriver.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 1) {
        const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
        (help ? std::cout : std::cerr)
            << "usage: astabilni-headless < commands\n"
               "commands, one a line: click X Y, press X Y, release X Y, key NAME, keydown NAME, "
               "keyup NAME, advance MS, png FILE, state\n";
        if (help) return 0;
        std::cerr << "astabilni-headless: unexpected argument '" << argv[1] << "'\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    app::TForm1 form;
    tools::THeadlessDriver driver(form, std::cout);
    return driver.Run(std::cin, std::cerr);
}
