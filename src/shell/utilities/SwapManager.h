/*
 * Switches groups of scene objects and components by state, turning the previous group off as the
 * next comes on. Containers are registered under their state, SetupInitialState turns them off and
 * forces the first switch, and Switch then moves between them.
 */
#pragma once

#include <map>
#include <optional>

#include "shell/Shell.h"

namespace Core {

/// The objects and components that are on in one state.
template <typename T>
struct SwapContainer {
    T _state{};
    std::vector<Ref<SceneObject>> _objects;
    std::vector<Ref<Component>> _components;

    T State() const { return _state; }

    void SetActive(bool isActive) const {
        for (const Ref<SceneObject>& object : _objects)
            object->SetActive(isActive);
        for (const Ref<Component>& component : _components)
            component->SetEnabled(isActive);
    }
};

/// Keeps one container on at a time.
template <typename T>
class SwapManager {
public:
    explicit SwapManager(const std::vector<SwapContainer<T>>& containers = {}) {
        for (const SwapContainer<T>& container : containers)
            AddItem(container);
    }

    const std::map<T, SwapContainer<T>>& Items() const { return _items; }
    const std::optional<SwapContainer<T>>& ActiveContainer() const { return _activeContainer; }
    T CurrentState() const { return _activeContainer ? _activeContainer->State() : T(); }

    void AddItem(const SwapContainer<T>& container) {
        // When the state is taken, try_emplace leaves the stored container alone, so a raise
        // changes nothing.
        if (!_items.try_emplace(container.State(), container).second)
            throw std::invalid_argument("A container with the same state has already been added");
    }

    // The active container is a separate copy, so it stays active and on when its state is removed
    // here.
    void RemoveItem(T state) { _items.erase(state); }

    void SetupInitialState(T state) {
        for (const auto& item : _items)
            item.second.SetActive(false);
        // With no active container, the forced switch below cannot return early, even for T().
        _activeContainer.reset();
        Switch(state, true);
    }

    /// A state without a container leaves all off, and the last container recorded as the active one.
    void Switch(T newState, bool forceSwitch) {
        // T() also stands for "nothing active": with T = int, Switch(0, false) on a fresh manager
        // returns here, while Switch(0, true) goes on to look up container 0.
        if (CurrentState() == newState && (!forceSwitch || _activeContainer))
            return;
        // Off comes before on, so an object listed in both containers ends up on.
        if (_activeContainer)
            _activeContainer->SetActive(false);
        if (const auto found = _items.find(newState); found != _items.end())
            _activeContainer.emplace(found->second).SetActive(true);
    }

private:
    std::map<T, SwapContainer<T>> _items;
    std::optional<SwapContainer<T>> _activeContainer;
};

}  // namespace Core
