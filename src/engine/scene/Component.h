#pragma once

#include <functional>

#include "base/Global.h"
#include "base/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {

/// A behaviour on a scene object, which owns it. Constructors only set fields: work begins in `OnCreate`. An exception
/// that leaves a callback ends that callback, is logged, and play goes on. Main thread only.
class Component : public Entity {
public:
    SceneObject& Object() const { return *_object; }

    /// Its own switch.
    bool IsEnabled() const { return _enabled; }
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }
    void SetEnabled(bool enabled);

    /// Removes this component alone: disabled now, destroyed when the frame ends.
    void DestroyComponent();
    void DestroyComponentNow();

    /// Runs `routine` up to its first wait inside the call, and answers `None` when that was its end. It goes on while
    /// the component is disabled, and ends silently when the object is deactivated or destroyed. On an inactive
    /// object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    /// A routine that waits and then calls.
    RoutineId CallAfter(float seconds, std::function<void()> call);

protected:
    /// Once, when the object is first active, even if the component is disabled. When a tree is activated, all its
    /// components are created before any is enabled, parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`, and never inside the call that enabled it.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References into the dying tree still work.
    virtual void OnDestroy() {}

    /// These two reach the created components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Lower runs earlier among starts, updates and late updates; equals run in the order they were enabled.
    virtual int Order() const { return 0; }

    // For the engine's own components. They come whether or not the object is active, and must do no more than take
    // note.

    /// The component has been put on its object.
    virtual void OnAttached() {}
    /// The object's world pose has changed. Not repeated until that pose has been read.
    virtual void OnMoved() {}
    /// A child was added, removed, doomed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void OnAncestorsChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class World;
    friend class SceneObject;

    // Override these as any other. A component that does not is struck off that list after one call, so idle
    // components cost nothing; they are private so that no override can call them by mistake.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroying = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _hasRoutines = false;
    uint64_t _turn = 0;  ///< when it was last enabled
};

}  // namespace Engine
