// The language chosen in the window's menu, remembered from one run to the next in the user's
// part of the registry (HKEY_CURRENT_USER\Software\Astabilni obvod, the value "Jazyk" holding
// the language's code, "sk"). The registry, not a file under AppData: the C++ library's files
// and paths would double the program's size, and the registry is where Windows programs keep
// such a choice.
#pragma once

#include "app/Texts.h"

#include <optional>
#include <string_view>

namespace platform {

// The remembered language; none if nothing was remembered or the value holds anything else.
std::optional<app::TLanguage> ReadRememberedLanguage();
// Remembers the language; false if the registry refused.
bool RememberLanguage(app::TLanguage language);
// Forgets it: the next start is in Czech again (unless --lang says otherwise).
void ForgetLanguage();

// The language a value of the registry names: a language's code as it is written ("sk"), and
// none for anything else (another program's value, a hand's edit).
std::optional<app::TLanguage> LanguageOfValue(std::wstring_view value);

} // namespace platform
