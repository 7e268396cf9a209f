// A tick of the whole window (model, strips, indicators, plots and the composition of the
// damaged area) allocates nothing.
#include "app/astabilni_obvod.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <new>

namespace {

using testsupport::AllocationCount;

TEST(FormTick, AllocatesNothing) {
    app::TForm1 form;
    form.PressAt(56, 20); // START
    form.ReleaseAt(56, 20);
    ASSERT_TRUE(form.Timer1->Enabled());
    form.AdvanceClock(200 * 20); // warm up: glyph and other caches
    const long beforeProbe = AllocationCount();
    void* const volatile probe = ::operator new(8);
    ::operator delete(probe);
    ASSERT_EQ(AllocationCount(), beforeProbe + 1) << "the counter counts";
    const sim::TSimState atStart = form.Sim;
    const long before = AllocationCount();
    form.AdvanceClock(200 * 500); // several whole periods of the default circuit
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_NE(form.Sim, atStart) << "the ticks ran";
}

} // namespace
