/*
 * Runs the state machine of one layer as a list of plays, oldest first: the last is the newest
 * state, and those before it are being faded over. Advance takes the transitions due at once, then
 * raises each weight and runs each play along its clip, with events and exit times on the way.
 * Pose lays the plays over each other in the same order. DropHidden removes a play, and calls its
 * exit hooks, once a newer one has full weight. From construction on, at least one play has full
 * weight, which back() and DropHidden rely on.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/scene/Guarded.h"

namespace Engine {
namespace {

// Also caps the rate at 1 / 0.01 = 100 passes a second, so a clip of no length neither divides by
// zero nor keeps Run looping.
constexpr float ShortestPass = 0.01f;  ///< seconds

bool Holds(const AnimatorCondition& condition, float value) {
    switch (condition.test) {
    case AnimatorCondition::Test::Greater: return value > condition.value;
    case AnimatorCondition::Test::Less: return value < condition.value;
    case AnimatorCondition::Test::Equal: return value == condition.value;
    case AnimatorCondition::Test::NotEqual: break;
    }
    return value != condition.value;
}

void Blend(NodePose& pose, const NodePose& towards, float share) {
    pose = {Lerp(pose.position, towards.position, share), Slerp(pose.rotation, towards.rotation, share),
            Lerp(pose.scale, towards.scale, share)};
}

}  // namespace

LayerPlayer::LayerPlayer(Animator& animator, const AnimatorLayer& layer, ModelPtr model)
    : _animator(animator), _layer(layer), _model(std::move(model)) {
    const auto complain = [&](std::string_view what, const std::string& name) {
        throw std::invalid_argument(Format("The animator of {0} finds no {1} \"{2}\" in the model {3}",
                                           animator.Object().Name(), what, name, _model->path));
    };
    if (layer.states.empty())
        throw std::invalid_argument("The animator layer " + layer.name + " has no states");
    for (const AnimatorState& state : layer.states) {
        // Runs parallel to the states, and each entry to its state's motions, so the same indices
        // serve both.
        auto& clips = _clips.emplace_back();
        for (const AnimatorMotion& motion : state.motions)
            if (!clips.emplace_back(_model->FindClip(motion.clip)))
                complain("clip", motion.clip);
        // Called for its exception only: a wrong target name shows up at binding, not when the
        // transition is first taken.
        for (const AnimatorTransition& transition : state.transitions)
            IndexOf(transition.to);
    }
    for (const AnimatorTransition& transition : layer.fromAnyState)
        IndexOf(transition.to);

    const int root = _model->FindNode(layer.maskRoot);
    if (!layer.maskRoot.empty() && root < 0)
        complain("bone", layer.maskRoot);
    for (int node = 0; node < std::ssize(_model->nodes); ++node)
        _moves.push_back(layer.maskRoot.empty() || _model->IsUnder(node, root));
    // No fade, so the first play has full weight from the start.
    Enter(0, 0);
}

void LayerPlayer::Advance(float seconds) {
    // With no point reached, this takes transitions without an exit time, and those of a
    // non-looping state that is already past theirs.
    TakeTransition(*_plays.back(), std::nullopt);
    // A transition without a fade hides the old state at once; its exit hooks run before the new
    // state's first update.
    DropHidden();
    // A copy, because transitions, events and hooks can all change _plays. It keeps dropped plays
    // alive until the loop ends, and a state entered meanwhile first runs in the next frame.
    for (const PlayPtr& play : std::vector(_plays)) {
        play->weight = std::min(1.0f, play->weight + play->fadeRate * seconds);
        Run(*play, seconds);
        CallHooks(*play, &AnimatorStateHook::onUpdate);
    }
    DropHidden();
}

void LayerPlayer::Jump(std::string_view state, float normalizedTime) {
    Enter(IndexOf(state), 0);
    _plays.back()->progress = Clamp01(normalizedTime);
    // Only with this flag does RaiseEvents raise events at exactly 0.
    _plays.back()->atStart = normalizedTime <= 0;
    DropHidden();
}

void LayerPlayer::Pose(std::vector<NodePose>& poses) const {
    // Kept apart, so that a state without motions can show the layers below, even over an older
    // play of this layer.
    const std::vector<NodePose> below = poses;
    const auto sample = [&](const Play& play, size_t motion) {
        std::vector<NodePose> sampled = below;
        if (_clips[play.state].empty())
            return sampled;
        // What a clip leaves alone is at rest, not as the layers below have it.
        for (size_t node = 0; node < sampled.size(); ++node)
            sampled[node] = _model->nodes[node].pose;
        const AnimationClip& clip = *_clips[play.state][motion];
        clip.Sample(play.progress * clip.length, sampled);
        return sampled;
    };

    for (const PlayPtr& play : _plays) {
        std::vector<NodePose> own = sample(*play, play->mix.first);
        const std::vector<NodePose> second =
            play->mix.share > 0 ? sample(*play, play->mix.second) : std::vector<NodePose>();
        for (size_t node = 0; node < poses.size(); ++node) {
            if (!_moves[node])
                continue;
            if (!second.empty())
                Blend(own[node], second[node], play->mix.share);
            // The weight grows evenly with time and is eased only here: 0.25 counts as 0.0625 *
            // 2.5, about 0.16.
            if (play->weight < 1)
                Blend(poses[node], own[node], glm::smoothstep(0.0f, 1.0f, play->weight));
            else
                poses[node] = own[node];
        }
    }
}

size_t LayerPlayer::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(_layer.states, state, &AnimatorState::name);
    if (found == _layer.states.end())
        throw std::invalid_argument(Format("The animator layer {0} has no state \"{1}\"", _layer.name, state));
    return static_cast<size_t>(found - _layer.states.begin());
}

LayerPlayer::Mix LayerPlayer::MixFor(size_t index) const {
    const AnimatorState& state = _layer.states[index];
    if (!state.selector || state.motions.size() < 2)
        return {};
    const float value = _animator.GetFloat(*state.selector);
    // Finds the two neighbouring thresholds. With 0, 4 and 8 and a value of 5, second stops at 2
    // and the share between motions 1 and 2 is 0.25. Without blend, the stronger one takes both
    // places.
    size_t second = 1;
    while (second + 1 < state.motions.size() && value > state.motions[second].threshold)
        ++second;
    const Mix mix{second - 1, second,
                  InverseLerp(state.motions[second - 1].threshold, state.motions[second].threshold, value)};
    return state.blend ? mix : Mix{mix.Strongest(), mix.Strongest(), 0};
}

float LayerPlayer::PassesASecond(const Play& play) const {
    const AnimatorState& state = _layer.states[play.state];
    const auto rateOf = [&](size_t motion) {
        return state.motions[motion].speed / std::max(_clips[play.state][motion]->length, ShortestPass);
    };
    // Both motions share one progress, so their rates are mixed, not their lengths: clips of 1 and
    // 0.5 seconds at an even share give 1.5 passes a second.
    const float rate =
        state.motions.empty() ? 1 : Lerp(rateOf(play.mix.first), rateOf(play.mix.second), play.mix.share);
    const float speed = state.speed * (state.speedParameter ? _animator.GetFloat(*state.speedParameter) : 1);
    // A negative speed counts as 0: the state stands still and does not run backwards.
    return std::clamp(rate * speed, 0.0f, 1 / ShortestPass);
}

AnimatorStateInfo LayerPlayer::InfoOf(const Play& play) const {
    const AnimatorState& state = _layer.states[play.state];
    const float rate = PassesASecond(play);
    return {state.name, state.tag, rate > 0 ? 1 / rate : Infinity, static_cast<float>(play.pass) + play.progress};
}

/// `reached` is the point of the pass that has just been arrived at; without one, the frame is beginning.
bool LayerPlayer::TakeTransition(const Play& play, std::optional<float> reached) {
    const AnimatorState& state = _layer.states[play.state];
    const auto isDue = [&](const AnimatorTransition& transition) {
        if (!transition.exitTime)
            return !reached;
        const float exit = std::min(*transition.exitTime, 1.0f);
        // Exact equality works because Run passes on the very exit time that it stopped at. At the
        // beginning of a frame nothing is reached, so a looping state does not leave this way.
        return state.loop ? reached == exit : play.progress >= exit;
    };
    const auto holds = [this](const AnimatorCondition& condition) {
        return Holds(condition, _animator.GetFloat(condition.parameter));
    };

    for (const auto* list : {&_layer.fromAnyState, &state.transitions})
        for (const AnimatorTransition& transition : *list) {
            // Without the name check, a condition that stays true would enter the same state again
            // every frame.
            if ((list == &_layer.fromAnyState && transition.to == state.name) || !isDue(transition) ||
                !std::ranges::all_of(transition.when, holds))
                continue;
            // Triggers are used up only once all conditions hold; a transition that fails leaves
            // them set for others.
            for (const AnimatorCondition& condition : transition.when)
                _animator.UseTrigger(condition.parameter);
            Enter(IndexOf(transition.to), transition.duration);
            return true;
        }
    return false;
}

void LayerPlayer::Enter(size_t state, float fadeSeconds) {
    // From here on the old state takes no more transitions, and its events end with the present
    // pass.
    if (!_plays.empty())
        _plays.back()->leftIn = _plays.back()->pass;
    // A fade of 0.12 seconds gives a rate of 8.33, so a frame of 0.03 seconds adds a quarter.
    const Play play{.state = state,
                    .mix = MixFor(state),
                    .weight = fadeSeconds > 0 ? 0.0f : 1.0f,
                    .fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0};
    // Held by pointer, so that the references to older plays in TakeTransition and Run survive the
    // growth of the list.
    _plays.push_back(std::make_shared<Play>(play));
}

/// Moves from stop to stop (exit times and the end of the pass), so that a long frame misses nothing and a transition
/// sees what the events before it did.
void LayerPlayer::Run(Play& play, float seconds) {
    const AnimatorState& state = _layer.states[play.state];
    if (state.blend || (play.atStart && !play.leftIn))
        play.mix = MixFor(play.state);

    // Counts in passes, not seconds. From progress 0.9 with 0.3 left and an exit time of 0.95, a
    // looping state stops at 0.95, then at 1, and ends at 0.2 of the next pass.
    for (float left = seconds * PassesASecond(play); left > 0 && (state.loop || play.progress < 1);) {
        float stop = 1;
        // An empty exitTime compares as less than any number and so makes no stop.
        for (const AnimatorTransition& transition : state.transitions)
            if (transition.exitTime > play.progress)
                stop = std::min(stop, *transition.exitTime);
        const bool arrives = play.progress + left >= stop;
        // Takes the stop itself, not the sum, whose rounding could miss the comparison in
        // TakeTransition.
        const float target = arrives ? stop : play.progress + left;
        left = arrives ? left - (stop - play.progress) : 0;
        RaiseEvents(play, target);

        // Asked after the events, since a handler may have called Play and so left this state.
        // Once left, it still runs on while it fades.
        if (arrives && !play.leftIn)
            TakeTransition(play, stop);
        if (play.progress >= 1 && state.loop) {
            // A single action that is being left holds its last pose instead of starting over.
            if (play.leftIn && !state.blend)
                return;
            ++play.pass;
            play.progress = 0;
            play.atStart = true;
            play.mix = MixFor(play.state);
        }
    }
}

void LayerPlayer::RaiseEvents(Play& play, float upTo) {
    // Moved before any handler runs, so one that asks for the current state sees the point arrived
    // at.
    const float from = std::exchange(play.progress, upTo);
    const bool atStart = std::exchange(play.atStart, false);
    if (_clips[play.state].empty() || (play.leftIn && play.leftIn != play.pass))
        return;
    // Of two mixed motions only the stronger raises events, or both clips' events would sound
    // together.
    const AnimationClip& clip = *_clips[play.state][play.mix.Strongest()];
    for (const AnimationClip::Event& event : clip.events) {
        const float at = clip.length > 0 ? event.time / clip.length : 0;
        // The start of the stretch is left out and its end included, so an event right on a stop
        // is raised once: at 0.5 it belongs to 0.2 to 0.5, not to what follows.
        if ((at > from || atStart) && at <= upTo)
            _animator.Raise(event.name);
    }
}

void LayerPlayer::DropHidden() {
    const auto isFull = [](const PlayPtr& play) { return play->weight >= 1; };
    // base() points one past the play found, hence the step back.
    const auto newestFull = std::find_if(_plays.rbegin(), _plays.rend(), isFull).base() - 1;
    const std::vector<PlayPtr> hidden(_plays.begin(), newestFull);
    // Taken off the list before the exit hooks run, as a hook may call Play, which changes the
    // list and comes back here.
    _plays.erase(_plays.begin(), newestFull);
    for (const PlayPtr& play : hidden)
        CallHooks(*play, &AnimatorStateHook::onExit);
}

void LayerPlayer::CallHooks(const Play& play, std::function<void(Animator&)> AnimatorStateHook::*hook) {
    for (const AnimatorStateHook& hooks : _layer.states[play.state].hooks)
        if (hooks.*hook)
            Guarded(typeid(AnimatorStateHook), [&] { (hooks.*hook)(_animator); });
}

}  // namespace Engine
