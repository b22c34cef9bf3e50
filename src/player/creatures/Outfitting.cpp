/*
 * Equips humanoids, assembles a pirate from components and leans models to the ground. The three
 * components work independently; GroundLean alone runs every frame, easing the model towards a
 * normal that it measures only after the creature has moved.
 */
#include "player/creatures/Outfitting.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "player/creatures/HumanoidInput.h"
#include "player/creatures/Mobs.h"
#include "player/effects/Effects.h"
#include "player/stats/DieControllers.h"
#include "player/weapons/Attackers.h"
#include "player/weapons/WeaponChangers.h"
#include "shell/Layers.h"

namespace Core {

namespace {

constexpr float MeasuringStep = 0.4f;  ///< metres between two looks at the ground
constexpr float LeanSpeed = 6;
constexpr float SteepestLean = 35;  ///< degrees

}  // namespace

void EnemyWeapon::OnStart() {
    CallAfter(1, [this] {
        const int choice = Random::Range(0, static_cast<int>(_weapons.size()));
        // The list must hold at least one name, since `at` throws on an empty one.
        Object().Require<WeaponChanger>().SetNewWeapon(_weapons.at(static_cast<size_t>(choice)));
    });
}

void PirateGenerator::Generate() const {
    SceneObject& body = Object();
    auto& controller = body.Add<CharacterController>(0.6f, 2.f, Vec3(0, 1.08f, 0));
    controller.slopeLimit = 45;
    controller.stepOffset = 0.3f;
    controller.minMoveDistance = 0.001f;

    auto& agent = body.Add<NavAgent>();
    agent.maxSpeed = 2;
    agent.rotationSpeed = 25;
    agent.acceleration = 8;
    agent.stoppingDistance = 0.05f;
    agent.radius = 0.5f;

    body.Add<CharacterMover>();
    body.Add<CharacterStats>();
    body.Add<CharacterAttacker>();
    body.Add<HumanoidInput>();
    body.Add<WeaponChanger>();
    body.Add<DieController>();
    body.Add<EnemyWeapon>();
    body.Add<MoveStyleManager>();
    // Mob::OnCreate looks up the HumanoidInput on the same object, so that component is added
    // earlier.
    body.Add<IslandMob>();
    body.Add<ImpactEffect>();
}

void GroundLean::OnLateUpdate() {
    // An enabled agent counts as alive. The agent is required only when _onlyWhenDead is set.
    if (_onlyWhenDead && Object().Require<NavAgent>().IsEnabled())
        return;
    if (Distance(Object().Position(), _measuredAt) > MeasuringStep) {
        _measuredAt = Object().Position();
        _normal = SlopeNormal();
    }
    // A frame of 0.02 s closes 0.12 of the gap. Blending shortens the vector, hence the
    // normalising.
    _up = Normalized(Lerp(_up, _normal, Time::DeltaTime() * LeanSpeed));
    _model->SetLocalRotation(FromToRotation(Axis::Up, Object().InverseTransformDirection(_up)));
}

// The ray starts 1 above the origin and ends 1 below it, so ground slightly higher than the feet
// is still found. A slope of 30 degrees gives its own normal; one of 40, or no ground, gives
// straight up.
Vec3 GroundLean::SlopeNormal() const {
    const auto hit = Physics::Raycast({Object().Position() + Axis::Up, Axis::Down}, 2, MaskOf(Layers::Ground));
    return hit && Angle(hit->normal, Axis::Up) < SteepestLean ? hit->normal : Axis::Up;
}

}  // namespace Core
