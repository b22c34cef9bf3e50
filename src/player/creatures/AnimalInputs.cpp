/*
 * Drives two kinds of animal with state machines built from shared templates: Wait, Walk and Dead
 * serve both, while SafetyInput answers an alarm with Flee and UnSafetyInput with Attack. Each
 * OnUpdate builds its machine on the first frame that it is allowed to run, sets the pace from the
 * alarm flag and then runs the current state. That flag ties the parts together: Listen and
 * SetDamage raise it from outside, Wait and Walk react to it, and Flee and Attack raise it on
 * entry.
 */
#include "player/creatures/AnimalInputs.h"

#include "player/movement/AnimatorUtilities.h"
#include "player/stats/Damageable.h"

namespace Core {

namespace {

// The most that "Vert" shows.
constexpr float Walking = 0.5f;
constexpr float Running = 1;

template <typename Animal, typename Animal::States Id>
class AnimalState : public FSMState<Animal, typename Animal::States> {
public:
    typename Animal::States StateID() const override { return Id; }

protected:
    // `this->` is required because the base depends on template parameters, so a bare `_entity`
    // would not be found.
    Animal& Self() const { return *this->_entity; }
};

/// `Alarm` is the state that the animal answers the player with.
template <typename Animal, typename Animal::States Alarm>
class AnimalWait : public AnimalState<Animal, Animal::States::Wait> {
public:
    void Enter() override {
        _since = Time::Now();
        this->Self().GetAgent().canMove = false;
        this->Self().SetAlarmed(false);
    }

    void Execute() override {
        Animal& animal = this->Self();
        const AnimalInput::WaitSettings& settings = animal._waitState;
        // The damping lets the legs come to rest gradually: a `_stopSpeed` of 7 gives a damping
        // time of about 0.14 seconds.
        animal.GetAnimator().SetFloat(AnimatorHashes::Vert, 0, 1 / settings._stopSpeed, Time::DeltaTime());
        // The alarm is tested before the clock, so an animal that notices the player as its wait
        // runs out does not stroll off first.
        if (animal.IsAlarmed() || animal.Notices(settings._senses))
            animal.ChangeState(Alarm);
        else if (Time::Now() - _since > settings._waitingTime)
            animal.ChangeState(Animal::States::Walk);
    }

    void Exit() override { this->Self().GetAgent().canMove = true; }

private:
    double _since = 0;
};

/// `Progress` is the velocity by which the animal judges whether it is getting anywhere.
template <typename Animal, typename Animal::States Alarm, Vec3 (NavAgent::*Progress)() const>
class AnimalWalk : public AnimalState<Animal, Animal::States::Walk> {
public:
    void Enter() override {
        Animal& animal = this->Self();
        const std::optional<Vec3> point = animal.GetRandomNavPoint(animal._walkState._walkRadius);
        // The draw fell below the water. The animal waits out another full pause before it draws
        // again, and the return keeps the unset point from becoming a destination.
        if (!point) {
            animal.ChangeState(Animal::States::Wait);
            return;
        }
        _point = *point;
        animal.SetDestination(_point);
        animal.SetAlarmed(false);
        _stuck.Reset();
    }

    void Execute() override {
        Animal& animal = this->Self();
        const AnimalInput::WalkSettings& settings = animal._walkState;
        // The getter is fixed at compile time: SafetyInput is judged by its actual velocity,
        // UnSafetyInput by the one its agent wants.
        const Vec3 velocity = (animal.GetAgent().*Progress)();
        _stuck.Update(velocity, settings._jammingMagnitude);
        animal.ShowMotion(velocity, Walking);
        if (animal.IsAlarmed() || animal.Notices(settings._senses))
            animal.ChangeState(Alarm);
        else if (animal.DistanceTo(_point) < settings._stoppingDistance || _stuck.Exceeds(settings._maxWaitingTime))
            animal.ChangeState(Animal::States::Wait);
    }

    // Removes the marker, so that the follower does not go on leading to the old stroll point.
    void Exit() override { this->Self().ClearDestination(); }

private:
    Vec3 _point;
    StuckTimer _stuck;
};

template <typename Animal>
class AnimalDead : public AnimalState<Animal, Animal::States::Dead> {
public:
    // Nothing in this state leads out of it. Clearing the alarm also makes the animal report
    // itself as not aggressive and brings KeepPace back to the walking speed.
    void Enter() override {
        Animal& animal = this->Self();
        animal._deadState._collider->SetEnabled(false);
        animal.GetAnimator().SetTrigger(animal._deadState._deadTriggerName);
        animal.SetAlarmed(false);
    }
};

using AnimalSafetyWait = AnimalWait<SafetyInput, SafetyInput::States::Flee>;
using AnimalSafetyWalk = AnimalWalk<SafetyInput, SafetyInput::States::Flee, &NavAgent::Velocity>;
using AnimalSafetyDead = AnimalDead<SafetyInput>;
using AnimalUnsafetyWait = AnimalWait<UnSafetyInput, UnSafetyInput::States::Attack>;
using AnimalUnsafetyWalk = AnimalWalk<UnSafetyInput, UnSafetyInput::States::Attack, &NavAgent::DesiredVelocity>;
using AnimalUnsafetyDead = AnimalDead<UnSafetyInput>;

class AnimalSafetyFlee : public AnimalState<SafetyInput, SafetyInput::States::Flee> {
public:
    void Enter() override {
        _stuck.Reset();
        // Without a dry point the animal takes its own position as the goal. The distance is then
        // about 0, below the stopping distance of 1, and the first Execute ends the flight in
        // Wait.
        _point = Self().GetRandomNavPoint(Self()._fleeState._runRadius).value_or(Self().Object().Position());
        Self().SetDestination(_point);
        Self().SetFleed(true);
    }

    void Execute() override {
        const SafetyInput::FleeSettings& settings = Self()._fleeState;
        const Vec3 velocity = Self().GetAgent().DesiredVelocity();
        _stuck.Update(velocity);
        Self().ShowMotion(velocity, Running);
        if (Self().DistanceTo(_point) < settings._stoppingDistance || _stuck.Exceeds(settings._maxWaitingTime))
            Self().ChangeState(SafetyInput::States::Wait);
    }

    void Exit() override { Self().ClearDestination(); }

private:
    Vec3 _point;
    StuckTimer _stuck;
};

// Chases and bites without ever choosing a successor, so it lasts until ChangeState or
// SetDeadState is called from elsewhere. OnUpdate skips the machine while there is no player,
// which is why Execute can read his position unchecked.
class AnimalUnsafetyAttack : public AnimalState<UnSafetyInput, UnSafetyInput::States::Attack> {
public:
    void Enter() override {
        Self().SetAgressive(true);
        Self().SetDestination(Ref(CreatureInput::GetTargetTransform())->Position());
    }

    void Execute() override {
        const Vec3 prey = Ref(CreatureInput::GetTargetTransform())->Position();
        const float distance = Self().DistanceTo(prey);
        const IDamageable* damageable = CreatureInput::Damageable();
        NavAgent& agent = Self().GetAgent();
        Self().ShowMotion(agent.DesiredVelocity(), Running);
        Self().SetDestination(prey);
        // The two distances overlap on purpose of the defaults 3 and 4: at 5 it only runs, at 3.5
        // it runs and bites, and at 3 it stands, bites and turns on the spot.
        agent.canMove = distance > Self()._attackState._stoppingDistance;
        Self().GetAnimator().SetBool(AnimatorHashes::isAttack, distance <= Self()._attackState._attackDistance &&
                                                                   damageable && damageable->CanBeDamaged());
        if (!agent.canMove)
            TurnTowards(prey, Time::DeltaTime() * agent.rotationSpeed);
    }

    void Exit() override { Self().ClearDestination(); }

private:
    void TurnTowards(Vec3 point, float share) const {
        SceneObject& body = Self().Object();
        Vec3 angles = body.EulerAngles();
        // Only the yaw changes, and `Flat` keeps a height difference out of it. The share is of
        // the angle still left: a rotation speed of 5 in a frame of 0.02 seconds closes a tenth of
        // it, so the turn slows towards the end.
        angles.y = LerpAngle(angles.y, ToEuler(LookRotation(Flat(point - body.Position()))).y, share);
        body.SetEulerAngles(angles);
    }
};

}  // namespace

void AnimalInput::SetDamage() {
    GetAnimator().SetTrigger("IsHit");
    // Only raises the flag; the change of state follows when Wait or Walk next executes.
    _isAlarmed = true;
}

void AnimalInput::ShowMotion(Vec3 velocity, float limit) const {
    // Local z is forward. With a limit of 0.5, a forward speed of 3 shows as 0.5 and a backward
    // speed of 0.2 as -0.2.
    GetAnimator().SetFloat(AnimatorHashes::Vert,
                           std::clamp(Object().InverseTransformDirection(velocity).z, -limit, limit));
}

bool SafetyInput::FindEnemy(float minCathRadius, float maxCatchRadius, float FOVAngle) const {
    // Blocks only noticing: a hit still raises the alarm directly.
    return !_fearless && AnimalInput::FindEnemy(minCathRadius, maxCatchRadius, FOVAngle);
}

void SafetyInput::ChangeState(States state) {
    if (FSM)
        FSM->ChangeState(state);
}

void SafetyInput::OnUpdate() {
    if (!IsTutorialCompleted())
        return;
    if (!FSM) {
        FSM.emplace(*this).RegisterStates<AnimalSafetyWait, AnimalSafetyWalk, AnimalSafetyFlee, AnimalSafetyDead>();
        ChangeState(States::Wait);
    }
    // Runs before the state, so a change of alarm made by the state shows in the pace one frame
    // later.
    KeepPace(GetFleed());
    FSM->Update();
}

void UnSafetyInput::OnEnable() {
    AnimalInput::OnEnable();
    // Paired with the erasures in OnDisable; a missing one would leave a disabled animal in the
    // lists.
    AutoHarvestObject::Inputs->emplace_back(this);
    UnSafetyEnemyList->emplace_back(this);
}

void UnSafetyInput::OnDisable() {
    AnimalInput::OnDisable();
    std::erase(*AutoHarvestObject::Inputs, this);
    std::erase(*UnSafetyEnemyList, this);
}

void UnSafetyInput::SendEvent() {
    if (IDamageable* prey = Damageable())
        prey->Damage(_damage, &Object());
}

void UnSafetyInput::OnClipEvent(std::string_view name) {
    // The attack plays on for a moment under the death.
    if (name == "SendEvent" && IsEnabled())
        SendEvent();
}

void UnSafetyInput::ChangeState(States state) {
    if (FSM)
        FSM->ChangeState(state);
}

void UnSafetyInput::OnUpdate() {
    if (!IsTutorialCompleted() || !GetTargetTransform())
        return;
    if (!FSM) {
        FSM.emplace(*this)
            .RegisterStates<AnimalUnsafetyWait, AnimalUnsafetyWalk, AnimalUnsafetyAttack, AnimalUnsafetyDead>();
        // Starts with a stroll, where SafetyInput starts by standing.
        ChangeState(States::Walk);
    }
    KeepPace(IsAgressive());
    FSM->Update();
}

}  // namespace Core
