/*
 * Runs timed changes from one shared list. `Start` lists a state, and `Update` advances the
 * running ones by the frame's scaled time and then drops the rest. A `Tween` handle shares the
 * state, so it can restart a tween that has left the list. Killing only clears `running`, and the
 * entry stays until `Update` removes it.
 */
#include "engine/scene/Tween.h"

#include "base/Global.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"

namespace Engine {

struct Tween::State {
    EntityId target;
    float seconds = 0;
    std::function<void()> begin;  ///< empty once it has run
    std::function<void(float)> apply;
    std::function<void()> complete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    double elapsed = 0;
    bool running = true;
    bool listed = true;
};

namespace {

Global<std::vector<std::shared_ptr<Tween::State>>> tweens;

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    // Overshoots before it settles: at t = 0.5 it gives 1 + 0.25 * 0.35 = 1.0875.
    case Ease::OutBack: return 1 + rest * rest * (1.7f - 2.7f * rest);
    }
    return t;
}

void Advance(Tween::State& tween, double seconds) {
    tween.elapsed += seconds;
    const double time = tween.elapsed - tween.delay;
    if (time < 0)
        return;
    // Emptied as it is called, so a restarted tween keeps the start value that was read the first
    // time.
    if (tween.begin)
        std::exchange(tween.begin, {})();
    // A tween of zero seconds skips this branch, and with it a division by zero.
    if (time < tween.seconds) {
        tween.apply(Eased(tween.ease, static_cast<float>(time / tween.seconds)));
        return;
    }
    // Cleared before the calls below, so that a `Restart` made by the completion call holds.
    tween.running = false;
    tween.apply(1);
    if (const std::function<void()> complete = tween.complete)
        complete();
}

}  // namespace

Tween& Tween::SetDelay(float seconds) {
    if (_state)
        _state->delay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (_state)
        _state->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (_state)
        _state->complete = std::move(call);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->running && _state->target.IsAlive();
}

void Tween::Kill() {
    if (_state)
        _state->running = false;
}

// The infinite step passes the delay and the duration at once, and `begin` still runs first if it
// has not yet.
void Tween::Complete() {
    // The completion call may assign to this handle.
    if (const auto state = _state; IsActive())
        Advance(*state, Infinity);
}

void Tween::Restart() {
    if (!_state)
        return;
    _state->elapsed = 0;
    _state->running = true;
    if (!std::exchange(_state->listed, true))
        tweens->push_back(_state);
}

namespace Tweens {

Tween Start(const Entity& target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    return Tween(tweens->emplace_back(
        std::make_shared<Tween::State>(Tween::State{target.Id(), seconds, std::move(begin), std::move(apply), {}})));
}

Tween Move(SceneObject& object, Vec3 position, float seconds) {
    // The stored lambdas refer to the object itself, not to this call's parameter. `Update` and
    // `Complete` check that the target is alive before they run them.
    return To(
        object, [&] { return object.Position(); }, [&](Vec3 value) { object.SetPosition(value); }, position, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return To(
        object, [&] { return object.LocalPosition(); }, [&](Vec3 value) { object.SetLocalPosition(value); }, position,
        seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return To(
        object, [&] { return object.LocalScale(); }, [&](Vec3 value) { object.SetLocalScale(value); }, scale, seconds);
}

void Kill(const Entity& target) {
    for (const auto& tween : *tweens)
        tween->running &= tween->target != target.Id();
}

void Update() {
    // By index, and not past the present end: a completion call may start tweens.
    for (size_t i = 0, count = tweens->size(); i < count; ++i) {
        // Refers to the state, not to its slot in the list, so it still holds when a new tween
        // makes the list reallocate.
        Tween::State& tween = *(*tweens)[i];
        tween.running &= tween.target.IsAlive();
        if (tween.running)
            Guarded(typeid(Tween), [&] { Advance(tween, Time::DeltaTime()); });
    }
    // The test also writes `listed`, which tells `Restart` that a dropped tween has to be added
    // again.
    std::erase_if(*tweens, [](const auto& tween) { return !(tween->listed = tween->running); });
}

}  // namespace Tweens

}  // namespace Engine
