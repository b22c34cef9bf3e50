#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/Signal.h"

namespace Engine {

using namespace Toolkit;

/// Names one object or component for ever: no later one gets the same.
struct EntityId {
    uint32_t slot = 0;
    uint64_t generation = 0;  ///< 0 names nothing

    bool IsAlive() const;
    auto operator<=>(const EntityId&) const = default;
};

/// What a `Ref` can point to: a scene object or a component.
class Entity : public Owner {
public:
    virtual ~Entity();

    EntityId Id() const { return _id; }
    /// `Destroy` has been called on it or on an object above it. It can still be used until the frame ends.
    bool IsDoomed() const { return _doomed; }
    /// Only a pointer held across the destruction can see this; its memory lasts until the frame ends.
    bool IsDestroyed() const { return !_id.IsAlive(); }

    /// Objects and components that exist now, in every run of the game.
    static size_t LiveCount();

protected:
    Entity();

private:
    friend class World;
    friend class SceneObject;

    void Retire();

    EntityId _id;
    bool _doomed = false;
};

[[noreturn]] void ThrowNullReference();

/// A weak reference to a scene object, a component or an interface of one. Reads as null once its target is gone, so
/// it is safe to keep across frames and scenes. `->` and `*` on a null one raise, which ends the current callback.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? IdOf(*target) : EntityId()) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_id.IsAlive())
            ThrowNullReference();
        return _target;
    }

    /// Outlasts the target, so it tells "was destroyed" from "was never set".
    EntityId Id() const { return _id; }

    /// A destroyed target equals null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static EntityId IdOf(T& target) {
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<const Entity&>(target).Id();
        else
            return dynamic_cast<const Entity&>(target).Id();
    }

    T* _target = nullptr;
    EntityId _id;
};

}  // namespace Engine
