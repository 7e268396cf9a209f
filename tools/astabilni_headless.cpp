// astabilni-headless: runs the main window on a virtual clock without a screen and reads
// commands from standard input (see tools/HeadlessCommand.h).
#include "app/Abridged.h"
#include "tools/HeadlessDriver.h"

#include <csignal>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Beyond a file-size limit a write then fails and is reported like a full disk, instead of
    // the signal ending the program with its temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    if (argc > 1) {
        const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
        (help ? std::cout : std::cerr)
            << "usage: astabilni-headless < commands\n"
               "commands, one a line: click X Y, press X Y, release X Y, key NAME, keydown NAME, "
               "keyup NAME, move X Y, advance MS, png FILE, csv FILE, saveto DIR, state, scale S\n"
               "exit status: 0 at the end of the input, 1 when standard input cannot be read or "
               "standard output not written, 2 at a malformed line or a failed command\n";
        if (help) {
            std::cout.flush();
            if (std::cout) return tools::ExitAtEnd;
            std::cerr << "astabilni-headless: cannot write standard output\n";
            return tools::ExitStreamFailed;
        }
        std::cerr << "astabilni-headless: unexpected argument '" << app::Abridged(argv[1]) << "'\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    app::TForm1 form;
    tools::THeadlessDriver driver(form, std::cout);
    // The window offers saving as the desktop window does, so that its menu is the same; it
    // saves nothing until saveto names a folder.
    driver.OfferSaving();
    return driver.Run(std::cin, std::cerr);
}
