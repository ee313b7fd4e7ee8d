// A function on a stack of its own, which takes turns with its caller on the same thread.
#pragma once

#include <functional>
#include <memory>
#include <ucontext.h>

namespace kv::test {

class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    /// Runs the body until it yields or returns.
    void resume();
    /// Called by the body.
    void yield();
    bool hasFinished() const { return finished_; }

private:
    static void enter();

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    ucontext_t own_{};
    ucontext_t caller_{};
    const void* callerStack_ = nullptr;
    std::size_t callerStackSize_ = 0;
    bool finished_ = false;
};

} // namespace kv::test
