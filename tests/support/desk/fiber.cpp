/*
 * Switches between two stacks with ucontext. resume() saves the caller and enters the body,
 * yield() saves the body and returns to the caller, and the next resume() goes on after that
 * yield. Once the body returns, resume() does nothing.
 */
#include "tests/support/desk/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
// The address sanitizer has to be told about every change of stack.
#define __sanitizer_start_switch_fiber(saved, stack, size) static_cast<void>(saved)
#define __sanitizer_finish_switch_fiber(saved, stack, size) static_cast<void>(saved)
#endif

namespace kv::test {
namespace {

constexpr std::size_t StackSize = 8 << 20;

// Tells enter() its fiber, as makecontext() can portably pass only ints.
Fiber* entering = nullptr;

/// As swapcontext, which the sanitizer would greet with a warning.
void Switch(ucontext_t& from, const ucontext_t& to) {
    // getcontext() returns a second time when this side is switched back to. The flag must then be
    // read from memory, as a register would be restored to its old value.
    volatile bool back = false;
    getcontext(&from);
    if (!back) {
        back = true;
        setcontext(&to);
    }
}

} // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)), stack_(new char[StackSize]) {
    getcontext(&own_);
    own_.uc_stack = {.ss_sp = stack_.get(), .ss_size = StackSize};
    makecontext(&own_, enter, 0);
}

void Fiber::enter() {
    Fiber& fiber = *entering;
    __sanitizer_finish_switch_fiber(nullptr, &fiber.callerStack_, &fiber.callerStackSize_);
    fiber.body_();
    fiber.finished_ = true;
    // The null pointer tells the sanitizer that this stack is finished with.
    __sanitizer_start_switch_fiber(nullptr, fiber.callerStack_, fiber.callerStackSize_);
    setcontext(&fiber.caller_);
}

void Fiber::resume() {
    if (finished_)
        return;
    entering = this;
    void* saved = nullptr;
    __sanitizer_start_switch_fiber(&saved, stack_.get(), StackSize);
    Switch(caller_, own_);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

void Fiber::yield() {
    void* saved = nullptr;
    __sanitizer_start_switch_fiber(&saved, callerStack_, callerStackSize_);
    Switch(own_, caller_);
    __sanitizer_finish_switch_fiber(saved, &callerStack_, &callerStackSize_);
}

} // namespace kv::test
