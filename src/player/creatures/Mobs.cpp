/*
 * Resolves hits on creatures and carries a death through to a saved record and a body that can be
 * looted. Mob::Damage subtracts the hit, warns the creature through Alert and, at zero health,
 * hands over to the subclass's Die. There an IslandMob draws its drop, registers a storage and
 * saves a record, which SetState reads when the creature is set up again. The storage id ties
 * these steps together: StoreLoot obtains it, OfferLoot and StoreDeath read it, and ReleaseLoot
 * gives it up once the loot is gone. The tutorial's pirate shares only the loot half and keeps his
 * own health.
 */
#include "player/creatures/Mobs.h"

#include "core/SharedTime.h"
#include "player/PlayerHooks.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/HumanoidInput.h"
#include "player/interactions/BoxInteraction.h"
#include "player/stats/DieControllers.h"
#include "rules/definitions/Definitions.h"
#include "rules/drops/DropModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

// Lower ids, NoStorage among them, do not count as a corpse's loot when a record is read back.
constexpr int FirstLootStorage = 2;
constexpr float TutorAttackSpeed = 0.5405405f;
constexpr int TutorExperience = 50;
constexpr int TutorSlots = 10;

}  // namespace

void Mob::OnCreate() {
    _animator = Object().Get<Animator>();
    _humInput = Object().Get<HumanoidInput>();
    _animalInput = Object().Get<AnimalInput>();
    _unSafeInput = Object().Get<UnSafetyInput>();
}

// Switches the enabled colliders off for one frame and then on again. Those that were off at the
// start are not in the list and stay off.
Routine Mob::RefreshColliders() {
    std::vector<Ref<Collider>> colliders;
    for (Collider* collider : Object().GetAllInChildren<Collider>()) {
        if (collider->IsEnabled())
            colliders.emplace_back(collider);
        collider->SetEnabled(false);
    }
    // A creature that dies during the wait keeps its colliders off. One restored as a corpse
    // before the wait was dead already, so its colliders do come back.
    const bool wasDead = IsDead;
    co_await NextFrame{};
    if (IsDead != wasDead)
        co_return;
    for (const Ref<Collider>& collider : colliders)
        collider->SetEnabled(true);
}

void Mob::OnUpdate() {
    if (!_def || !_animator)
        return;
    if (_animator->HasParameter(AnimatorHashes::MoveSpeed)) {
        if (_humInput)
            _humInput->SetSpeeds(_def->WalkSpeedKoeff, _def->MoveSpeedKoeff);
        if (_animalInput)
            _animalInput->SetSpeeds(_def->WalkSpeedKoeff, _def->MoveSpeedKoeff);
        if (_unSafeInput)
            _unSafeInput->SetDamage(_def->DMG);
    }
    // The figure is a divisor: an AttackSpd of 2 gives the animator 0.5, so a larger figure means
    // a smaller parameter.
    _animator->SetFloat(AnimatorHashes::AttackSpeed, 1 / _def->AttackSpd);
}

// Keeps the address of the definition, not a copy, so the definition must outlive the creature.
void Mob::Adopt(const MobsDef& def) {
    _def = &def;
    Health = def.HP;
    DamageOfMob = def.DMG;
}

void Mob::Damage(float value, SceneObject* sender) {
    if (!_def || (sender && sender->Tag() == IgnoredTag))
        return;
    // With Armor 0.25 a hit of 20 takes 15. A creature with 10 health left then drops to 0, not to
    // -5, while the hooks are still told 15.
    const float taken = value - Armor * value;
    Health = std::max(Health - taken, 0.f);
    if (!IsDead)
        Alert();
    playerHooks->NotifyDamage(Localize(_def->GetNameKey()), Health, _def->HP, taken,
                              _def->DMG > 0 ? EnemyType::Aggressive : EnemyType::Neutral);
    if (IsDead)
        return;
    if (Health > 0) {
        OnHurt();
        return;
    }
    // Set before the kill is credited; a later hit returns at the check above, so the statistic
    // and the experience are given once.
    IsDead = true;
    GetModule<StatisticModule>().StoreStatitic(ActionType::Kill, _def->Id, 1);
    GetModule<ExperienceModule>().AddXPByReason(_def->exp);
    Die();
}

bool Mob::CanBeCritical() const {
    // The humanoid input decides when there is one. With neither input the answer is false.
    return _humInput ? _humInput->GetCanCrititcal() : _animalInput && !_animalInput->IsAlarmed();
}

bool Mob::IsHuman() const {
    return static_cast<bool>(_humInput);
}

bool Mob::IsAgressive() const {
    return _humInput ? _humInput->IsAgressive() : _unSafeInput && _unSafeInput->IsAgressive();
}

std::string Mob::GetMobID() const {
    return _def ? _def->Id : "Undefined";
}

void Mob::ReportKill() const {
    AnalManager::MobDie(PlayerLevel(), SceneNames::CurrentScene(), _def->Id);
}

void LootableBody::SetOutline(bool state) const {
    for (const Ref<SceneObject>& mesh : _simpleMeshes)
        mesh->SetActive(!state);
    for (const Ref<SceneObject>& mesh : _outlineMeshes)
        mesh->SetActive(state);
}

void LootableBody::StoreLoot(const DropResult& loot, int slots) {
    auto& storages = GetModule<StoragesModule>();
    _inventoryId = storages.RegisterStorage(slots);
    for (const DropResultItem& item : loot.Items)
        storages.Add(_inventoryId, item.ID, item.Count, 0, item.DurabilityMult);
}

// Reads the id that StoreLoot or RestoreCorpse has set, so it must run after them.
void LootableBody::OfferLoot(SceneObject& body, const std::string& nameKey) const {
    auto& box = body.Add<BoxInteraction>();
    box.Id = _inventoryId;
    box._boxNameKey = nameKey;
}

void IslandMob::SetState(const IslandObjectConfig& config, std::shared_ptr<IslandObject> objec) {
    if (!objec) {
        Object().Destroy();
        return;
    }
    // A dead creature needs its definition too, since the corpse's box takes its name from there.
    _def = Definitions::GetIIslandSpawnable(config.ConfigID)->AsKind<MobsDef>();
    if (!_def)
        throw std::runtime_error(config.ConfigID + " is not a creature");
    // IsDueToRenew reads the index and the renewable flag, so they are filled in before it is
    // asked.
    _index = config.ObjectID;
    _objectHash = config.ComputeHash();
    _dropId = config.DropID;
    _isRenewable = config.IsRenewable;

    if (!objec->IsAlive && IsDueToRenew(config, *objec)) {
        objec->IsAlive = true;
        GetModule<IslandObjectsModule>().UpdateObjectInfo(SceneNames::CurrentScene(), _index, objec, false);
    }
    _isAlive = objec->IsAlive;
    if (_isAlive) {
        Adopt(*_def);
        Armor = 0;
        return;
    }
    IsDead = true;
    if (objec->InventoryId >= FirstLootStorage && GetModule<StoragesModule>().Contains(objec->InventoryId))
        RestoreCorpse(*objec);
    else
        Object().Destroy();
    UpdateSoundControllerStartState();
}

bool IslandMob::IsDueToRenew(const IslandObjectConfig& config, const IslandObject& objec) const {
    const auto island = GetModule<IslandObjectsModule>().GetIslandInfo(SceneNames::CurrentScene());
    if (!_isRenewable || !island || !GetModule<StoragesModule>().IsEmpty(objec.InventoryId))
        return false;
    // A death stamped 1000 with a TimeToRenew of 600 is due from 1600 on, that moment included.
    // Without a stamp the creature is not renewed.
    const auto died = island->RenewableObjectsTimestamps.find(_index);
    return died != island->RenewableObjectsTimestamps.end() &&
           SharedTime::GetTimestamp(true) >= died->second + config.TimeToRenew;
}

// Lays the body out through the die controller alone, not through IslandMob::Die, so no new loot
// is drawn and the kill is not reported again.
void IslandMob::RestoreCorpse(const IslandObject& objec) {
    if (const auto& place = objec.DieCoords)
        Object().SetPosition({place->X, place->Y, place->Z});
    _inventoryId = objec.InventoryId;
    CreateBoxContainer();
    // He died on an earlier visit, and does not cry out again.
    UpdateSoundControllerStartState();
    Object().Require<IDieController>().Die();
    SetOutline(true);
}

void IslandMob::CreateBoxContainer() const {
    OfferLoot(Object(), _def->GetNameKey());
}

void IslandMob::UpdateSoundControllerStartState() const {
    if (IsDead)
        SetEnabledOn<IslandObjectSoundController>(Object(), false);
}

void IslandMob::Alert() {
    if (_humInput)
        _humInput->SetAgression(true);
    else if (_animalInput)
        _animalInput->SetAlarmed(true);
}

void IslandMob::Die() {
    if (_humInput)
        _humInput->SetDeadState();
    const DropResult loot = GetModule<DropModule>().GetDrop(_dropId);
    if (loot.Items.empty()) {
        // _isAlive stays true on this path, so OnUpdate does not look for a storage to release.
        SetOutline(false);
        Object().Require<IDieController>().DieWithDestroy(BodyLifetime);
        StoreDeath(_isRenewable);
        return;
    }
    // The storage comes first, because StoreDeath writes its id into the record and the box is
    // opened on the same id.
    StoreLoot(loot, _def->Slots);
    _isAlive = false;
    StoreDeath(_isRenewable);
    CreateBoxContainer();
    Object().Require<IDieController>().Die();
    ReportKill();
    SetOutline(true);
}

// The place is saved only along with a storage: without one, SetState destroys a dead body instead
// of putting it back.
void IslandMob::StoreDeath(bool startsRenewal) const {
    IslandObject record{.Id = _index, .InventoryId = _inventoryId, .Hash = _objectHash};
    if (const Vec3 place = Object().Position(); _inventoryId != NoStorage)
        record.DieCoords = SharedVector3{place.x, place.y, place.z};
    GetModule<IslandObjectsModule>().UpdateObjectInfo(SceneNames::CurrentScene(), _index,
                                                      std::make_shared<IslandObject>(record), startsRenewal);
}

// An emptied storage is kept until the inventory is closed, so that it is not withdrawn while the
// player still has it open.
void IslandMob::OnUpdate() {
    if (_isAlive)
        Mob::OnUpdate();
    else if (_inventoryId != NoStorage && GetModule<StoragesModule>().IsEmpty(_inventoryId) &&
             !playerHooks->IsInventoryOpen())
        ReleaseLoot();
}

void IslandMob::ReleaseLoot() {
    auto& storages = GetModule<StoragesModule>();
    storages.UnRegisterStorage(_inventoryId);
    Log::Info("{0}", storages.Contains(_inventoryId));
    Log::Info("set storage to -1 for {0}", _index);
    // Cleared after unregistering, which needs the id, and before StoreDeath, so that the new
    // record carries -1 and no place. Unless the creature is renewed, SetState then finds -1 below
    // FirstLootStorage and removes the body.
    _inventoryId = NoStorage;
    StoreDeath(false);
    SetEnabledOn<BoxInteraction>(Object(), false);
    if (auto* controller = Object().Get<IDieController>()) {
        SetOutline(false);
        controller->DieWithDestroy(BodyLifetime);
    } else {
        Object().Destroy();
    }
    SetEnabled(false);
}

void AggroIslandMob::Die() {
    Object().Require<IDieController>().DieWithDestroy(BodyLifetime);
    ReportKill();
}

void TutorIslandMob::OnStart() {
    Object().Require<Animator>().SetFloat(AnimatorHashes::AttackSpeed, TutorAttackSpeed);
}

// _coreOwner is filled in only at his death, so a pirate who never died has nothing to unregister.
void TutorIslandMob::OnDestroy() {
    // After a full reload the same id may belong to someone else.
    if (_coreOwner)
        GetModule<StoragesModule>().UnRegisterStorage(_inventoryId);
}

void TutorIslandMob::Damage(float value, SceneObject* /*sender*/) {
    // Health at zero serves as the dead flag here, so later hits neither register a second storage
    // nor give experience again.
    if (Health <= 0)
        return;
    Health -= value;
    playerHooks->NotifyDamage(Localize("tutorial_mob_name"), Health, FullHealth, value, EnemyType::Aggressive);
    if (Health > 0) {
        OnHurt();
        return;
    }
    SetDeadState();
    GetModule<ExperienceModule>().AddXPByReason(TutorExperience);
}

// Zeroing the health makes Damage ignore later hits, and calling SetDeadState directly passes by
// the experience.
void TutorIslandMob::ForceSetDeadWithoutXP() {
    Health = 0;
    SetDeadState();
}

void TutorIslandMob::SetDeadState() {
    StoreLoot(GetModule<DropModule>().GetDrop(_dropId), TutorSlots);
    // Kept beside the storage id so that OnDestroy can tell whether the rules that issued it are
    // still there.
    _coreOwner = EngineSharedLogic::Instance().Get();
    CreateBoxContainer();
    Object().Require<IDieController>().Die();
    SetOutline(true);
}

}  // namespace Core
