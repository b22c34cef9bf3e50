#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

/// What a routine can `co_await`, besides another routine. Every wait but `EndOfFrame` lasts at least until the next
/// frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
/// Ignores the time scale.
struct RealSeconds {
    float seconds;
};

enum class RoutineId : uint64_t { None };

/// A timed behaviour, written as a coroutine and run by `Component::StartRoutine`. Take arguments by value, and never
/// make one from a capturing lambda: the captures die at its first wait.
class [[nodiscard]] Routine {
public:
    /// Where a started routine stands. The routines nested in it share it.
    struct Cursor {
        enum class Wait { Frame, EndOfFrame, Time, RealTime };

        std::coroutine_handle<> innermost;
        Wait wait = Wait::Frame;
        double due = 0;
        int64_t frame = 0;  ///< in which the wait began

        void Begin(Wait kind, float seconds);
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Nested {
        Handle inner;

        bool await_ready() const { return false; }
        Handle await_suspend(Handle outer) const;
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Cursor* cursor = nullptr;
        std::coroutine_handle<> outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Wait(Cursor::Wait::Frame, 0); }
        std::suspend_always await_transform(EndOfFrame) { return Wait(Cursor::Wait::EndOfFrame, 0); }
        std::suspend_always await_transform(Seconds wait) { return Wait(Cursor::Wait::Time, wait.seconds); }
        std::suspend_always await_transform(RealSeconds wait) { return Wait(Cursor::Wait::RealTime, wait.seconds); }
        Nested await_transform(const Routine& inner) { return {inner._handle}; }

        std::suspend_always Wait(Cursor::Wait kind, float seconds) {
            cursor->Begin(kind, seconds);
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Engine
