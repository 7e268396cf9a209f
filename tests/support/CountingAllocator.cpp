/*
 * Sends the replaced forms of operator new through two helpers that add one to a shared atomic
 * counter and then ask the C library for memory; the deletes hand blocks back without touching the
 * counter. AllocationCount therefore tells requests made, not blocks alive, and a caller compares
 * two readings of it.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#if defined(_WIN32)
#include <malloc.h>
#endif

namespace {

std::atomic<long> allocations{0};

// The count rises before malloc runs, so a failed request counts too. A size of 0 asks for 1 byte,
// because malloc(0) may return null, which would be taken here for a lack of memory.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become (40 + 31) / 32 * 32 =
    // 64. Size 0 stays 0 and is raised to one whole alignment below.
    const std::size_t rounded = (size + align - 1) / align * align;
#if defined(_WIN32)
    // Windows' C library has no aligned_alloc; its aligned blocks need their own free.
    if (void* p = _aligned_malloc(rounded == 0 ? align : rounded, align)) return p;
#else
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
#endif
    throw std::bad_alloc();
}

void FreeAligned(void* p) {
#if defined(_WIN32)
    _aligned_free(p);
#else
    std::free(p);
#endif
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function ends the program, so failure becomes null here.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    FreeAligned(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    FreeAligned(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    FreeAligned(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    FreeAligned(p);
}

long testsupport::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
