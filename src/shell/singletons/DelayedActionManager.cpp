/*
 * Keeps registered actions with their start times and runs the due ones from `OnUpdate`. The list
 * is looked through only once per `_repeatTime`, so an action runs at the first look after it
 * falls due, not at the exact moment.
 */
#include "shell/singletons/DelayedActionManager.h"

#include "core/SharedTime.h"
#include "engine/scene/Guarded.h"

namespace Core {

void DelayedActionManager::SetDelayedAction(std::function<void()> actionToDelay, int64_t delayTime) {
    _actionsToDelay.push_back({{}, std::move(actionToDelay), SharedTime::GetTimestamp(), delayTime, false});
}

void DelayedActionManager::SetRepeatedActionByName(std::string actionName, std::function<void()> actionToDelay,
                                                   int64_t repeatTime) {
    _actionsToDelay.push_back(
        {std::move(actionName), std::move(actionToDelay), SharedTime::GetTimestamp(), repeatTime, true});
}

void DelayedActionManager::OnUpdate() {
    _currentTimer += Time::DeltaTime();
    if (_currentTimer < _repeatTime)
        return;
    _currentTimer = 0;

    // By index and by copy: an action may register another, which waits for the next look.
    for (size_t i = 0, count = _actionsToDelay.size(); i < count; ++i) {
        const DelayedAction action = _actionsToDelay[i];
        // Time stamps count milliseconds and delays seconds: a delay of 3 registered at 10000 is
        // due from 13000.
        if (SharedTime::GetTimestamp() < action.StartTime + action.DelayTimer * 1000)
            continue;
        Guarded(typeid(*this), action.FutureAction);
        // A repeat counts from this run, so periods missed meanwhile are not made up.
        _actionsToDelay[i].StartTime = SharedTime::GetTimestamp();
        if (!action.IsRepeating)
            _actionsToDelay[i].FutureAction = nullptr;
    }
    // One-time actions were emptied after running; erasing them only now keeps the loop's indices
    // valid.
    std::erase_if(_actionsToDelay, [](const DelayedAction& action) { return !action.FutureAction; });
}

}  // namespace Core
