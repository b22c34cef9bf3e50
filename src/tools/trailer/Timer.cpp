/*
 * Runs a timer on a single tween that writes Progress; a new Begin replaces both the tween and the
 * stored action.
 */
#include "tools/trailer/Timer.h"

namespace Core {

std::unique_ptr<Utils::Timer> Utils::Timer::GetTimerWithProgress(float progress) {
    auto timer = std::make_unique<Timer>();
    timer->Progress = std::clamp(progress, 0.f, 1.f);
    return timer;
}

void Utils::Timer::Begin(float time, std::function<void()> onComplete) {
    // Killed first, so that an earlier run does not go on writing Progress beside the new one.
    _transferingTween.Kill();
    _duration = time;
    _onAchive = std::move(onComplete);
    _transferingTween = Tweens::To(
                            *this, [this] { return Progress; }, [this](float value) { Progress = value; }, 1.f, time)
                            .SetEase(Ease::Linear)
                            .OnComplete([this] {
                                // The member is cleared and the action copied before the call,
                                // because the action may itself call Begin, which replaces both.
                                _transferingTween = {};
                                if (const auto action = _onAchive)
                                    action();
                            });
}

void Utils::Timer::ForceComplete() {
    // A copy, since completing runs the handler set in Begin, and that resets the member.
    Tween tween = _transferingTween;
    tween.Complete();
}

void Utils::Timer::Abort() {
    _transferingTween.Kill();
    _transferingTween = {};
}

}  // namespace Core
