// The benchmark program's global allocation functions, counting while asked to. Kept in a file of their
// own so no caller sees them inlined.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
} // namespace

void AllocationCounter::Reset() {
    g_allocations = 0;
}
void AllocationCounter::SetCounting(bool on) {
    g_counting = on;
}
long AllocationCounter::count() {
    return g_allocations.load();
}

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
