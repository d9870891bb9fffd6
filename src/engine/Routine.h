#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine;

// What a suspended routine is waiting for; the scheduler tests it once per frame.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, RealSeconds, Until, Child } kind = Kind::None;
    double until = 0;             // Seconds / RealSeconds: resume when the clock reaches this
    std::function<bool()> condition;  // Until
    std::coroutine_handle<> child;    // Child: the nested routine to run first
};

// A timed routine owned by a component (see Component::StartRoutine). Written as a C++20 coroutine:
//   Routine Fetch() { co_await NextFrame(); co_await WaitSeconds(1); co_await WaitUntil([&]{ return done; }); }
// A routine can also await another routine, which runs to its end first.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        std::coroutine_handle<> parent;
        // Set by the scheduler so awaiters can read the clocks.
        const double* sceneTime = nullptr;
        const double* realTime = nullptr;
        const long long* frameCount = nullptr;
        long long waitFrame = 0;  // a wait is tested only on frames after the one that set it

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        auto& p = awaiting.promise();
        p.wait = {};
        p.wait.kind = RoutineWait::Kind::Child;
        p.wait.child = handle;
        handle.promise().parent = awaiting;
        handle.promise().sceneTime = p.sceneTime;
        handle.promise().realTime = p.realTime;
        handle.promise().frameCount = p.frameCount;
    }
    void await_resume() {
        if (handle && handle.promise().error) {
            auto e = handle.promise().error;
            std::rethrow_exception(e);
        }
    }

private:
    void Destroy() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

inline void MarkFrame(Routine::Handle h) {
    auto& p = h.promise();
    p.waitFrame = p.frameCount ? *p.frameCount : 0;
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {};
        h.promise().wait.kind = RoutineWait::Kind::Frame;
        MarkFrame(h);
    }
    void await_resume() const noexcept {}
};

// Waits in scene time (scaled).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {};
        p.wait.kind = RoutineWait::Kind::Seconds;
        p.wait.until = (p.sceneTime ? *p.sceneTime : 0.0) + seconds;
        MarkFrame(h);
    }
    void await_resume() const noexcept {}
};

// Waits in unscaled real time.
struct WaitSecondsRealtime {
    double seconds;
    explicit WaitSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = {};
        p.wait.kind = RoutineWait::Kind::RealSeconds;
        p.wait.until = (p.realTime ? *p.realTime : 0.0) + seconds;
        MarkFrame(h);
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; tested once per frame (first on the next frame).
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = {};
        p.wait.kind = RoutineWait::Kind::Until;
        p.wait.condition = std::move(condition);
        MarkFrame(h);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
