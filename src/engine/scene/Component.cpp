/*
 * Passes a component's requests to the current World, which settles, destroys and runs routines;
 * the component keeps only its own flags.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

namespace {

Routine WaitAndCall(float seconds, std::function<void()> call) {
    co_await Seconds{seconds};
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before it is on an object, only the flag is kept.
    if (_object)
        World::Current().Settle(*this);
}

void Component::DestroyComponent() {
    World::Current().Doom(*this);
}

void Component::DestroyComponentNow() {
    World::Current().DestroyNow(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // _object is followed unchecked, so a constructor must not call this.
    if (IsDoomed() || !_object->IsActive())
        return RoutineId::None;
    _hasRoutines = true;
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    // Cleared first, so a second call does nothing until another routine is started.
    if (std::exchange(_hasRoutines, false))
        World::Current().Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return World::Current().Routines().IsRunning(id);
}

RoutineId Component::CallAfter(float seconds, std::function<void()> call) {
    return StartRoutine(WaitAndCall(seconds, std::move(call)));
}

}  // namespace Engine
