// The per-thread signal stacks behind platform::useSignalStack.
#include "platform/thread.h"

#include <signal.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Room for the crash handler's backtrace and report writing.
constexpr size_t kSignalStack = 64 * 1024;

// Owns the thread's signal stack; switches it off before the memory goes.
struct SignalStack {
    std::unique_ptr<char[]> memory;
    SignalStack() {
        const size_t size = std::max<size_t>(kSignalStack, SIGSTKSZ);
        memory.reset(new char[size]);
        stack_t ss{};
        ss.ss_sp = memory.get();
        ss.ss_size = size;
        if (sigaltstack(&ss, nullptr) != 0) memory.reset();
    }
    ~SignalStack() {
        if (!memory) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;
};

}  // namespace

void useSignalStack() {
    thread_local SignalStack stack;
    (void)stack;
}

}  // namespace platform
