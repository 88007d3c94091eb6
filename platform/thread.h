// Threads the game starts: each gets its own signal stack, so the crash
// handler can still report a stack overflow on any of them.
#pragma once
#include <thread>
#include <utility>

namespace platform {

// Gives the calling thread its own alternate signal stack, once; it is
// released when the thread ends. Safe to call on every entry of a callback.
void useSignalStack();

// A thread started the game's way: its signal stack first, then fn.
template <class Fn>
std::thread startThread(Fn&& fn) {
    return std::thread([fn = std::forward<Fn>(fn)]() mutable {
        useSignalStack();
        fn();
    });
}

}  // namespace platform
