// Counts every heap allocation of the benchmark program, so a benchmark can
// report how many a steady frame or tick makes. Include in one file only.
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> g_allocs{0};
inline long count() { return g_allocs.load(std::memory_order_relaxed); }
}  // namespace benchalloc

// The pair is plain malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    benchalloc::g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
