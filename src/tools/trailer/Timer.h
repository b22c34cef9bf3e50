#pragma once

#include "engine/scene/Tween.h"
#include "shell/utilities/Utils.h"

namespace Core {

/// Progress from where it stands to 1 over a time, linearly, with an action at the end. Its tween dies with it.
class Utils::Timer : public Entity {
public:
    /// `progress` clamped to 0..1; beginning it then covers only the rest of the way.
    static std::unique_ptr<Timer> GetTimerWithProgress(float progress);

    void Begin(float time, std::function<void()> onComplete);
    /// Completes at once, with the action.
    void ForceComplete();
    /// Stops without the action.
    void Abort();

    bool IsRunning() const { return _transferingTween.IsActive(); }
    float PassedTime() const { return Progress * _duration; }
    float LostTime() const { return (1 - Progress) * _duration; }

    float Progress = 0;

private:
    Tween _transferingTween;
    std::function<void()> _onAchive;
    float _duration = 0;
};

}  // namespace Core
