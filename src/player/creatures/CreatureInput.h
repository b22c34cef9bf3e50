#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "player/sound/Noise.h"

namespace Core {

class IDamageable;

/// How a calm creature notices the player: always within the inner radius, and within the outer when he is in view.
struct Senses {
    float _minCatchRadius = 3;
    float _maxCatchRadius = 10;
    float _FOVAngle = 60;
};

/// What the behaviours of animals and pirates share: a path agent that follows a marker object, two speeds, and the
/// player to look out for. Each runs a state machine, and stands still until the tutorial is over.
class CreatureInput : public AbstractNoizable {
public:
    /// The player; none while there is none in the scene.
    static SceneObject* GetTargetTransform();
    /// What takes the player's damage, or none.
    static IDamageable* Damageable();

    void SetSpeeds(float walkSpeed, float runSpeed);
    virtual bool FindEnemy(float minCathRadius, float maxCatchRadius, float FOVAngle) const;
    bool Notices(const Senses& senses) const;
    float DistanceTo(Vec3 point) const { return Distance(Object().Position(), point); }
    /// A walkable point within the radius; none when the draw fell below the water.
    std::optional<Vec3> GetRandomNavPoint(float radius) const;

    /// Moves the marker that the agent follows, and makes it first when there is none.
    void SetDestination(Vec3 point);
    void ClearDestination();

    Animator& GetAnimator() const { return *_anim; }
    NavAgent& GetAgent() const { return *_agent; }
    DestinationFollower& GetFollower() const { return *_follower; }

    float _walkKoef = 1;  ///< the animation's speed for each metre a second
    float _runKoef = 1;
    float _waterHeight = -Infinity;

protected:
    static bool IsTutorialCompleted();

    void OnCreate() override;
    void OnDestroy() override { ClearDestination(); }
    /// Sets the agent's and the animation's speed, and puts the creature on the graph.
    void KeepPace(bool running) const;

private:
    static inline Global<Ref<SceneObject>> _targetTrans;

    Ref<Animator> _anim;
    Ref<NavAgent> _agent;
    Ref<DestinationFollower> _follower;
    Ref<SceneObject> _destination;
    float _walkSpeed = 0;
    float _runSpeed = 0;
};

/// Counts how long a creature has been too slow to be getting anywhere.
class StuckTimer {
public:
    void Reset() { _seconds = 0; }
    void Update(Vec3 velocity, float slowest = 1);
    bool Exceeds(float seconds) const { return _seconds > seconds; }

private:
    float _seconds = 0;
};

}  // namespace Core
