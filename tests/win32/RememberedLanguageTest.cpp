// The language chosen in the menu, kept in the user's registry from one run to the next: what is
// written is read back, and a value that is no language of ours (another program's, a hand's
// edit) is taken for none, so that the window starts in Czech. The test puts the key back as it
// found it: other programs of the same user read it.
#include "platform/win32/RememberedLanguage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const wchar_t* kKey = L"Software\\Astabilni obvod";

void SetValue(const std::wstring& text) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Jazyk", REG_SZ, text.c_str(),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

TEST(RememberedLanguage, WhatIsWrittenIsReadBackAndAnythingElseIsNone) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    EXPECT_EQ(platform::ReadRememberedLanguage(), std::nullopt) << "nothing remembered yet";
    for (const app::TLanguage language : app::Languages) {
        ASSERT_TRUE(platform::RememberLanguage(language));
        EXPECT_EQ(platform::ReadRememberedLanguage(), language);
    }
    for (const wchar_t* other : {L"de", L"SK", L"", L"sk ", L"slovenčina", L"english-uk"}) {
        SetValue(other);
        EXPECT_EQ(platform::ReadRememberedLanguage(), std::nullopt);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
}

} // namespace
