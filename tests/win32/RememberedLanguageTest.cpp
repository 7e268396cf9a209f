// The language chosen in the menu, kept in the user's registry from one run to the next: what is
// written is read back, forgetting it leaves nothing, and a value that is no language of ours
// (another program's, a hand's edit) is taken for none, so that the window starts in Czech.
#include "platform/win32/RememberedLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(RememberedLanguage, WhatIsWrittenIsReadBackAndForgotten) {
    platform::ForgetLanguage();
    EXPECT_EQ(platform::ReadRememberedLanguage(), std::nullopt) << "nothing remembered";
    for (const app::TLanguage language : app::Languages) {
        ASSERT_TRUE(platform::RememberLanguage(language));
        EXPECT_EQ(platform::ReadRememberedLanguage(), language);
    }
    // Other programs of the same user read the key: it is left as the test found it.
    platform::ForgetLanguage();
    EXPECT_EQ(platform::ReadRememberedLanguage(), std::nullopt);
}

TEST(RememberedLanguage, AValueThatIsNoCodeOfOursIsNone) {
    EXPECT_EQ(platform::LanguageOfValue(L"sk"), app::TLanguage::Slovak);
    EXPECT_EQ(platform::LanguageOfValue(L"en"), app::TLanguage::English);
    for (const wchar_t* other : {L"de", L"SK", L"", L"sk ", L"slovenčina", L"english-uk"})
        EXPECT_EQ(platform::LanguageOfValue(other), std::nullopt);
}

} // namespace
