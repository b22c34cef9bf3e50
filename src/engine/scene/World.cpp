/*
 * Runs the life of scene objects and components, from creation through enabling, starts and
 * updates to destruction in two steps. Changes first set flags across a tree (Propagate,
 * MarkDoomed); Settle then compares them with what each component was last told and calls
 * OnCreate, OnEnable or OnDisable. Enabled components queue as turns, first for OnStart and then
 * for the updates. What is destroyed moves to _graveyard and is freed when DestroyDoomed clears
 * that, so raw pointers collected before a callback stay usable after it.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/scene/Guarded.h"

namespace Engine {

namespace {

World* current = nullptr;

}  // namespace

World::World() {
    if (current)
        throw std::logic_error("There is a world already");
    current = this;
}

World::~World() {
    DestroyRoots(true);
    DestroyDoomed();
    // Cleared last, since the OnDisable and OnDestroy callbacks run above may still call
    // Current().
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("The engine is not running");
    return *current;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent, bool held) {
    if (parent && parent->IsDestroyed())
        ThrowNullReference();
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>());
    object._storeIndex = _objects.size() - 1;
    object._name = std::move(name);
    object._layer = parent ? parent->_layer : 0;
    // An object made under a doomed parent is doomed from birth, so its components are neither
    // created nor enabled.
    object._doomed = parent && parent->_doomed;
    object._held = held;
    object._active = !held && (!parent || parent->_active);
    object.Link(parent);
    return object;
}

void World::Release(SceneObject& object) {
    object._held = false;
    Settle(object);
    if (object._parent)
        object._parent->NotifyChildrenChanged();
}

void World::ReleaseChildren(SceneObject& holder) {
    std::vector<Component*> affected;
    // The list is taken out of the holder first, so that destroying the holder does not take the
    // children with it.
    for (SceneObject* child : std::exchange(holder._children, {})) {
        child->Link(nullptr);
        child->NotifyAncestorsChanged();
        Propagate(*child, affected);
    }
    // The children's flags are set by now, but their callbacks wait until the holder is gone.
    DestroyNow(holder);
    Settle(affected);
}

void World::Propagate(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object._activeSelf && !object._held && (!object._parent || object._parent->_active);
    // Children depend on this object only through _active, so if that stays the same nothing below
    // it changes either.
    if (active == object._active)
        return;
    object._active = active;
    for (const auto& component : object._components) {
        affected.push_back(component.get());
        if (!active)
            component->StopAllRoutines();
    }
    for (SceneObject* child : object._children)
        Propagate(*child, affected);
}

void World::Settle(SceneObject& object) {
    std::vector<Component*> affected;
    Propagate(object, affected);
    Settle(affected);
}

// A callback may switch, reparent or destroy anything, so each step looks at the state as it then is.
void World::Settle(const std::vector<Component*>& components) {
    // Two passes, so that the whole list has been through OnCreate before the first OnEnable,
    // which may then use its neighbours.
    for (Component* component : components)
        Create(*component);
    for (Component* component : components)
        Settle(*component);
}

void World::Create(Component& component) {
    if (component._created || component._doomed || !component._object->_active)
        return;
    // Set before the call, so that a Settle from within OnCreate does not run it a second time.
    component._created = true;
    Guarded(typeid(component), [&] { component.OnCreate(); });
}

void World::Settle(Component& component) {
    Create(component);
    const bool live = component._enabled && !component._doomed && component._object->_active;
    if (live == component._live)
        return;
    // Stored before the callback: if OnEnable switches the component off, the nested Settle finds
    // it live and calls OnDisable.
    component._live = live;
    if (!live) {
        Guarded(typeid(component), [&] { component.OnDisable(); });
        return;
    }
    // A new number at each enabling makes older queue entries stale. Enabled as 5, disabled, then
    // enabled as 6, the component no longer answers to the entry with 5.
    component._turn = ++_lastTurn;
    Join(component);
    Guarded(typeid(component), [&] { component.OnEnable(); });
}

// A component that has not started waits in _starts alone, and RunStarts calls Join again to enter
// it for the updates. One enabled again after its start goes straight to the update queues.
void World::Join(Component& component) {
    const Turn turn{component.Order(), component._turn, component};
    if (!component._started) {
        _starts.joining.push_back(turn);
        return;
    }
    if (component._updates)
        _updates.joining.push_back(turn);
    if (component._lateUpdates)
        _lateUpdates.joining.push_back(turn);
}

Component* World::Turn::Due() const {
    Component* target = component.Get();
    return target && target->_live && target->_turn == turn ? target : nullptr;
}

// Takes in newcomers before a pass, because growing turns during Run would invalidate its loop.
// The lower order runs first and, within an order, the earlier enabling: (0, 7), (0, 9), (5, 2).
void World::Schedule::Admit() {
    if (joining.empty())
        return;
    turns.insert(turns.end(), joining.begin(), joining.end());
    joining.clear();
    std::ranges::sort(turns, {}, [](const Turn& entry) { return std::pair(entry.order, entry.turn); });
}

void World::RunStarts() {
    // A component enabled during an OnStart joins a further round, so it still starts within this
    // call.
    while (!_starts.joining.empty()) {
        _starts.Admit();
        for (const Turn& turn : std::exchange(_starts.turns, {})) {
            if (Component* component = turn.Due()) {
                // Marked before Join, which would otherwise queue the component for another start.
                component->_started = true;
                Join(*component);
                Guarded(typeid(*component), [&] { component->OnStart(); });
            }
        }
    }
}

// Calls back the entries that are still due and wanted, and packs them to the front: of A, a stale
// B and C, C moves to slot 1 and two remain. The write position never passes the entry being read.
// A component enabled during the pass waits in joining for the next one.
void World::Run(Schedule& schedule, void (Component::*callback)(), bool Component::*wanted) {
    schedule.Admit();
    size_t kept = 0;
    for (const Turn& turn : schedule.turns) {
        if (Component* component = turn.Due(); component && component->*wanted) {
            schedule.turns[kept++] = turn;
            Guarded(typeid(*component), [&] { (component->*callback)(); });
        }
    }
    schedule.turns.resize(kept);
}

void World::RunUpdates() {
    Run(_updates, &Component::OnUpdate, &Component::_updates);
}

void World::RunLateUpdates() {
    Run(_lateUpdates, &Component::OnLateUpdate, &Component::_lateUpdates);
}

void World::MarkDoomed(SceneObject& object, std::vector<Component*>& affected) {
    object._doomed = true;
    for (const auto& component : object._components) {
        component->_doomed = true;
        component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : object._children)
        MarkDoomed(*child, affected);
}

// OnDisable runs at once, through Settle, while OnDestroy waits for DestroyDoomed. The whole tree
// is marked before the first of these callbacks.
void World::Doom(SceneObject& object) {
    if (object._doomed)
        return;
    _doomedObjects.emplace_back(object);
    std::vector<Component*> affected;
    MarkDoomed(object, affected);
    if (object._parent)
        object._parent->NotifyChildrenChanged();
    Settle(affected);
}

void World::Doom(Component& component) {
    if (component._doomed)
        return;
    _doomedComponents.emplace_back(component);
    component._doomed = true;
    component.StopAllRoutines();
    Settle(component);
}

// The time is a moment on the clock of Time::Now(), not a delay.
void World::DoomAt(SceneObject& object, double time) {
    _timedDooms.emplace_back(object, time);
}

void World::RunDestroy(Component& component) {
    // A component that was never created gets no OnDestroy, and the exchange keeps a nested
    // DestroyNow from calling it twice.
    if (component._created && !std::exchange(component._destroying, true))
        Guarded(typeid(component), [&] { component.OnDestroy(); });
}

void World::DestroyNow(SceneObject& object) {
    if (object.IsDestroyed())
        return;
    std::vector<Component*> affected;
    // Marks again even if Doom already did, to collect what was added to the tree since.
    MarkDoomed(object, affected);
    Settle(affected);
    for (Component* component : affected)
        RunDestroy(*component);
    // A callback above may have destroyed this same object, and it must not be buried twice.
    if (object.IsDestroyed())
        return;
    object.Unlink();
    Bury(object);
}

void World::DestroyNow(Component& component) {
    Doom(component);
    RunDestroy(component);
    if (component.IsDestroyed())
        return;
    component.Retire();
    SceneObject& object = *component._object;
    // For a component that is no pose driver the cast gives null, which matches only a driver that
    // is null already.
    if (object._poseDriver == dynamic_cast<IPoseDriver*>(&component))
        object._poseDriver = nullptr;
    const auto place = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    // Kept rather than deleted, as one of the component's own callbacks may still be on the stack.
    _graveyard.push_back(std::move(*place));
    object._components.erase(place);
}

void World::Bury(SceneObject& object) {
    for (SceneObject* child : object._children)
        Bury(*child);
    for (const auto& component : object._components)
        component->Retire();
    object.SetTag({});
    object.Retire();
    object._active = false;
    object._poseDriver = nullptr;

    // Read after the children are buried, since that may have moved this object to another slot.
    // The last object fills the gap: when slot 0 of three goes, the object from slot 2 takes index
    // 0.
    const size_t index = object._storeIndex;
    _objects.back()->_storeIndex = index;
    std::swap(_objects[index], _objects.back());
    _graveyard.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void World::DestroyDoomed() {
    // By index and with a copied pair, because Doom runs OnDisable, which may call DoomAt and grow
    // the vector.
    for (size_t i = 0; i < _timedDooms.size(); ++i)
        if (const auto [object, time] = _timedDooms[i]; object && time <= Time::Now())
            Doom(*object);

    // Callbacks may doom more, so the rounds go on until both lists are empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {}))
            if (component)
                DestroyNow(*component);
        for (const auto& object : std::exchange(_doomedObjects, {}))
            if (object)
                DestroyNow(*object);
    }
    std::erase_if(_timedDooms, [](const auto& timed) { return !timed.first; });
    _routines.Sweep();
    // Frees the dead, so this method must not be called from within a component's callback.
    _graveyard.clear();
}

void World::DestroyRoots(bool keptToo) {
    // Again and again, since a dying component may make an object.
    for (bool found = true; found;) {
        std::vector<SceneObject*> dying;
        std::ranges::copy_if(_roots, std::back_inserter(dying),
                             [&](SceneObject* root) { return keptToo || !root->_keptAcrossScenes; });
        // All are doomed before the first is destroyed, so that the OnDisable calls of every root
        // precede this OnDestroy pass.
        for (SceneObject* root : dying)
            Doom(*root);
        for (SceneObject* root : dying)
            DestroyNow(*root);
        found = !dying.empty();
    }
}

void World::ForEachCreated(const std::function<void(Component&)>& call) {
    // The flags are read just before each call, so a component doomed by an earlier one is
    // skipped.
    for (Component* component : SceneObject::FindAll<Component>())
        if (component->_created && !component->_doomed)
            Guarded(typeid(*component), [&] { call(*component); });
}

void World::NotifyPause(bool paused) {
    ForEachCreated([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    ForEachCreated([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Engine
