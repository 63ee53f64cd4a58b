#pragma once
// Timed routines: C++20 coroutines owned by the component that starts them.
//
//   engine::Routine PlaneManager::NormalTime(float time) {
//       co_await engine::Wait(time);          // scaled seconds: stretches in slow time, stops in pause
//       co_await engine::WaitRealtime(0.5f);  // unscaled seconds
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([this] { return ready; });
//       co_await Blink();                     // runs another routine to its end, then goes on
//   }
//
/// A routine resumes only in the engine's routine phase of a later frame than the one it waited
/// in, never twice in a frame. It dies with its owner's deactivation or destruction, or when
/// stopped by name; destroying a routine runs the destructors of its locals.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, Scaled, Realtime, Until };

class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0;      // clock value at which the wait ends
        int64_t waitFrame = 0;  // frame in which the wait began
        std::function<bool()> until;
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one
        promise_type* root = this;                   // outermost routine of the chain
        promise_type* leaf = this;                   // innermost, the one to resume (root only)
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                p.done = true;
                if (p.parent) {
                    p.root->leaf = &p.parent.promise();
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.promise().done; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        auto& child = handle_.promise();
        child.parent = awaiting;
        child.root = awaiting.promise().root;
        child.root->leaf = &child;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
/// Records the wait on the routine that suspends; the scheduler reads it from the chain's leaf.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (at least until the next frame).
inline detail::WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds, {}}; }
/// Waits `seconds` of real time, unaffected by the time scale.
inline detail::WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
/// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Scaled, 0.0, {}}; }
/// Waits until `predicate` is true, checked once per frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
