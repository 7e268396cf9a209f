// A tick of the whole window (model, strips, indicators, plots and the composition of the
// damaged area) allocates nothing.
#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(FormTick, AllocatesNothing) {
    app::TForm1 form;
    form.Sim = {2, 3, 0, 0, 1, 4, 4, 2, 2, 2, 2, -1, -1}; // the start condition
    form.Timer1->SetEnabled(true);
    form.AdvanceClock(200 * 20); // warm up: glyph and other caches
    const long before = gAllocations.load();
    ::operator delete(::operator new(8));
    ASSERT_EQ(gAllocations.load(), before + 1) << "the counter counts";
    const long start = gAllocations.load();
    form.AdvanceClock(200 * 500);
    EXPECT_EQ(gAllocations.load(), start);
    EXPECT_NE(form.Sim.FlowPhase, 0);
}

} // namespace
