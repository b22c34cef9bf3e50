#pragma once

#include <memory>
#include <utility>

namespace Toolkit {

class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    /// Puts every `Global` back to its first value, as if the program had just started.
    static void ResetAll();

protected:
    GlobalBase();
    ~GlobalBase();

private:
    virtual void Reset() = 0;
};

/// A static variable that lasts for one run of the game. Tests start the game many times in one process, and each run
/// must find every static as the first one did.
///
///     static inline Global<bool> IsLockMove;             // IsLockMove = true; if (*IsLockMove) ...
///     static inline Global<int> Budget{[] { return 5; }};
///     static inline Global<Signal<>> OnChanged;          // OnChanged->Add(...); (*OnChanged)();
template <typename T>
class Global final : public GlobalBase {
public:
    Global() : Global([] { return T(); }) {}
    explicit Global(T (*first)()) : _first(first), _value(first()) {}

    Global& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    T& operator*() { return _value; }
    T* operator->() { return std::addressof(_value); }

private:
    void Reset() override {
        std::destroy_at(std::addressof(_value));
        ::new (static_cast<void*>(std::addressof(_value))) T(_first());
    }

    T (*_first)();
    T _value;
};

}  // namespace Toolkit
