/*
 * Swaps the tool models in a character's hands. A change runs in two stages: `SetNewWeapon` checks
 * the template and raises an animator flag, then the clip event "ChangeWeapon" lowers the flag and
 * replaces the model. Between the stages only the item or template name is remembered, so a second
 * request before the event replaces the first. The last class is independent of this and merely
 * leaves one model of a list active.
 */
#include "player/weapons/WeaponChangers.h"

#include "engine/platform/Application.h"
#include "player/weapons/Weapons.h"
#include "rules/GameEvents.h"
#include "rules/definitions/GameItem.h"
#include "rules/items/EquipmentModule.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

namespace {

/// The hand that a template's tool is held in; none when it is not a tool. Looks at a copy that never comes to life.
std::optional<Bone> HandOf(const Template<>& tool) {
    SceneObject& copy = tool.Instantiate(nullptr, [](SceneObject& root) { root.SetActive(false); });
    const auto* component = copy.Get<AbstractTool>();
    // The hand is copied out as a value because the component goes away with the copy on the next
    // line.
    const auto hand = component ? std::optional(component->GetMainHand()) : std::nullopt;
    copy.DestroyNow();
    return hand;
}

// Raises for a missing template and for one without a tool, so callers that go through it never
// touch the animator for something that can't be held.
Bone CheckedHandOf(const Template<>& tool, const std::string& nameIfMissing) {
    if (!tool)
        throw std::invalid_argument("Value cannot be null: " + nameIfMissing);
    const auto hand = HandOf(tool);
    if (!hand)
        throw std::invalid_argument("Value cannot be null: weapon");
    return *hand;
}

}  // namespace

void FPWeaponChanger::OnEnable() {
    // Subscribing covers later changes only; the direct call below fits the weapon that is already
    // worn.
    Events().SubscribeTo<WeaponChangeEvent>(*this, [this](const auto&) { EquipWeapon(); });
    EquipWeapon();
}

void FPWeaponChanger::OnDisable() {
    Events().UnSubscribeTo<WeaponChangeEvent>(*this);
}

Template<> FPWeaponChanger::GetObj(const std::string& weaponName) {
    return Templates::Find(ToolTemplate(weaponName));
}

void FPWeaponChanger::EquipWeapon() {
    SetNewWeapon(*GetModule<EquipmentModule>().GetWeaponInfo());
}

void FPWeaponChanger::SetNewWeapon(const ToolsGameItem& item) {
    // Only the address is kept, so the item must still exist when the clip event arrives.
    _weapon = &item;
    // Called for its exceptions alone: the hand is dropped, as first person uses the right-hand
    // flag for either hand.
    CheckedHandOf(GetObj(item.TemplateName), "weaponObj " + item.Id);
    Object().Require<Animator>().SetBool(AnimatorHashes::IsRightChange, true);
}

void FPWeaponChanger::OnClipEvent(std::string_view name) {
    if (name == "ChangeWeapon")
        ChangeWeapon();
}

void FPWeaponChanger::ChangeWeapon() {
    Object().Require<Animator>().SetBool(AnimatorHashes::IsRightChange, false);
    if (_weapon)
        AddWeapon(*_weapon);
}

void FPWeaponChanger::AddWeapon(const ToolsGameItem& item) {
    const Template<> tool = GetObj(item.TemplateName);
    // Checked again because the item may have been remembered by a `SetNewWeapon` that then
    // raised. Returning before `RemoveWeapon` keeps the old model in the hand.
    if (!tool || !HandOf(tool))
        return;
    RemoveWeapon();
    // Position and rotation are reset relative to the bone, while the scale set in the template is
    // kept.
    tool.Instantiate(_weaponBoneTransform.Get(),
                     [](SceneObject& root) { root.SetLocalPose({}, NoRotation, root.LocalScale()); });
}

void WeaponChanger::OnCreate() {
    _anim = Object().Get<Animator>();
    _isPlayer = IsPlayerChecker::IsPlayerComponent(*this);
}

void WeaponChanger::OnEnable() {
    if (!_isPlayer)
        return;
    Events().SubscribeTo<WeaponChangeEvent>(*this, [this](const auto&) { EquipWeapon(); });
    EquipWeapon();
}

void WeaponChanger::OnDisable() {
    if (_isPlayer)
        Events().UnSubscribeTo<WeaponChangeEvent>(*this);
}

void WeaponChanger::EquipWeapon() {
    const ToolsGameItem& worn = *GetModule<EquipmentModule>().GetWeaponInfo();
    Log::Info("Equiping weapon {0}", worn.Id);
    SetNewWeapon(worn);
}

void WeaponChanger::SetNewWeapon(const ToolsGameItem& item) {
    _weaponName = item.TemplateName;
    StartChange(CheckedHandOf(GetObj(_weaponName), "weaponObj " + item.Id));
}

void WeaponChanger::SetNewWeapon(const std::string& weaponName) {
    _weaponName = weaponName;
    // Without the flag's parameter no change animation can be expected to send the clip event, so
    // the swap is made here.
    if (!StartChange(CheckedHandOf(GetObj(_weaponName), "weaponObj")))
        ChangeWeapon();
}

// Returns whether the animator has the parameter for this hand, which tells the caller if an
// animation will finish the change.
bool WeaponChanger::StartChange(Bone hand) {
    const AnimatorId flag = hand == Bone::LeftHand ? AnimatorHashes::IsLeftChange : AnimatorHashes::IsRightChange;
    _anim->SetBool(flag, true);
    return AnimContainParam::ContainsParam(*_anim, flag);
}

void WeaponChanger::OnClipEvent(std::string_view name) {
    if (name == "ChangeWeapon")
        ChangeWeapon();
}

void WeaponChanger::ChangeWeapon() {
    // Both flags are lowered because the hand chosen in `StartChange` is not remembered.
    _anim->SetBool(AnimatorHashes::IsLeftChange, false);
    _anim->SetBool(AnimatorHashes::IsRightChange, false);
    AddWeapon(_weaponName);
}

void WeaponChanger::AddWeapon(const ToolsGameItem& item) {
    AddWeapon(item.TemplateName);
}

void WeaponChanger::AddWeapon(const std::string& weaponName) {
    const Template<> tool = GetObj(weaponName);
    const auto hand = tool ? HandOf(tool) : std::nullopt;
    if (!hand)
        return;
    // Must come before the new tool is instantiated, or the search through the children would find
    // and remove that one too. A tool in the other hand stays.
    RemoveWeapon(*hand);
    tool.Instantiate(&*Ref(_anim->GetBoneTransform(*hand)));
}

void WeaponChanger::RemoveWeapon(Bone hand) const {
    for (const AbstractTool* tool : Object().GetAllInChildren<AbstractTool>()) {
        if (tool->GetMainHand() == hand) {
            // Deactivating first takes the old tool out of use at once, whenever the destruction
            // itself takes place.
            tool->Object().SetActive(false);
            tool->Object().Destroy();
        }
    }
}

void WeaponRandomizer::OnStart() {
    // The upper bound is excluded: three models give 0, 1 or 2. With an empty list the loop below
    // does nothing.
    const auto chosen = static_cast<size_t>(Random::Range(0, static_cast<int>(_weapons.size())));
    for (size_t i = 0; i < _weapons.size(); ++i)
        _weapons[i]->SetActive(i == chosen);
}

}  // namespace Core
