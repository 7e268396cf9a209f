// The rounding and the three level formulas that every sample comes from.
#include "sim/Oscillator.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

namespace {

struct TRounding {
    double X;
    std::int32_t Expected;
};

constexpr TRounding Roundings[] = {
    {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},         {-0.5, 0},   {-1.5, -2},
    {-2.5, -2}, {3.49, 3},  {3.51, 4},   {-3.49, -3},      {-3.51, -4}, {0.0, 0},
    {7.0, 7},   {-7.0, -7}, {34.44, 34}, {34.5000001, 35},
};

TEST(Nearest, RoundsHalvesToTheEvenNeighbour) {
    for (const TRounding& rounding : Roundings) {
        EXPECT_EQ(sim::Nearest(rounding.X), rounding.Expected) << "x = " << rounding.X;
    }
}

// The samples must not change if some code leaves the floating-point unit in another mode.
TEST(Nearest, DoesNotDependOnTheRoundingMode) {
    const int savedMode = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const TRounding& rounding : Roundings) {
            EXPECT_EQ(sim::Nearest(rounding.X), rounding.Expected)
                << "x = " << rounding.X << ", mode " << mode;
        }
    }
    std::fesetround(savedMode);
}

struct TRecoveryLevels {
    std::int32_t N;
    std::int32_t F2;
    std::int32_t F3;
};

TEST(Formulas, RecoveryAndCollectorLevelsFollowOneTickTimeConstant) {
    constexpr TRecoveryLevels levels[] = {
        {0, 44, 38}, {1, 23, 20}, {2, 15, 14}, {3, 12, 11},  {4, 11, 11},
        {5, 10, 10}, {6, 10, 10}, {7, 10, 10}, {64, 10, 10}, {214, 10, 10},
    };
    for (const TRecoveryLevels& level : levels) {
        EXPECT_EQ(sim::F2(level.N), level.F2) << "n = " << level.N;
        EXPECT_EQ(sim::F3(level.N), level.F3) << "n = " << level.N;
    }
}

struct TChargingLevel {
    std::int32_t N;
    std::int32_t R;
    std::int32_t C;
    std::int32_t Expected;
};

TEST(Formulas, ChargingLevel) {
    constexpr TChargingLevel levels[] = {
        {0, 200, 50, 10},  // the charging starts from the supply level
        {3, 200, 50, 13},  // 10 + nearest(3.49): the first sample of a start-up half
        {3, 100, 100, 13}, // only the product R*C matters
        {1, 200, 50, 11},    {1, 300, 50, 11},  {1, 500, 100, 10}, {64, 300, 50, 44},
        {65, 300, 50, 45},   {42, 200, 50, 44}, {43, 200, 50, 45}, {9, 100, 20, 46},
        {1000, 100, 20, 70}, // approaches 70 but never passes it
    };
    for (const TChargingLevel& level : levels) {
        EXPECT_EQ(sim::F1(level.N, level.R, level.C), level.Expected)
            << "n = " << level.N << ", R = " << level.R << ", C = " << level.C;
    }
}

struct TSwitchingCount {
    std::int32_t R;
    std::int32_t C;
    std::int32_t N; // the first n at which the charging level exceeds 44
};

TEST(Formulas, ChargingExceedsTheSwitchingLevelAfterNTicks) {
    constexpr TSwitchingCount counts[] = {
        {100, 20, 9}, {200, 50, 43}, {300, 50, 65}, {500, 100, 214}};
    for (const TSwitchingCount& count : counts) {
        std::int32_t n = 0;
        while (sim::F1(n, count.R, count.C) <= 44 && n < 1000)
            ++n;
        EXPECT_EQ(n, count.N) << "R = " << count.R << ", C = " << count.C;
    }
}

} // namespace
