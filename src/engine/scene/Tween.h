#pragma once

#include <functional>
#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

/// A handle on a change over time. The change runs on frame time whether or not the handle is kept, also while its
/// target is inactive and across scenes, and dies with the target. An empty or finished handle does nothing.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// The start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    /// `OutQuad` unless set.
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> call);

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill();
    /// Jumps to the end and runs the completion call.
    void Complete();
    /// From its first start value again, even after it has ended.
    void Restart();

private:
    std::shared_ptr<State> _state;
};

namespace Tweens {

/// `begin` runs once, when the tween starts; `apply` in every frame with the eased progress, lastly with 1.
Tween Start(const Entity& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

/// From what `get` answers at the start to `end`, for a float, vector or colour.
template <typename V, typename Get, typename Set>
Tween To(const Entity& target, Get get, Set set, V end, float seconds) {
    const auto start = std::make_shared<V>();
    return Start(
        target, seconds, [=] { *start = get(); },
        [=](float t) {
            if constexpr (std::is_same_v<V, Color>)
                set(Lerp(*start, end, t));
            else
                set(t == 1 ? end : *start + (end - *start) * t);
        });
}

Tween Move(SceneObject& object, Vec3 position, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);

/// Every tween of `target`, without completing it.
void Kill(const Entity& target);

/// For the frame loop.
void Update();

}  // namespace Tweens

}  // namespace Engine
