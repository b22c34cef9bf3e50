/*
 * Carries out upgrades and removals on the piece the player has selected. `SetSelected` looks up
 * the matching item and fills the upgrade or delete panel, which is reached through the listed
 * `BuildingShower`; `Run` then makes its checks, changes the piece and arranges a save. Refusals
 * come before anything is paid or removed, so a refused action leaves the piece and the inventory
 * as they were.
 */
#include "building/BuildInteractions.h"

#include "building/BuildHud.h"
#include "building/BuildManager.h"
#include "building/Furniture.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

// The save takes the pieces as they stand after two frame waits, not as they are right after
// `Build` returns.
Routine SaveInTwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
    BuildManager::SaveBuilds();
}

// Every piece and piece of furniture asks for it as it is enabled, so it is not searched for.
BuildingShower* Shower() {
    const std::vector<BuildingShower*>& showers = BuildingShower::All();
    // Null while no shower is listed, so callers have to test it.
    return showers.empty() ? nullptr : showers.front();
}

int LevelOf(const SceneObject& object) {
    const auto* piece = object.Get<BuildUnit>();
    // An object without a `BuildUnit` counts as level 0, so its upgrade lookup asks for level 1.
    return piece ? piece->GetLevel() : 0;
}

/// Whether the player holds enough of everything it costs; tells the player when not.
bool CanPay(const BuildItem& item) {
    auto& inventory = GetModule<PlayerInventoryModule>();
    for (const auto& [resource, count] : item.Resources) {
        // Every resource is checked before `Pay` takes the first, so a cost is never half paid.
        // The first shortage ends the loop, which keeps it to one message. An item without costs
        // passes.
        if (inventory.Count(resource) < count) {
            Notifications::Notify(Localize("buildingUI_NotEnought"));
            return false;
        }
    }
    return true;
}

// Does no check of its own: call it only after `CanPay` has agreed.
void Pay(const BuildItem& item) {
    auto& inventory = GetModule<PlayerInventoryModule>();
    for (const auto& [resource, count] : item.Resources)
        inventory.Remove(resource, count);
}

bool CarriesFurniture(const SceneObject& piece) {
    // Furniture that is switched off counts too, so a piece cannot be removed from under it.
    return piece.GetInChildren<FurnUnit>(Search::IncludeInactive) != nullptr;
}

// A piece restored before the HUD was there finds its panel at its first selection.
void ShowUpgrade(Ref<UpgradeUnitUI>& panel, const BuildItem* next) {
    // `panel` is the caller's own field, so a panel found here is kept for later selections.
    if (!panel)
        if (BuildingShower* shower = Shower())
            panel = shower->UpgradeUI;
    if (panel)
        panel->Init(next);
}

void ShowDelete(Ref<DeleteUnitUI>& panel, bool isSelected, const std::string& icon, const std::string& nameKey) {
    if (!panel)
        if (BuildingShower* shower = Shower())
            panel = shower->DeleteUI;
    if (!panel)
        return;
    if (isSelected)
        panel->Init(SpriteOf(icon), Localize(nameKey));
    else
        panel->Init(nullptr, Localize("delete_object_not_selected_key"));
}

}  // namespace

const BuildItem* BuildItemOf(ConcreteSharedLogic::BuildType type, int level) {
    // Callers take null as "no such level", so the top level follows from the definitions: a level
    // 3 piece is fully upgraded when no level 4 item of its type exists.
    return Definitions::Get<BuildItem>(
        [&](const BuildItem& item) { return item.BuildType == type && item.Level == level; });
}

// Upgrading

void BuildUpgradeInteraction::OnEnable() {
    // Set before the base call, so the base already sees the right type.
    _interactionType = InteractionType::Upgrade;
    AbstractInteraction::OnEnable();
    if (BuildingShower* shower = Shower())
        _upgradeUnitUI = shower->UpgradeUI;
}

void BuildUpgradeInteraction::SetSelected(bool isSelected) {
    AbstractInteraction::SetSelected(isSelected);
    ShowUpgrade(_upgradeUnitUI, isSelected ? BuildItemOf(_buildType, LevelOf(Object()) + 1) : nullptr);
}

void BuildUpgradeInteraction::Run(SceneObject&) {
    // Cleared first, so that an early return does not leave the item of an earlier run behind.
    _buildItem = nullptr;
    BuildUnit& piece = Object().Require<BuildUnit>();
    if (!piece.IsCompleteBuilding())
        return;
    _buildItem = BuildItemOf(_buildType, piece.GetLevel() + 1);
    if (!_buildItem) {
        Notifications::Notify(Localize("buildingUI_upgradeFull"));
        return;
    }
    if (!CanPay(*_buildItem))
        return;
    Pay(*_buildItem);
    // `_buildItem` is the level being built, so the statistic and the report carry the new level's
    // id.
    GetModule<StatisticModule>().StoreStatitic(ActionType::Build, _buildItem->Id, 1);
    AnalManager::OnUpgrade(_buildItem->Id, PlayerLevel(), SceneNames::CurrentScene());
    piece.Build();
    // Selecting again makes the panel look up the item after the level the piece now reports.
    SetSelected(true);
    StartRoutine(SaveInTwoFrames());
}

// Removing

void BuildRemoveInteraction::OnEnable() {
    _interactionType = InteractionType::Destroy;
    AbstractInteraction::OnEnable();
    if (BuildingShower* shower = Shower())
        _deleteUnitUI = shower->DeleteUI;
}

void BuildRemoveInteraction::SetSelected(bool isSelected) {
    AbstractInteraction::SetSelected(isSelected);
    // The current level is looked up here, not the next one. `Run` later reads the same field for
    // its report.
    _buildItem = BuildItemOf(_buildType, LevelOf(Object()));
    // Both strings are made before `ShowDelete` looks at the selection, hence the null tests in
    // the arguments.
    ShowDelete(_deleteUnitUI, isSelected && _buildItem, _buildItem ? _buildItem->LoadIcon() : std::string(),
               _buildItem ? _buildItem->GetNameKey() : std::string());
}

void BuildRemoveInteraction::Run(SceneObject&) {
    if (CarriesFurniture(Object())) {
        Notifications::Notify(Localize("buildingUI_CantRemoveBuild"));
        return;
    }
    auto* removable = Object().Get<IRemovable>();
    if (!removable)
        return;
    if (_buildItem)
        AnalManager::OnRemove(_buildItem->Id, PlayerLevel(), SceneNames::CurrentScene());
    removable->Remove();
    // Asked of `BuildManager`, not run as a routine on this object, which has just been removed.
    BuildManager::SaveAfterFrame();
}

void FurnRemoveInteraction::OnEnable() {
    _interactionType = InteractionType::Destroy;
    AbstractInteraction::OnEnable();
    if (BuildingShower* shower = Shower())
        _deleteUnitUI = shower->DeleteUI;
    _furnUnit = Object().Get<FurnUnit>();
}

void FurnRemoveInteraction::SetSelected(bool isSelected) {
    AbstractInteraction::SetSelected(isSelected);
    // An id without a definition leaves the panel showing the "not selected" text.
    const auto* item = _furnUnit ? Definitions::TryGet<FurnituresItems>(_furnUnit->GetID()) : nullptr;
    ShowDelete(_deleteUnitUI, isSelected && item, item ? item->LoadIcon() : std::string(),
               item ? item->GetNameKey() : std::string());
}

void FurnRemoveInteraction::Run(SceneObject&) {
    // Room for at least one more of the item is required first; without it the furniture stays
    // where it stands.
    if (GetModule<PlayerInventoryModule>().FreeCountFor(_furnUnit->GetID()) <= 0) {
        Notifications::Notify(Localize("full_inventory_key"));
        return;
    }
    _furnUnit->Remove();
    BuildManager::SaveAfterFrame();
}

// The older form

void BuildInteraction::Upgrade() {
    // Unlike `BuildUpgradeInteraction::Run`, this does not ask whether the piece is complete, and
    // it records no statistic and starts no save.
    BuildUnit& piece = Object().Require<BuildUnit>();
    _buildItem = BuildItemOf(_buildType, piece.GetLevel() + 1);
    if (!_buildItem) {
        Notifications::Notify(Localize("buildingUI_upgradeFull"));
        return;
    }
    if (!CanPay(*_buildItem))
        return;
    Pay(*_buildItem);
    piece.Build();
    SetSelected(true);
}

void BuildInteraction::Remove() {
    if (CarriesFurniture(Object())) {
        Notifications::Notify(Localize("buildingUI_CantRemoveBuild"));
        return;
    }
    // An object without `IRemovable` is left alone. No save is started here either.
    if (auto* removable = Object().Get<IRemovable>())
        removable->Remove();
}

}  // namespace Core
