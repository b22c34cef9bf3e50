/*
 * Carries out the strikes, shots and extractions of held tools, and the flight of bolts. On
 * enabling, a tool binds to its holder's animator, head and attacker; from then on the attacker's
 * signals call `Attack` and `Use`, and disabling undoes the binding. Casts start at the head. Hits
 * go to the victim first and then out through `OnAttack`, where the player's tool has hooked the
 * call that reports the attack to the equipment rules. Bolts stand apart from this and move
 * themselves frame by frame.
 */
#include "player/weapons/Weapons.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/render/ParticleSystem.h"
#include "player/PlayerHooks.h"
#include "player/effects/Effects.h"
#include "player/interactions/ChopInteraction.h"
#include "player/movement/FirstPersonControl.h"
#include "player/sound/ObjectSounds.h"
#include "player/stats/AbstractMob.h"
#include "player/stats/Damageable.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/EquipmentModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/utilities/Utils.h"

namespace Core {

namespace {

// Both reactions are optional, so a target may have an effect, a sound, both or neither.
void ShowImpact(const SceneObject& target, Vec3 point, Vec3 direction, SoundType sound) {
    if (auto* effect = target.Get<IImpactEffect>())
        effect->Impact(point, direction);
    if (auto* sounds = target.Get<IImpactSound>())
        sounds->PlaySingle(sound);
}

}  // namespace

void AbstractTool::OnCreate() {
    // The worn weapon's figures are read once, at creation, so a tool keeps them for its whole
    // life. For an island creature only the damage is overridden; gain and range stay at -1.
    if (IsPlayer) {
        const ToolsGameItem& worn = *GetModule<EquipmentModule>().GetWeaponInfo();
        OverridedDamage = worn.Damage;
        OverridedGain = worn.CritMultiplier;
        OverridedRange = worn.Range;
    } else if (const auto* mob = Object().GetInParents<AbstractMob>(); mob && mob->IsIslandMob()) {
        OverridedDamage = mob->DamageOfMob;
    }
}

void AbstractTool::OnEnable() {
    if (IsPlayer)
        BindToPlayer();
    else
        BindToCreature();
    // Binding leaves `_attacker` null when a needed part of the holder is absent. The tool then
    // hears no attack or use signals, and the ID setters, which dereference the attacker, are not
    // reached.
    if (!_attacker)
        return;
    _attacker->OnUse.Add(*this, [this] { Use(); });
    _attacker->OnAttack.Add(*this, [this] { Attack(); });
    SetNewAttackID();
    SetNewUseID();
}

void AbstractTool::BindToPlayer() {
    const SceneObject& player = Object().Root();
    const auto* control = player.Get<FirstPersonControl>();
    _anim = player.Get<Animator>();
    if (!_anim || !control)
        return;
    _headTrans = control->CameraParent();
    _attacker = player.Get<FPCharacterAttacker>();
    // Hooked to the tool's own signal, so a hit is reported to the rules without the attack code
    // knowing whether a player holds it.
    OnAttack.Add(*this, [](SceneObject&, float) { CallAttackToSl(); });
    OnUse.Add(*this, CallInteractToSl);
}

void AbstractTool::BindToCreature() {
    _anim = Object().GetInParents<Animator>();
    _headTrans = _anim ? _anim->GetBoneTransform(Bone::Head) : nullptr;
    _charMover = Object().GetInParents<CharacterMover>();
    // A creature needs both a head bone and a mover. The tool's pose in the hand is applied only
    // after this check.
    if (!_headTrans || !_charMover)
        return;
    _attacker = Object().GetInParents<CharacterAttacker>();
    Object().SetLocalPosition(_toolPos);
    Object().SetLocalEulerAngles(_toolRot);
}

void AbstractTool::OnDisable() {
    // The member is emptied first and the local reference used for the clean-up, so a tool that
    // never bound skips this block.
    if (const Ref<Attacker> attacker = std::exchange(_attacker, nullptr)) {
        if (IsPlayer)
            attacker->SetAttackID(-1);
        attacker->OnUse.Remove(*this);
        attacker->OnAttack.Remove(*this);
    }
    OnAttack.Remove(*this);
    OnUse.Remove(*this);
    _anim = nullptr;
    _headTrans = nullptr;
    _charMover = nullptr;
}

void AbstractTool::SetNewAttackID() const {
    // The upper bound of `Range` is excluded, hence the + 1: limits of 1 and 3 draw 1, 2 or 3.
    _attacker->SetAttackID(Random::Range(_attackID_min, _attackID_max + 1));
}

void AbstractTool::SetNewUseID() const {
    if (IsPlayer)
        _attacker->SetUseID(_useID);
}

void AbstractTool::CallAttackToSl() {
    GetModule<EquipmentModule>().ProccedAttack();
}

void AbstractTool::CallInteractToSl(const SceneObject& target) {
    GetModule<EquipmentModule>().ProceedInteract(GetDurabilityCost(target));
}

// Something that can be extracted names its own cost; anything else costs 1.
int AbstractTool::GetDurabilityCost(const SceneObject& target) {
    const auto* source = target.Get<IExtractable>();
    return source ? source->GetDurabilityCost() : 1;
}

void MeleeWeapon::OnEnable() {
    // Must run first, as it fills `_anim` and `_charMover`. The player's binding sets no mover, so
    // the rest applies to creatures and `_deathLayer` stays -1 for the player.
    AbstractTool::OnEnable();
    if (!_anim || !_charMover)
        return;
    _charMover->SetStateInput(_state);
    _deathLayer = _anim->GetLayerIndex("Death");
}

std::vector<RaycastHit> MeleeWeapon::Sweep() const {
    constexpr size_t mostHits = 75;
    // A creature's pose is applied before the head is read, so the cast starts from where the
    // animation puts the head in this frame.
    if (!IsPlayer)
        _anim->ApplyPose();
    return Physics::SphereCastAll({_headTrans->Position(), _headTrans->Forward()}, _stats.AttackWidth,
                                  _stats.AttackLength, _stats.AttackLayer, Triggers::Include, mostHits);
}

void MeleeWeapon::Attack() {
    // A clip event can still arrive while the holder is dying; it must not strike then.
    if (IsCurrentAnimTag(*_anim, _deathLayer, "Death"))
        return;
    if (!_swingSound.empty())
        Audio::PlayAt(_swingSound, Object());
    SceneObject& holder = _anim->Object();
    for (const RaycastHit& hit : Sweep()) {
        SceneObject& target = *hit.object;
        auto* victim = target.Get<IDamageable>();
        // The sphere starts at the holder's own head and can meet the holder, who is passed over
        // along with things that can't be damaged.
        if (!victim || !victim->CanBeDamaged() || &target == &holder)
            continue;
        // Values of zero or below fall back to the tool's own. With no overrides, a base damage of
        // 10 and the default gain of 3, a critical hit deals 30; an override of 20 with a gain of
        // 1.5 also gives 30.
        float damage = OverridedDamage > 0 ? OverridedDamage : _stats.Damage;
        if (victim->CanBeCritical())
            damage *= OverridedGain > 0 ? OverridedGain : _damageGain;
        victim->Damage(damage, &holder);
        OnAttack(target, damage);
        ShowImpact(target, hit.point, hit.normal, SoundType::Hited);
        Audio::PlayAt("Hit_Universal", Object());
        // One swing damages one victim. A swing that finds none never raises `OnAttack`, so it is
        // not reported to the rules.
        return;
    }
}

void MeleeWeapon::Use() {
    for (const RaycastHit& hit : Sweep()) {
        SceneObject& target = *hit.object;
        auto* source = target.Get<IExtractable>();
        if (!source)
            continue;
        // A choppable target that is not being chopped is passed over, and the sweep goes on to
        // the next hit.
        if (const auto* chop = target.Get<ChopInteraction>(); chop && !chop->IsChopping()) {
            Log::Info("stoped choping - no extract");
            continue;
        }
        // Raised before the extraction because the player's listener reads the durability cost
        // from the target, which extracting may change.
        OnUse(target);
        source->Extract();
        ShowImpact(target, hit.point, hit.normal, SoundType::Extract);
        return;
    }
}

void MeleeWeapon::SpawnImpact(Vec3 position, Vec3 direction) const {
    // Turns the effect's up axis along the given direction.
    _impactParticles.Instantiate(position, FromToRotation(Axis::Up, direction)).DestroyAfter(_particlesLifeTime);
}

void RangedWeapon::OnEnable() {
    AbstractTool::OnEnable();
    _effectParent->SetActive(false);
}

void RangedWeapon::OnDisable() {
    AbstractTool::OnDisable();
    // Withdraws the target shown through the hooks, since no further update will replace it.
    playerHooks->SetRangedWeaponTarget(nullptr, false);
}

void RangedWeapon::OnUpdate() {
    _closestTarget = ChooseTarget();
    // Reset every frame because `AimAt` leaves it alone when its ray meets nothing.
    _canHit = false;
    if (_closestTarget)
        AimAt(*_closestTarget);
    playerHooks->SetRangedWeaponTarget(_closestTarget.Get(), _canHit);
}

SceneObject* RangedWeapon::ChooseTarget() const {
    SceneObject* closest = nullptr;
    float best = Infinity;
    for (const Ref<AbstractMob>& mob : *AbstractMob::AbstractMobs) {
        SceneObject& point = mob->GetRangedAimPoint();
        const float distance = Distance(point.Position(), _headTrans->Position());
        // At equal distances the later creature wins. A range still unset at -1 admits no target,
        // as no distance is below it.
        if (distance < OverridedRange && distance <= best && mob->CanBeDamaged() &&
            InFOV::IsInFOVInAngles(*_headTrans, point, _autoAimAngle)) {
            closest = &point;
            best = distance;
        }
    }
    return closest;
}

void RangedWeapon::AimAt(const SceneObject& aimPoint) {
    const Vec3 eye = _headTrans->Position();
    const auto hit =
        Physics::Raycast({eye, Normalized(aimPoint.Position() - eye)}, OverridedRange, _aimLayers, Triggers::Ignore);
    if (!hit)
        return;
    // The aim point may sit deep inside the creature, so its owner is looked up through the
    // parents.
    const AbstractMob& mob = *Ref(aimPoint.GetInParents<AbstractMob>());
    const auto& definition = dynamic_cast<const MobsDef&>(*Definitions::GetIIslandSpawnable(mob.GetMobID()));
    // The panel appears whenever the ray meets something, even an obstacle; only the name
    // comparison below decides whether a shot can hit.
    playerHooks->ShowEnemyPanel(Localize(definition.GetNameKey()), mob.GetHealth() / definition.HP,
                                definition.DMG > 0 ? EnemyType::Aggressive : EnemyType::Neutral);
    _canHit = hit->object->Name() == mob.Object().Name();
}

void RangedWeapon::Flash() {
    _effectParent->SetActive(true);
    for (ParticleSystem* particles : _effectParent->GetAllInChildren<ParticleSystem>())
        particles->Play();
    Audio::PlayAt("Hit_firearm", Object());
    // Cancels the hiding left over from the previous shot. Without it, shots at 0 and 0.6 would
    // have the flash hidden at 1 instead of 1.6.
    StopAllRoutines();
    CallAfter(1, [this] { _effectParent->SetActive(false); });
}

void RangedWeapon::Attack() {
    Flash();
    if (!_closestTarget || !_canHit) {
        // A miss raises no `OnAttack`, so the attack is reported directly; a hit is reported by
        // the listener on that signal.
        CallAttackToSl();
        return;
    }
    auto* victim = _closestTarget->GetInParents<IDamageable>();
    if (!victim || !victim->CanBeDamaged() || victim == Object().Get<IDamageable>())
        return;
    // The interface gives no way to the scene object here, so it is cast across to `Component`,
    // which raises if the victim is not one.
    SceneObject& target = dynamic_cast<Component&>(*victim).Object();
    ShowImpact(target, _closestTarget->Position(), _closestTarget->EulerAngles(), SoundType::Hited);
    victim->Damage(OverridedDamage, &Object());
    OnAttack(target, OverridedDamage);
}

void Bolt::OnLateUpdate() {
    const Ray flight{Object().Position(), Object().Forward()};
    // `_speed` is by now a distance per frame, so the ray covers exactly the stretch about to be
    // flown and thin obstacles are not skipped. At the initial 100 and a frame of 0.02 that is 2.
    if (const auto hit = Physics::Raycast(flight, _speed, _attackLayers, Triggers::Ignore)) {
        if (auto* victim = hit->object->GetInParents<IDamageable>()) {
            victim->Damage(Random::Range(_minDamage, _maxDamage), &Object());
            OnImpact();
        }
        // The bolt ends at whatever it meets, but `OnImpact` is raised only for something that
        // takes damage.
        Object().Destroy();
        return;
    }
    const Vec3 next = flight.At(_speed) + _gravityForce * Time::DeltaTime();
    // Turning comes before moving, since the direction is taken from the old position. The drop
    // thus carries over into the next frame's heading, and the path bends further down.
    Object().LookAt(next);
    _speed = Distance(flight.origin, next);
    Object().SetPosition(next);
    _lifeTime -= Time::DeltaTime();
    if (_lifeTime <= 0)
        Object().Destroy();
}

}  // namespace Core
