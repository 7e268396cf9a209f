// Outside text as it goes into a message: short, cut between characters, harmless on a
// terminal.
#include "app/Abridged.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Echoes are cut after 40 characters, never inside one, and show every byte that a terminal
// would obey, and every byte that is not UTF-8, as \xHH.
TEST(Abridged, ShortensAtACharacterAndEscapesWhatIsNotText) {
    struct TCase {
        const char* what;
        std::string text;
        std::string shown;
    };
    const std::string x39(39, 'x'), x40(40, 'x');
    const TCase cases[] = {
        {"plain", "click", "click"},
        {"40 characters", x40, x40},
        {"41 characters", x40 + "y", x40 + "..."},
        {"Czech letters count as one each", x39 + "\u017e\u00e1k", x39 + "\u017e..."},
        {"a 4-byte character at the cut", x39 + "\U0001F50C!", x39 + "\U0001F50C..."},
        {"escape sequence", "\x1b]2;pwned\x07", "\\x1b]2;pwned\\x07"},
        {"tab, carriage return, DEL", "a\tb\rc\x7f", "a\\x09b\\x0dc\\x7f"},
        {"C1 control CSI",
         "\xc2\x9b"
         "2J",
         "\\xc2\\x9b"
         "2J"},
        {"no-break space is text", "a\u00a0b", "a\u00a0b"},
        {"backslash", "C:\\x", "C:\\\\x"},
        {"invalid byte",
         "a\xff"
         "b",
         "a\\xffb"},
        {"stray continuation byte", "\x80z", "\\x80z"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"overlong three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"character cut short by the end", "ok\xe2\x82", "ok\\xe2\\x82"},
        {"escapes count as one character each", std::string(41, '\x01'),
         [] {
             std::string s;
             for (int i = 0; i < 40; ++i)
                 s += "\\x01";
             return s + "...";
         }()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(app::Abridged(c.text), c.shown) << c.what;
}

} // namespace
