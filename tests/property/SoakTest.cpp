// The soak: a million ticks across parameter changes, START and STOP, at both speeds. After a
// warm-up that meets every circuit once, the heap in use stays exactly where it was, the
// resident memory does not grow, and no stretch of ticks allocates anything.
#include "UserEvents.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <malloc.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap in use (its header does not come with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make a tick several times slower; a tenth of the soak still shows a leak. Its
// quarantine of freed blocks makes the resident size meaningless, so only the heap is checked.
constexpr long SoakTicks = 100'000;
constexpr bool CheckResident = false;
#elif defined(_WIN32)
// The native build soaks the same code for the full million ticks; here a tenth checks it on
// Windows' C library. Windows keeps no /proc; the heap and the allocation count show a leak.
constexpr long SoakTicks = 100'000;
constexpr bool CheckResident = false;
#else
constexpr long SoakTicks = 1'000'000;
constexpr bool CheckResident = true;
#endif
// 40 circuits of 25 stretches; each stretch of ticks must allocate nothing.
constexpr int Segments = 40;
constexpr long StretchesPerSegment = 25;
constexpr long TicksPerStretch = SoakTicks / Segments / StretchesPerSegment;

std::int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#elif defined(_WIN32)
    // The C library's heap, block by block.
    std::int64_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) used += static_cast<std::int64_t>(entry._size);
    }
    return used;
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
#endif
}

std::int64_t ResidentBytes() {
#if defined(_WIN32)
    return 0;
#else
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

struct TCircuit {
    std::int16_t R2, C2, R3, C1;
    bool Slow;
};

// The extremes and a few ordinary circuits, each half larger in turn.
constexpr TCircuit Circuits[] = {
    {300, 50, 200, 50, false}, {100, 20, 100, 20, false}, {500, 100, 500, 100, true},
    {200, 50, 300, 50, false}, {100, 100, 200, 20, true}, {500, 20, 100, 100, false},
    {400, 90, 400, 90, true},  {300, 30, 500, 60, false},
};

class TSoak {
public:
    // Sets the circuit with the spin arrows (each step stops a run), the speed, and STARTs.
    void Start(const TCircuit& c) {
        Set(*form_.UpDown2, c.R2);
        Set(*form_.UpDown3, c.C2);
        Set(*form_.UpDown4, c.R3);
        Set(*form_.UpDown5, c.C1);
        const bool slow = form_.Timer1->Interval() == 600;
        if (slow != c.Slow) Click(*form_.Panel3);
        if (!form_.Timer1->Enabled()) Click(*form_.Panel2);
    }
    void Stop() {
        if (form_.Timer1->Enabled()) Click(*form_.Panel2);
    }
    // Runs ticks more ticks; returns the allocations made while they ran.
    long Run(long ticks) {
        const long before = testsupport::AllocationCount();
        const long target = Ticks() + ticks;
        form_.AdvanceClock(ticks * form_.Timer1->Interval());
        EXPECT_EQ(Ticks(), target) << "the run stopped early";
        return testsupport::AllocationCount() - before;
    }
    long Ticks() const { return static_cast<long>(form_.Timer1->FireCount()); }

private:
    void Click(const ui::TControl& c) { tools::ClickOn(form_, c); }
    void Set(const ui::TUpDown& spin, std::int16_t value) {
        ASSERT_TRUE(tools::StepTo(form_, spin, value)) << spin.Name() << " to " << value;
    }

    app::TForm1 form_;
};

TEST(Soak, AMillionTicksKeepMemoryConstantAndAllocateNothing) {
    TSoak soak;
    for (const TCircuit& c : Circuits) { // warm-up: every caption, glyph and picture once
        soak.Start(c);
        soak.Run(300);
    }
    soak.Stop();
    const std::int64_t heap = HeapInUse(), resident = ResidentBytes();
    const long warmTicks = soak.Ticks();
    long allocatingStretches = 0;
    for (int segment = 0; segment < Segments; ++segment) {
        soak.Start(Circuits[segment % std::size(Circuits)]);
        for (long stretch = 0; stretch < StretchesPerSegment; ++stretch)
            allocatingStretches += soak.Run(TicksPerStretch) != 0 ? 1 : 0;
        if (segment % 3 == 0) soak.Stop(); // otherwise the next circuit's first step stops it
        ASSERT_EQ(HeapInUse(), heap) << "heap in use after " << soak.Ticks() << " ticks";
    }
    soak.Stop();
    EXPECT_EQ(soak.Ticks() - warmTicks, SoakTicks);
    EXPECT_EQ(allocatingStretches, 0) << "stretches of ticks that allocated";
    EXPECT_EQ(HeapInUse(), heap);
    const std::int64_t growth = ResidentBytes() - resident;
    RecordProperty("resident_growth_bytes", std::to_string(growth));
    if (CheckResident) {
        EXPECT_LE(growth, 256 * 1024) << "resident memory grew";
    }
}

} // namespace
