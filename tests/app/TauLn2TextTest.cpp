// The time-constant readout R*C*ln 2 over every resistor and capacitor the spin controls offer.
#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

struct TRow {
    std::int16_t R;
    std::array<const char*, 9> Texts; // C = 20, 30, ..., 100
};

// Worked out by hand to more digits than a double holds, rounded to the nearest tenth.
constexpr TRow Expected[] = {
    {100, {"1,4 s", "2,1 s", "2,8 s", "3,5 s", "4,2 s", "4,9 s", "5,5 s", "6,2 s", "6,9 s"}},
    {200, {"2,8 s", "4,2 s", "5,5 s", "6,9 s", "8,3 s", "9,7 s", "11,1 s", "12,5 s", "13,9 s"}},
    {300, {"4,2 s", "6,2 s", "8,3 s", "10,4 s", "12,5 s", "14,6 s", "16,6 s", "18,7 s", "20,8 s"}},
    {400, {"5,5 s", "8,3 s", "11,1 s", "13,9 s", "16,6 s", "19,4 s", "22,2 s", "25,0 s", "27,7 s"}},
    {500,
     {"6,9 s", "10,4 s", "13,9 s", "17,3 s", "20,8 s", "24,3 s", "27,7 s", "31,2 s", "34,7 s"}},
};

TEST(TauLn2Text, EveryResistorWithEveryCapacitor) {
    for (const TRow& row : Expected) {
        for (int i = 0; i < 9; ++i) {
            const auto c = static_cast<std::int16_t>(20 + 10 * i);
            EXPECT_EQ(app::TauLn2Text(row.R, c), row.Texts[static_cast<std::size_t>(i)])
                << "R " << row.R << " C " << c;
        }
    }
}

// Positions the controls never take still give a readable text: one sign in front, never a
// second one after the comma.
TEST(TauLn2Text, NegativeValueHasOneSignInFront) {
    EXPECT_EQ(app::TauLn2Text(-100, 20), "-1,4 s");
    EXPECT_EQ(app::TauLn2Text(-10, 50), "-0,3 s");
    EXPECT_EQ(app::TauLn2Text(0, 50), "0,0 s");
}

} // namespace
