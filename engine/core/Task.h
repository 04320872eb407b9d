#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct CoroutineRecord;
}

// A frame-stepped task: a C++20 coroutine started on a component with StartCoroutine, or
// awaited from another task (`co_await Child();` runs the child as a step of the caller).
// Inside a task, await NextFrame(), Seconds(s), RealSeconds(s), Until(pred), EndOfFrame(), a
// started Coroutine, or any other Task.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        detail::CoroutineRecord* record = nullptr;  // the running coroutine this step belongs to
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it inline; its waits suspend the whole coroutine.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().continuation = parent;
            child.promise().record = parent.promise().record;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    explicit Task(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame };

// Sets the wait of the coroutine that `h` belongs to (called from awaiters).
void SetWait(Task::Handle h, WaitKind kind, double value, std::function<bool()> pred);

struct WaitAwaiter {
    WaitKind kind;
    double value = 0;
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { SetWait(h, kind, value, std::move(pred)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame (step 6 of the frame loop).
inline detail::WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0, {}}; }
// Resume once `seconds` of scaled game time have passed.
inline detail::WaitAwaiter Seconds(double seconds) { return {detail::WaitKind::Seconds, seconds, {}}; }
// Resume once `seconds` of real (unscaled) time have passed.
inline detail::WaitAwaiter RealSeconds(double seconds) { return {detail::WaitKind::RealSeconds, seconds, {}}; }
// Resume on the first frame on which `pred` holds (checked once a frame, from the next frame on).
inline detail::WaitAwaiter Until(std::function<bool()> pred) { return {detail::WaitKind::Until, 0, std::move(pred)}; }
// Resume at the end of the current frame, after destruction and before rendering.
inline detail::WaitAwaiter EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0, {}}; }

// A running coroutine, as returned by StartCoroutine. Empty when it could not start.
// Awaiting it waits until it has finished (or been stopped).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::CoroutineRecord> r) : record_(std::move(r)) {}
    bool running() const;
    explicit operator bool() const { return static_cast<bool>(record_); }
    const std::shared_ptr<detail::CoroutineRecord>& record() const { return record_; }
    detail::WaitAwaiter operator co_await() const {
        auto r = record_;
        return Until([r] { return !Coroutine(r).running(); });
    }

private:
    std::shared_ptr<detail::CoroutineRecord> record_;
};

}  // namespace engine
