#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Toolkit {

/// Something that listeners belong to. They are never called once it has ended or been destroyed. Derive from it, or
/// keep one as a member; every scene component is one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Expires when the owner ends.
    std::weak_ptr<const void> Token() const;
    /// Ends the owner ahead of its destructor.
    void EndListeners();

private:
    mutable std::shared_ptr<const void> _token;
    bool _ended = false;
};

enum class ListenerId : uint64_t { None };

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    /// Removes every listener of `owner`.
    void Remove(const Owner& owner);
    void Remove(ListenerId id);
    void Clear() { _listeners.clear(); }

    bool Has(const Owner& owner) const;
    bool IsEmpty() const;

protected:
    struct Listener {
        std::shared_ptr<void> call;
        std::weak_ptr<const void> token;
        const Owner* owner = nullptr;  ///< only compared
        ListenerId id = ListenerId::None;

        bool IsAlive() const { return !owner || !token.expired(); }
    };

    ListenerId Append(const Owner* owner, std::shared_ptr<void> call);

    std::vector<Listener> _listeners;
};

/// A list of listeners, called in the order they were added.
///
/// Delivery runs over a snapshot, so a listener may add, remove or clear listeners, or destroy the signal: those that
/// were there at the start are all called, unless their owner has died meanwhile. An exception ends the delivery and
/// reaches whoever raised the signal.
template <typename... Args>
class Signal : public SignalBase {
public:
    using Call = std::function<void(Args...)>;

    /// A listener that lasts until it is removed. It must capture nothing that can die first.
    ListenerId Add(Call call) { return Append(nullptr, std::make_shared<Call>(std::move(call))); }
    /// A listener that dies with `owner`, so it may capture the owner's `this`.
    ListenerId Add(const Owner& owner, Call call) { return Append(&owner, std::make_shared<Call>(std::move(call))); }

    void operator()(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot)
            if (listener.IsAlive())
                (*static_cast<Call*>(listener.call.get()))(args...);
    }
};

}  // namespace Toolkit
