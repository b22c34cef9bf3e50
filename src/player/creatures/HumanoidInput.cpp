/*
 * Runs a fighter that idles, strolls and attacks, a tutorial opponent that walks up and strikes,
 * and a trader who watches the player. The first two build their state machines in SetUp once
 * there is a navigation graph, and their OnUpdate does nothing before that. The states hand
 * velocity and gaze to the character mover and a yes or no to the attacker. Damage takes another
 * path: an event in the animation clip calls MobAttackEvent, which hits through StrikePlayer.
 */
#include "player/creatures/HumanoidInput.h"

#include "engine/audio/Audio.h"
#include "player/stats/AbstractMob.h"
#include "player/stats/Damageable.h"
#include "player/weapons/Attackers.h"

namespace Core {

namespace {

using States = HumanoidInput::States;
using TutorStates = HumanoidTutorInput::States;

constexpr float FaceHeight = 1.5f;
constexpr float TutorSpeed = 2.5f;

Vec3 FaceOf(const SceneObject& player) {
    return player.Position() + player.Up() * FaceHeight;
}

class HumanoidState : public FSMState<HumanoidInput, States> {
protected:
    /// Hands the mover a velocity along the humanoid's own axes, and a gaze that has moved on from `from` to `goal`.
    Vec3 Steer(Vec3 localVelocity, Vec3 from, Vec3 goal) const {
        // The gaze covers a share of the remaining way each frame: a rotation speed of 5 and a
        // frame of 0.02 seconds give a tenth, so it eases in rather than jumps.
        const Vec3 look = Lerp(from, goal, Time::DeltaTime() * _entity->GetAgent().rotationSpeed);
        _entity->GetCharacterMover().SetMoveInputs({localVelocity.x, localVelocity.z}, look, true);
        return look;
    }

    Vec3 Gaze() const { return _entity->GetCharacterMover().GetTargetPos(); }

    void LookOut(const Senses& senses) const {
        if (_entity->Notices(senses) || _entity->IsAgressive())
            _entity->ChangeState(States::Attack);
    }

    void Begin(MoveStyle style) const {
        _entity->GetMoveStyleManager()._moveStyle = style;
        // Attack may have halted the agent, so each state that begins here lets it move again.
        _entity->GetAgent().canMove = true;
    }
};

class IdleState : public HumanoidState {
public:
    States StateID() const override { return States::Idle; }

    void Enter() override {
        Begin(_entity->_idleState._moveStyle);
        _since = Time::Now();
    }

    void Execute() override {
        const HumanoidInput::IdleSettings& settings = _entity->_idleState;
        const SceneObject& body = _entity->Object();
        // The goal lies 10 ahead of the body, shifted by the offset, so an idle humanoid's gaze
        // drifts back to straight ahead.
        Steer(body.InverseTransformDirection(_entity->GetAgent().DesiredVelocity()), Gaze(),
              body.Position() + body.Forward() * 10.f + settings._lookAtOffset);
        if (Time::Now() - _since > settings._waitingTime)
            _entity->ChangeState(States::Walk);
        // Comes after the timed change, so that an attack has the last word when both fall in the
        // same frame.
        LookOut(settings._senses);
    }

private:
    double _since = 0;
};

class WaitState : public HumanoidState {
public:
    States StateID() const override { return States::Walk; }

    void Enter() override {
        _stuck.Reset();
        const std::optional<Vec3> point = _entity->GetRandomNavPoint(_entity->_waitState._walkRadius);
        // The draw fell below the water: back to Idle, with no destination set and the move style
        // left alone.
        if (!point) {
            _entity->ChangeState(States::Idle);
            return;
        }
        _point = *point;
        _entity->SetDestination(_point);
        Begin(_entity->_waitState._moveStyle);
    }

    void Execute() override {
        const HumanoidInput::WalkSettings& settings = _entity->_waitState;
        // Being stuck is judged by the velocity that the agent wants, while the mover below is
        // given the humanoid's local speed.
        _stuck.Update(_entity->GetAgent().DesiredVelocity());
        Steer(_entity->GetLocalSpeed(), Gaze(), _point + settings._lookAtOffset);
        if (_entity->DistanceTo(_point) < settings._stoppingDistance || _stuck.Exceeds(settings._maxWaitingTime))
            _entity->ChangeState(States::Idle);
        LookOut(settings._senses);
    }

    void Exit() override { _entity->ClearDestination(); }

private:
    Vec3 _point;
    StuckTimer _stuck;
};

class AttackState : public HumanoidState {
public:
    States StateID() const override { return States::Attack; }

    void Enter() override {
        // Aggression exempts the humanoid from the distance check in OnUpdate and selects the
        // running pace. None of these states takes it back, so Idle or Walk would return to Attack
        // at once.
        _entity->SetAgression(true);
        _damageable = CreatureInput::Damageable();
        _entity->SetDestination(Ref(CreatureInput::GetTargetTransform())->Position());
        Begin(_entity->_attackState._moveStyle);
        // Starting from the mover's present gaze avoids a jump; from here on the state carries the
        // gaze forward itself.
        _look = Gaze();
    }

    void Execute() override {
        const HumanoidInput::AttackSettings& settings = _entity->_attackState;
        const SceneObject& player = *Ref(CreatureInput::GetTargetTransform());
        const float distance = _entity->DistanceTo(player.Position());
        _entity->SetDestination(player.Position());
        _entity->GetAgent().canMove = distance > settings._stoppingDistance;
        _look = Steer(_entity->GetLocalSpeed(), _look, FaceOf(player));
        // Sent every frame, also when false, so the attack input drops as soon as the player is
        // out of range or cannot be damaged.
        _entity->GetCharacterAttacker().SetAttackInputs(distance < settings._attackDistance && _damageable &&
                                                        _damageable->CanBeDamaged());
    }

    void Exit() override {
        // The animator keeps its flags across states, so one left set would outlast the attack.
        _entity->GetAnimator().SetBool(AnimatorHashes::isAttack, false);
        _entity->ClearDestination();
    }

private:
    Ref<IDamageable> _damageable;
    Vec3 _look;
};

/// The die controller does the rest.
class DeadState : public HumanoidState {
public:
    States StateID() const override { return States::Dead; }
};

class MoveToPlayer : public FSMState<HumanoidTutorInput, TutorStates> {
public:
    TutorStates StateID() const override { return TutorStates::MoveToPlayer; }

    void Enter() override { _entity->GetMoveStyleManager()._moveStyle = MoveStyle::Run; }

    void Execute() override {
        SceneObject& player = _entity->GetPlayerTrans();
        // The follower gets the player himself as its target, so no marker has to be moved each
        // frame.
        _entity->GetFollower().target = player;
        const Vec3 velocity = _entity->Object().InverseTransformDirection(_entity->GetAgent().DesiredVelocity());
        // The gap also scales the speed below. At a distance of 3.5 it is 2 and clamps to full
        // speed, at 2 it is 0.5 and halves it, and at 1.4 it is negative, which stops the movement
        // and starts the attack.
        const float gap = Distance(_entity->Object().Position(), player.Position()) - _attackDistance;
        if (gap < 0)
            _entity->ChangeState(TutorStates::AttackPlayer);
        _entity->GetCharacterMover().SetMoveInputs(Vec2(velocity.x, velocity.z) * Clamp01(gap), FaceOf(player), true);
    }

    void Exit() override { _entity->GetAgent().canMove = false; }

private:
    static constexpr float _attackDistance = 1.5f;
};

// Stands and strikes, turning to face the player. It has no way back to MoveToPlayer, so it does
// not take up the chase again when he walks off.
class AttackPlayer : public FSMState<HumanoidTutorInput, TutorStates> {
public:
    TutorStates StateID() const override { return TutorStates::AttackPlayer; }

    void Execute() override {
        _entity->GetCharacterMover().SetMoveInputs({}, FaceOf(_entity->GetPlayerTrans()), true);
        _entity->GetCharacterAttacker().SetAttackInputs(true);
    }
};

}  // namespace

// Returns false, without a sound, when there is nothing to take the damage. It checks no distance;
// that is left to the callers' states.
bool StrikePlayer(SceneObject& attacker, float damage) {
    IDamageable* player = CreatureInput::Damageable();
    if (!player)
        return false;
    player->Damage(damage, &attacker);
    Audio::PlayAt("Hit_Universal", attacker);
    return true;
}

void HumanoidInput::OnEnable() {
    CreatureInput::OnEnable();
    _charMover = Object().Get<CharacterMover>();
    AutoHarvestObject::Inputs->emplace_back(this);
    HumanoidEnemyList->emplace_back(this);
}

void HumanoidInput::OnDisable() {
    CreatureInput::OnDisable();
    std::erase(*AutoHarvestObject::Inputs, this);
    std::erase(*HumanoidEnemyList, this);
}

Routine HumanoidInput::SetUp() {
    while (!IsTutorialCompleted())
        co_await Seconds{1};
    // Keeps the heading but removes any tilt.
    Object().SetEulerAngles({0, Object().EulerAngles().y, 0});
    while (!Navigation::HasGraph())
        co_await NextFrame{};
    // Taken just before the machine appears, so the first measured step does not include the
    // distance from some earlier position.
    _oldPos = Object().Position();
    FSM.emplace(*this).RegisterStates<IdleState, WaitState, AttackState, DeadState>();
    ChangeState(States::Idle);
}

void HumanoidInput::OnUpdate() {
    if (!FSM)
        return;
    // `std::exchange` stores the new position and yields the old one. It stands before the early
    // returns so that each step covers one frame: 0.1 moved in 0.02 seconds is a speed of 5.
    const Vec3 moved = Object().Position() - std::exchange(_oldPos, Object().Position());
    // A frame of zero length would divide by zero; the last speed is kept instead.
    if (Time::DeltaTime() > 0)
        _localSpeed = Object().InverseTransformDirection(moved) / Time::DeltaTime();
    const SceneObject* player = GetTargetTransform();
    if (!player)
        return;
    const bool isActive = _isAgressive || DistanceTo(player->Position()) < _activateDistance;
    GetAnimator().SetEnabled(isActive);
    // Far from a calm humanoid the animator, the agent's speed and the machine all rest; the
    // player's approach or aggression wakes them.
    if (!isActive) {
        GetAgent().maxSpeed = 0;
        return;
    }
    KeepPace(_isAgressive);
    FSM->Update();
}

void HumanoidInput::ChangeState(States state) {
    if (FSM)
        FSM->ChangeState(state);
}

void HumanoidInput::MobAttackEvent() {
    // Clip events can arrive outside an attack; without an enabled agent and a target to follow,
    // the blow is dropped.
    if (!GetAgent().IsEnabled() || !GetFollower().target)
        return;
    const auto* mob = Object().Get<AbstractMob>();
    if (!StrikePlayer(Object(), mob ? mob->DamageOfMob : DefaultBlowDamage))
        return;
    if (mob)
        Log::Info(mob->IsIslandMob() ? "Mob attack" : "AggroMob attack");
    ImpactSound(SoundType::Hited);
}

void HumanoidInput::OnClipEvent(std::string_view name) {
    if (name == "MobAttackEvent")
        MobAttackEvent();
}

void HumanoidInput::ImpactSound(SoundType soundType) const {
    if (auto* sounds = Object().Get<IImpactSound>())
        sounds->PlaySingle(soundType);
}

CharacterAttacker& HumanoidInput::GetCharacterAttacker() const {
    return Object().Require<CharacterAttacker>();
}

Routine HumanoidTutorInput::SetUp() {
    // Waits at least one frame even when the graph is already there.
    do
        co_await NextFrame{};
    while (!Navigation::HasGraph());
    FSM.emplace(*this).RegisterStates<MoveToPlayer, AttackPlayer>();
    ChangeState(States::MoveToPlayer);
    // Set once, because this class does not call KeepPace: the animation and the agent share one
    // fixed speed.
    Object().Require<Animator>().SetFloat(AnimatorHashes::MoveSpeed, TutorSpeed);
    GetAgent().maxSpeed = TutorSpeed;
}

void HumanoidTutorInput::OnUpdate() {
    if (!IsActive || !FSM || !CreatureInput::GetTargetTransform())
        return;
    // Puts the body back on the graph before the state measures its distance to the player.
    Object().SetPosition(Navigation::Nearest(Object().Position()));
    FSM->Update();
}

void HumanoidTutorInput::ChangeState(States state) {
    if (FSM)
        FSM->ChangeState(state);
}

void HumanoidTutorInput::MobAttackEvent() {
    if (GetAgent().IsEnabled() && StrikePlayer(Object(), DefaultBlowDamage))
        Log::Info("TutorMob attack");
}

void HumanoidTutorInput::OnClipEvent(std::string_view name) {
    if (name == "MobAttackEvent")
        MobAttackEvent();
}

CharacterAttacker& HumanoidTutorInput::GetCharacterAttacker() const {
    return Object().Require<CharacterAttacker>();
}

void TraderAI::OnAnimatorIK() {
    const SceneObject* player = CreatureInput::GetTargetTransform();
    if (!player)
        return;
    auto& animator = Object().Require<Animator>();
    const bool isNear = Distance(Object().Position(), player->Position()) < _lookAtDistance;
    // Fades the gaze in and out: with a share of 0.1 a frame, the weight rises from 0 to 0.1 and
    // then 0.19.
    _lookAtWeight = Lerp(_lookAtWeight, isNear ? 1.f : 0.f, Time::DeltaTime() * _lookAtSense);
    // True only in the frame in which the player crosses the distance, so the wave is triggered
    // once for each approach and not every frame.
    if (isNear != std::exchange(_isPlayerNear, isNear)) {
        if (isNear)
            animator.SetTrigger("Wave");
        animator.SetBool("HipHop", !isNear);
    }
    animator.SetLookAtWeight(_lookAtWeight, 0.25f, 0.5f, 0.75f, 1);
    // Aims above the player's position, and goes on doing so after he leaves, while the weight
    // fades.
    animator.SetLookAtPosition(player->Position() + Axis::Up * 0.7f);
}

}  // namespace Core
