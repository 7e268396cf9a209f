/*
 * Keeps one language code in a per-user registry value; reading passes it through the same strict
 * check that LanguageOfValue offers alone, so a bad value reads as none.
 */
#include "platform/win32/RememberedLanguage.h"

#include <windows.h>

#include <string>

namespace platform {
namespace {

constexpr const wchar_t* kKey = L"Software\\Astabilni obvod";
constexpr const wchar_t* kValue = L"Jazyk";

} // namespace

std::optional<app::TLanguage> LanguageOfValue(std::wstring_view value) {
    // The codes are plain ASCII; anything else is no code of ours.
    std::string narrow;
    for (const wchar_t c : value) {
        if (c < L'a' || c > L'z') return std::nullopt;
        narrow += static_cast<char>(c);
    }
    return app::LanguageOfCode(narrow);
}

std::optional<app::TLanguage> ReadRememberedLanguage() {
    // Seven characters and the null: a longer value fails the read with ERROR_MORE_DATA and counts
    // as none.
    wchar_t code[8] = {};
    DWORD bytes = sizeof(code);
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_SZ, nullptr, code, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return LanguageOfValue(code);
}

void ForgetLanguage() {
    // Only the value goes; the key stays.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
}

bool RememberLanguage(app::TLanguage language) {
    const std::string_view code = app::LanguageCode(language);
    const std::wstring wide(code.begin(), code.end());
    // The size is in bytes and includes the null: "sk" gives (2 + 1) * 2 = 6.
    return RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_SZ, wide.c_str(),
                           static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))) ==
           ERROR_SUCCESS;
}

} // namespace platform
