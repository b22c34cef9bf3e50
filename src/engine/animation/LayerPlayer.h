#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"

namespace Engine {

/// Runs one layer of an animator. The newest state decides what comes next, even while older ones are still fading out
/// beneath it; those raise the events left in their pass, and no more.
class LayerPlayer {
public:
    /// Raises for a clip, state or bone that is named and does not exist.
    LayerPlayer(Animator& animator, const AnimatorLayer& layer, ModelPtr model);

    void Advance(float seconds);
    void Jump(std::string_view state, float normalizedTime);
    /// Lays the layer over `poses`.
    void Pose(std::vector<NodePose>& poses) const;

    bool IsFading() const { return _plays.size() > 1; }
    AnimatorStateInfo Current() const { return InfoOf(*_plays[IsFading() ? _plays.size() - 2 : 0]); }
    AnimatorStateInfo Newest() const { return InfoOf(*_plays.back()); }

private:
    /// Two neighbouring motions, and the share of the second.
    struct Mix {
        size_t first = 0;
        size_t second = 0;
        float share = 0;

        size_t Strongest() const { return share > 0.5f ? second : first; }
    };

    struct Play {
        size_t state = 0;
        Mix mix;
        int pass = 0;
        float progress = 0;         ///< through this pass, 0 to 1
        bool atStart = true;        ///< events at the very start of the pass are still due
        std::optional<int> leftIn;  ///< the pass in which a newer state took over
        float weight = 1;
        float fadeRate = 0;  ///< weight a second
    };

    using PlayPtr = std::shared_ptr<Play>;

    size_t IndexOf(std::string_view state) const;
    Mix MixFor(size_t state) const;
    float PassesASecond(const Play& play) const;
    AnimatorStateInfo InfoOf(const Play& play) const;

    bool TakeTransition(const Play& play, std::optional<float> reached);
    void Enter(size_t state, float fadeSeconds);
    void Run(Play& play, float seconds);
    void RaiseEvents(Play& play, float upTo);
    void DropHidden();
    void CallHooks(const Play& play, std::function<void(Animator&)> AnimatorStateHook::*hook);

    Animator& _animator;
    const AnimatorLayer& _layer;
    ModelPtr _model;
    std::vector<std::vector<const AnimationClip*>> _clips;  ///< by state and motion
    std::vector<bool> _moves;                               ///< by node
    std::vector<PlayPtr> _plays;                            ///< oldest first; shared, as a handler may jump mid-step
};

}  // namespace Engine
