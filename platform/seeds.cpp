// Seeds from the kernel's randomness, or a pinned row of them.
#include "platform/seeds.h"

#include <sys/random.h>

#include <atomic>
#include <ctime>

namespace platform {

namespace {

std::atomic<uint64_t> g_row{0};  // the pinned row's position
std::atomic<bool> g_pinned{false};

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr uint64_t kStep = 0x9e3779b97f4a7c15ULL;

// Should the kernel have none to give, the clock and a count still differ
// from call to call.
uint64_t machineSeed() {
    uint64_t v = 0;
    if (getrandom(&v, sizeof v, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof v)) return v;
    static std::atomic<uint64_t> calls{0};
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ns = static_cast<uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<uint64_t>(ts.tv_nsec);
    return mix(ns + calls.fetch_add(1) * kStep);
}

}  // namespace

uint64_t freshSeed() {
    if (g_pinned.load()) return mix(g_row.fetch_add(kStep) + kStep);
    return machineSeed();
}

void pinSeeds(uint64_t first) {
    g_row.store(first);
    g_pinned.store(first != 0);
}

bool seedsPinned() { return g_pinned.load(); }

}  // namespace platform
