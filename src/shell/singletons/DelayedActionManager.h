#pragma once

#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

struct DelayedAction {
    std::string Name;
    std::function<void()> FutureAction;
    int64_t StartTime = 0;   ///< a time stamp
    int64_t DelayTimer = 0;  ///< seconds
    bool IsRepeating = false;
};

/// Runs actions when they are due by the shared clock, looking every few seconds of frame time. An action may outlive
/// whoever registered it, so it should capture only references that can go null.
class DelayedActionManager : public SingletonBehaviour<DelayedActionManager> {
public:
    static constexpr std::string_view TypeName = "DelayedActionManager";

    void SetDelayedAction(std::function<void()> actionToDelay, int64_t delayTime);
    /// An action that already has this name stays too.
    void SetRepeatedActionByName(std::string actionName, std::function<void()> actionToDelay, int64_t repeatTime);

    float _repeatTime = 5;  ///< seconds between looks

private:
    void OnUpdate() override;

    std::vector<DelayedAction> _actionsToDelay;
    float _currentTimer = 0;
};

}  // namespace Core
