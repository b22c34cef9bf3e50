/*
 * Takes creatures from living to dead by switching their components off, and turns the player's
 * corpse into a container dressed in what it holds. The controllers share the steps in
 * `DieControllerBase`; the player's hands the rest of its death to `SharedLogicPlayerStats`. The
 * corpse subscribes to its storage, so a change of contents leads back to `Dress`, which rebuilds
 * the models only when the outfit differs. It ends through `Close`, either once the storage is
 * empty and the inventory shut, or when another death is registered.
 */
#include "player/stats/DieControllers.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "player/PlayerHooks.h"
#include "player/interactions/BoxInteraction.h"
#include "player/movement/CharacterMover.h"
#include "player/movement/FirstPersonControl.h"
#include "player/sound/Noise.h"
#include "player/sound/ObjectSounds.h"
#include "player/stats/PlayerStats.h"
#include "player/weapons/Attackers.h"
#include "rules/GameEvents.h"
#include "rules/definitions/GameItem.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/StoragesModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/minimap/MiniMap.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

void SwitchColliders(const SceneObject& root, bool isEnabled) {
    // Enabling has to look among the inactive as well, while disabling only visits what is active.
    for (Collider* collider : root.GetAllInChildren<Collider>(isEnabled ? Search::IncludeInactive : Search::ActiveOnly))
        collider->SetEnabled(isEnabled);
}

}  // namespace

void DieControllerBase::DieWithDestroy(float destroyOfffset) {
    Die();
    SetEnabledOn<MiniMapReceiver>(Object(), false);
    Object().DestroyAfter(destroyOfffset);
}

void DieControllerBase::SetColliders(bool isEnabled) {
    SwitchColliders(Object(), isEnabled);
}

void DieControllerBase::PlayDeathSound() {
    auto* sounds = Object().Get<IslandObjectSoundController>();
    // The enabled flag doubles as the record that the sound was played: the first call clears it
    // and later ones stop here.
    if (!sounds || !sounds->IsEnabled())
        return;
    // In this order, since disabling it silences the object.
    sounds->SetEnabled(false);
    sounds->PlaySingle(SoundType::Death);
}

void DieControllerBase::MarkOnMap(const std::string& sprite) {
    if (auto* marker = Object().Get<MiniMapReceiver>())
        marker->MarkAsDead(sprite);
}

void DieControllerBase::SetWalking(bool state) {
    SetEnabledOn<NavAgent>(Object(), state);
    SetEnabledOn<LocalAvoidance>(Object(), state);
}

void DieControllerBase::FallAsAnimal(const std::string& sprite) {
    SetWalking(false);
    Object().Require<Animator>().SetTrigger("IsDeath");
    SetEnabledOn<AbstractNoizable>(Object(), false);
    MarkOnMap(sprite);
    SetColliders(false);
}

void FPDieController::OnEnable() {
    Events().SubscribeTo<PlayerStatsDieEvent>(*this, [this](const auto&) { StartDeath(); });
}

void FPDieController::OnStart() {
    // A death may be reported before the start; the flag then keeps this from switching the dead
    // player's `CharacterController` on again.
    if (!_alreadySetteddState)
        SetLivingState(true);
}

void FPDieController::OnDisable() {
    Events().UnSubscribeTo<PlayerStatsDieEvent>(*this);
}

void FPDieController::StartDeath() {
    PlayDeathSound();
    SetLivingState(false);
}

void FPDieController::SetLivingState(bool state) {
    _alreadySetteddState = true;
    SetEnabledOn<CharacterController>(Object(), state);
    if (state)
        return;
    SimpleUI::Instance()->CloseAll();
    SceneObject& camera = Ref(Camera::Main())->Object();
    camera.SetParent(_deathCameraTransform.Get());
    // Zeroed after the reparenting, so the camera sits exactly at the death transform. Its
    // rotation is not set here.
    camera.SetLocalPosition({});
    // Starts a routine that waits for the animation, so the fade and the death window come long
    // after the lines below.
    Object().Require<SharedLogicPlayerStats>().HeroDie();
    SetEnabledOn<FPCharacterAttacker>(Object(), false);
    SetEnabledOn<FirstPersonControl>(Object(), false);
    SetColliders(false);
}

void DieController::OnStart() {
    if (!_alreadySetteddState)
        SetLivingState(true);
}

void DieController::Die() {
    PlayDeathSound();
    SetLivingState(false);
    MarkOnMap("enemy-death");
}

void DieController::SetLivingState(bool state) {
    _alreadySetteddState = true;
    SetEnabledOn<CharacterController>(Object(), state);
    if (!state) {
        auto& animator = Object().Require<Animator>();
        animator.SetInteger(AnimatorHashes::DeathType, Random::Range(0, _deathCount));
        animator.SetTrigger(AnimatorHashes::Death);
        SetEnabledOn<CharacterAttacker>(Object(), false);
        SetEnabledOn<CharacterMover>(Object(), false);
        SetColliders(false);
    }
    // These follow the flag both ways, so starting alive switches navigation and behaviour on,
    // whereas the attacker, mover and colliders are touched only on death.
    SetWalking(state);
    SetEnabledOn<IHumanoidBehaviour>(Object(), state);
}

void SafetyAnimalDieContorller::Die() {
    FallAsAnimal("neutral-death");
    // Switched off without playing anything, so a later `PlayDeathSound` stays silent too.
    SetEnabledOn<IslandObjectSoundController>(Object(), false);
}

void UnsafetyAnimalDieContorller::Die() {
    PlayDeathSound();
    FallAsAnimal("enemy-death");
}

std::vector<WornModel> DeadPlayer::Outfit(const StackList& things) {
    static const std::map<EquipType, std::string_view> covered = {
        {EquipType::shirt, "Trunk"}, {EquipType::pants, "Breeches"}, {EquipType::boots, "Feet"}};
    // Keyed by place, so a later piece replaces an earlier one, and the result is ordered by
    // place. Moving things about in the storage therefore changes the outfit only if another piece
    // becomes the last for its place.
    std::map<EquipType, WornModel> places;
    for (const StackPtr& stack : things) {
        if (const auto* armour = stack->ItemAs<ArmorDef>()) {
            // Armour for a place that `covered` does not list is still worn, but hides no part of
            // the body.
            const auto covers = covered.find(armour->Type);
            places[armour->Type] = {std::string(WornFolder) + armour->Id,
                                    covers == covered.end() ? std::string_view() : covers->second,
                                    {}};
        } else if (const auto* tool = stack->ItemAs<ToolsGameItem>()) {
            // Tools share one place, so of several only the last is shown.
            places[EquipType::weapon] = {"Models/" + tool->LoadTemplate(), {}, "Weapon"};
        } else if (const auto* bag = stack->ItemAs<BagDef>()) {
            places[EquipType::bag] = {"Models/Items/" + bag->Id, {}, "Bag"};
        }
    }
    // Models are looked for only after the last piece has won its place: if shirt A has a model
    // and a later shirt B has none, the trunk stays bare and does not fall back to A.
    std::vector<WornModel> outfit;
    for (auto& [place, model] : places)
        if (Resources::Exists(model.path, ".glb"))
            outfit.push_back(std::move(model));
    return outfit;
}

void DeadPlayer::Setup(int inventoryId) {
    _inventoryId = inventoryId;
    _alreadyInteracted = false;
    // The box interaction is added further down, so this first call skips the refresh at the end
    // of `Dress`.
    Dress();
    GetModule<StoragesModule>().SubscribeToChange(
        *this, [this] { Dress(); }, inventoryId);
    _boxInteraction = Object().Add<BoxInteraction>();
    _boxInteraction->Id = inventoryId;
    _boxInteraction->_boxNameKey = "player_corpse_key";
}

void DeadPlayer::Dress() {
    // Once the storage is gone, the body keeps what it last wore.
    if (!GetModule<StoragesModule>().Contains(_inventoryId))
        return;
    std::vector<WornModel> outfit = Outfit(GetModule<StoragesModule>().GetAllElements(_inventoryId));
    // Taking something that does not show costs no rebuild. `_outfit` starts empty, so a corpse
    // with nothing to wear is left as it is.
    if (outfit == _outfit)
        return;
    // Removed at once, or the old worn models would still be found by the searches for renderers
    // below.
    for (const Ref<SceneObject>& old : {_worn, _beside})
        if (old)
            old->DestroyNow();
    // The previous outfit may have hidden parts that nothing covers any more, so all are shown
    // before the new pieces hide theirs.
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->SetEnabled(true);

    // What lies beside the body is not part of it, and so is never outlined with it.
    SceneObject& worn = Object().AddChild("Worn");
    SceneObject& beside = SceneObject::Create("Beside " + Object().Name());
    for (const WornModel& model : outfit) {
        if (const SceneObject* covered = model.covers.empty() ? nullptr : Object().FindChild(model.covers))
            SetEnabledOn<MeshRenderer>(*covered, false);
        const SceneObject* socket = model.socket.empty() ? nullptr : Object().FindChild(model.socket);
        // Also taken by a weapon or bag whose socket this body lacks; it then joins the worn
        // pieces.
        if (!socket) {
            AddModel(worn, model.path);
            continue;
        }
        SceneObject& holder = beside.AddChild(std::string(model.socket));
        // The pose is copied once and the holder is no child of the body, so it does not follow
        // later movement of the socket.
        holder.SetPosition(socket->Position());
        holder.SetRotation(socket->Rotation());
        AddModel(holder, model.path);
    }
    // The body and all that it wears merged into one mesh, which costs no more to draw than the bare body.
    const std::vector<MeshRenderer*> renderers = Object().GetAllInChildren<MeshRenderer>();
    BatchStatically(worn, renderers);
    _worn = worn;
    _beside = beside;
    _outfit = std::move(outfit);
    // The rebuild has replaced renderers, so the interaction must gather them again, and a corpse
    // that is selected right now is selected anew to include them.
    if (_boxInteraction) {
        _boxInteraction->RecalcRenderers();
        if (*AbstractInteraction::CurrentSelected == _boxInteraction.Get())
            _boxInteraction->SetSelected(true);
    }
}

void DeadPlayer::OnEnable() {
    GetModule<IslandObjectsModule>().OnDeathRegistration.Add(*this, [this] { DestroyThis(); });
}

void DeadPlayer::OnDisable() {
    GetModule<IslandObjectsModule>().OnDeathRegistration.Remove(*this);
}

void DeadPlayer::DestroyThis() {
    isDestoryed = true;
    // The storage is about to be freed, and its id may then become someone else's.
    Close();
}

void DeadPlayer::OnUpdate() {
    // Either `Setup` has not run, and there is no box interaction to read, or `Close` has already
    // run.
    if (_inventoryId == -1)
        return;
    // The exchange is reached only after an interaction, so the marker's pointer is switched off a
    // single time.
    if (_boxInteraction->WasInteracted && !std::exchange(_alreadyInteracted, true))
        if (auto* marker = Object().Get<MiniMapReceiver>())
            marker->UnenablePointer();
    // An emptied storage stays registered while the inventory is open, and is not pulled away from
    // under it.
    if (!GetModule<StoragesModule>().IsEmpty(_inventoryId) || playerHooks->IsInventoryOpen())
        return;
    GetModule<StoragesModule>().UnRegisterStorage(_inventoryId);
    GetModule<IslandObjectsModule>().SetDieInfoNull();
    Close();
}

void DeadPlayer::Close() {
    SetEnabledOn<BoxInteraction>(Object(), false);
    SetEnabledOn<MiniMapReceiver>(Object(), false);
    SwitchColliders(Object(), false);
    // Needs the id that `Setup` subscribed with, so the reset to -1 must come after it.
    GetModule<StoragesModule>().UnsubscribeToChange(*this, _inventoryId);
    _inventoryId = -1;
    DestroyComponent();
}

}  // namespace Core
