#pragma once

#include <array>
#include <bit>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "base/Signal.h"
#include "formats/Record.h"

namespace SharedLogic {

/// A core's typed event bus. Delivery is immediate and in order of subscription.
///
///     events.SubscribeTo(this, &Badge::OnMail);  // void OnMail(const MailStorageUpdatedEvent&)
///     events.SubscribeTo<LevelUpEvent>(*this, [this](const auto&) { Redraw(); });
///
/// A subscriber is an `Owner` and is never called once that has ended. Subscribing the same method of the same object
/// twice is an error; a function counts as one more method, so an owner has at most one for each event type. A handler
/// may do anything to the bus: who is added during a push is first called by the next one, and who is removed is not
/// called any more. An exception from a handler ends the push and reaches the pusher.
class EventManager {
public:
    template <typename E>
    void PushEvent(const E& eventData) {
        Push(typeid(E), &eventData);
    }

    template <typename T, typename C, typename E>
    void SubscribeTo(T* target, void (C::*method)(E)) {
        Subscribe(typeid(E), CheckedTarget(target), IdOf(method), [target, method](const void* event) {
            (target->*method)(*static_cast<const std::remove_cvref_t<E>*>(event));
        });
    }

    template <typename E, typename F>
    void SubscribeTo(const Owner& target, F function) {
        Subscribe(typeid(E), target, {}, [function](const void* event) { function(*static_cast<const E*>(event)); });
    }

    /// Does nothing for a handler that is not subscribed.
    template <typename C, typename E>
    void UnSubscribeTo(const Owner* target, void (C::*method)(E)) {
        Unsubscribe(typeid(E), CheckedTarget(target), IdOf(method));
    }

    template <typename E>
    void UnSubscribeTo(const Owner& target) {
        Unsubscribe(typeid(E), target, {});
    }

    template <typename C, typename E>
    bool IsSubscribed(const Owner* target, void (C::*method)(E)) const {
        return Find(typeid(E), CheckedTarget(target), IdOf(method)) != nullptr;
    }

    template <typename E>
    int SubscribedCount() const {
        return CountAlive(typeid(E));
    }

private:
    /// The bits of a pointer to a method, which is all that can be compared once its type is forgotten.
    using MethodId = std::array<uintptr_t, 2>;
    using Call = std::function<void(const void*)>;

    struct ActionContainer {
        const Owner* target;                        ///< only compared
        std::weak_ptr<const void> TargetReference;  ///< emptied to unsubscribe
        MethodId Method;
        Call call;

        bool IsTargetAlive() const { return !TargetReference.expired(); }
    };

    template <typename M>
    static MethodId IdOf(M method) {
        return std::bit_cast<MethodId>(method);
    }

    static const Owner& CheckedTarget(const Owner* target);

    void Push(std::type_index type, const void* event);
    void Subscribe(std::type_index type, const Owner& target, MethodId method, Call call);
    void Unsubscribe(std::type_index type, const Owner& target, MethodId method);
    ActionContainer* Find(std::type_index type, const Owner& target, MethodId method) const;
    int CountAlive(std::type_index type) const;

    std::map<std::type_index, std::vector<std::shared_ptr<ActionContainer>>> _cache;
};

}  // namespace SharedLogic
