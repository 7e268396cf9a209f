// The tick must not allocate: the test program counts every allocation, and many ticks of
// several circuits must not add to the count.
#include "OscillatorRun.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <new>

namespace {

using testsupport::AllocationCount;

TEST(TickAllocation, ManyTicksAllocateNothing) {
    simtest::TOscillatorRun runs[] = {
        {300, 50, 200, 50}, {200, 50, 300, 50}, {100, 20, 100, 20}, {500, 100, 500, 100}};
    // The counter itself must see allocations, or the check below proves nothing.
    const long beforeProbe = AllocationCount();
    // A call of the allocation function itself; a new-expression may be optimised away.
    void* const volatile probe = ::operator new(sizeof(int));
    ::operator delete(probe);
    ASSERT_EQ(AllocationCount(), beforeProbe + 1);

    const long before = AllocationCount();
    for (simtest::TOscillatorRun& run : runs)
        run.RunTo(2000);
    EXPECT_EQ(AllocationCount() - before, 0);
}

} // namespace
