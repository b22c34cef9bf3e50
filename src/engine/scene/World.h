#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineRunner.h"

namespace Engine {

/// Owns every scene object and runs the components' callbacks. The `Runtime` has the only one; game code reaches it
/// through `SceneObject` and `Component`.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    static World& Current();

    /// A held object and its tree stay inactive until they are released.
    SceneObject& CreateObject(std::string name, SceneObject* parent, bool held);
    void Release(SceneObject& object);
    /// Makes the children of a held object roots, activates them together, and destroys the object.
    void ReleaseChildren(SceneObject& holder);

    /// Brings the callbacks into line after something was switched, added or reparented.
    void Settle(SceneObject& object);
    void Settle(Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomAt(SceneObject& object, double time);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Destroys the roots that are not kept across scenes, or all of them.
    void DestroyRoots(bool keptToo);

    // The phases of a frame.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();

    void NotifyPause(bool paused);
    void NotifyQuit();

    RoutineRunner& Routines() { return _routines; }
    size_t ObjectCount() const { return _objects.size(); }

private:
    friend class SceneObject;

    struct Turn {
        int order;
        uint64_t turn;  ///< stale once the component has been disabled
        Ref<Component> component;

        Component* Due() const;
    };

    /// Components in the order in which they run.
    struct Schedule {
        std::vector<Turn> turns;
        std::vector<Turn> joining;

        void Admit();
    };

    static void Propagate(SceneObject& object, std::vector<Component*>& affected);
    static void MarkDoomed(SceneObject& object, std::vector<Component*>& affected);
    static void Create(Component& component);
    static void RunDestroy(Component& component);
    void Settle(const std::vector<Component*>& components);
    void Join(Component& component);
    void Run(Schedule& schedule, void (Component::*callback)(), bool Component::*wanted);
    void ForEachCreated(const std::function<void(Component&)>& call);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::map<std::string, std::vector<SceneObject*>, std::less<>> _tagged;

    Schedule _starts, _updates, _lateUpdates;
    uint64_t _lastTurn = 0;
    RoutineRunner _routines;

    std::vector<std::pair<Ref<SceneObject>, double>> _timedDooms;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Entity>> _graveyard;
};

}  // namespace Engine
