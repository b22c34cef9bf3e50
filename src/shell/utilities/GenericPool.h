/*
 * Hands out copies of a template and takes them back for reuse; `GetObject` makes a new copy only
 * when none is free. A copy moves between `_freePool` and `_inUsePool`, while `_cacheDictionary`
 * finds it by its object's id in either state until `Remove`. Users return a copy through
 * `ReleaseObject`, which also deactivates it.
 */
#pragma once

#include <algorithm>
#include <map>

#include "shell/Shell.h"

namespace Core {

/// Copies of one template that are handed out and taken back. The pool never destroys one.
template <typename T>
class GenericPool {
public:
    // The parent's name reads `_template`, so that member has to stay declared before
    // `_poolParent` to be initialised first.
    explicit GenericPool(Template<> source, int initCapacity = 0, SceneObject* parent = nullptr)
        : _template(std::move(source)), _poolParent(parent ? parent : &SceneObject::Create(_template.Name() + "Pool")) {
        for (int i = 0; i < initCapacity; ++i)
            _freePool.emplace_back(CreatedObjectFromTemplate(false));
    }

    T& GetObject(bool active = true) {
        if (_freePool.empty())
            return *_inUsePool.emplace_back(CreatedObjectFromTemplate(active));
        // The copy joins the list in use before it leaves the free one, because `back()` refers to
        // an element that `pop_back` destroys.
        T& taken = *_inUsePool.emplace_back(_freePool.back());
        _freePool.pop_back();
        taken.Object().SetActive(active);
        return taken;
    }

    /// None for an object that is no copy of this pool's.
    T* GetInstanceByObject(const SceneObject& object) const {
        const auto found = _cacheDictionary.find(object.Id());
        return found == _cacheDictionary.end() ? nullptr : found->second.Get();
    }

    // Records the copy for lookup by id but puts it in neither list; that is left to the caller. A
    // template without a `T` gets one added.
    T& CreatedObjectFromTemplate(bool activeState) {
        SceneObject& copy = _template.Instantiate(&*_poolParent);
        copy.SetName(_template.Name());
        copy.SetActive(activeState);
        return *(_cacheDictionary[copy.Id()] = copy.GetOrAdd<T>());
    }

    // The one in use longest, as new ones are appended and erasing keeps the order. Raises when
    // none is in use.
    T& GetFirstActiveObject() const { return *_inUsePool.at(0); }
    const std::vector<Ref<T>>& GetAllActiveObjects() const { return _inUsePool; }
    std::vector<Ref<T>> GetRangeActiveObjects(int count) const {
        // With 3 in use, a count of 5 gives all 3 and a count of -1 gives none.
        return {_inUsePool.begin(), _inUsePool.begin() + std::clamp(count, 0, ActiveObjectsCount())};
    }

    /// Releasing one twice changes nothing, or it would be handed out to two users.
    void ReleaseObject(T& component) {
        std::erase(_inUsePool, &component);
        if (std::find(_freePool.begin(), _freePool.end(), &component) == _freePool.end())
            _freePool.emplace_back(component);
        component.Object().SetActive(false);
    }

    void ReleaseObject(const SceneObject& object) {
        if (T* component = GetInstanceByObject(object))
            ReleaseObject(*component);
    }

    void ReleaseAllObjects() {
        // The list is swapped out first, since `ReleaseObject` erases from `_inUsePool` and would
        // invalidate a loop over it.
        for (const Ref<T>& component : std::exchange(_inUsePool, {}))
            ReleaseObject(*component);
    }

    /// Forgets a copy.
    void Remove(T& instance) {
        std::erase(_inUsePool, &instance);
        std::erase(_freePool, &instance);
        std::ranges::reverse(_freePool);
        _cacheDictionary.erase(instance.Object().Id());
    }

    // Looks only among the copies in use, so a free one gives false.
    bool IsObjectExistInPool(const T& component) const {
        return std::find(_inUsePool.begin(), _inUsePool.end(), &component) != _inUsePool.end();
    }

    int ActiveObjectsCount() const { return static_cast<int>(_inUsePool.size()); }
    int FreeToUseObjectsCount() const { return static_cast<int>(_freePool.size()); }
    const Template<>& GetTemplate() const { return _template; }
    std::string ToString() const {
        return Format("{0}: {1} in use, {2} free", _template.Name(), ActiveObjectsCount(), FreeToUseObjectsCount());
    }

private:
    Template<> _template;
    Ref<SceneObject> _poolParent;
    std::vector<Ref<T>> _freePool;  ///< the last is handed out first
    std::vector<Ref<T>> _inUsePool;
    std::map<EntityId, Ref<T>> _cacheDictionary;
};

}  // namespace Core
