/*
 * Fills the building menu, keeps one preview piece for the chosen kind and turns it into a real
 * piece on release of "Build". A toggle's change goes through Choose and GetBuild to
 * GetAfterFrame, which destroys the preview or creates one a frame later. OnUpdate then checks
 * stability, the piece limit and the cost before it builds, pays, schedules the save and asks for
 * the next preview. `_actualObject` is the preview only: a placed piece must be let go of before
 * anything calls DestroyActual.
 */
#include "building/BuildManager.h"

#include "building/BuildHud.h"
#include "building/Savers.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Toggle.h"
#include "player/controls/CustomInput.h"
#include "rules/building/BuildModule.h"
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

using enum ConcreteSharedLogic::BuildType;

// OnUpdate asks for the save before it pays and hangs the piece under its parent, so the wait lets
// the save see the finished change.
Routine SaveInTwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
    BuildManager::SaveBuilds();
}

}  // namespace

std::string BuildManager::TemplateOf(ConcreteSharedLogic::BuildType type) {
    using enum ConcreteSharedLogic::BuildPathBad;
    // One template serves every level of a kind, since a BuildUnit carries a body for each of its
    // levels.
    switch (type) {
    case Found: return NameOf(FoundWoodNew);
    case Wall: return NameOf(WallWoodNew);
    case Window: return NameOf(WindowWoodNew);
    case Door: return NameOf(DoorWoodNew);
    case Column: return NameOf(ColumnWoodNew);
    case Stair: return NameOf(StairWoodNew);
    case HalfWall: return NameOf(HalfWallWoodNew);
    default: return {};
    }
}

void BuildManager::SaveAfterFrame() {
    EngineSharedLogic::Instance()->StartRoutine(SaveInTwoFrames());
}

void BuildManager::SaveBuilds() {
    if (auto* builds = SceneObject::FindFirst<BuildSaver>())
        builds->Save();
    if (auto* furniture = SceneObject::FindFirst<FurnSaver>())
        furniture->Save();
}

void BuildManager::OnEnable() {
    // The entries are made once, but the start selection is replayed on every enable because
    // OnDisable has destroyed the preview.
    if (!_hasMenu)
        BuildMenu();
    SetStartBuild();
}

void BuildManager::BuildMenu() {
    _hasMenu = true;
    _buildItemsWithLevel1.clear();
    for (const BuildItem* item : Definitions::GetAll<BuildItem>())
        if (item->Level == 1)
            _buildItemsWithLevel1.push_back(item);

    for (const BuildItem* item : _buildItemsWithLevel1) {
        // Columns get no entry, yet stay in the list so that SetActualRes finds their cost when
        // GetColumn chooses them.
        if (item->BuildType == Column)
            continue;
        BuildUnitUI& entry = _buildUnitWindow.Instantiate(_buildUnitParent.Get());
        entry.Init(SpriteOf(item->LoadIcon()), item->Resources);
        Toggle& toggle = entry.GetToggle();
        toggle.SetGroup(_buildUnitParent->Get<ToggleGroup>());
        if (!TemplateOf(item->BuildType).empty())
            toggle.OnValueChanged.Add(*this, [this, type = item->BuildType](bool value) { Choose(type, value); });
        toggle.OnValueChanged.Add(*this, [](bool) { PlayGUISound(); });
    }
}

void BuildManager::Choose(ConcreteSharedLogic::BuildType type, bool state) {
    _buildType = type;
    GetBuild(state);
}

void BuildManager::GetBuild(bool state) {
    SetActualRes();
    const std::string name = TemplateOf(_buildType);
    if (!name.empty())
        StartRoutine(GetAfterFrame(state, name));
}

// Switching off acts at once and switching on waits a frame, so when one toggle replaces another
// the old preview goes first, whichever is heard first. The name is taken by value because the
// routine outlives GetBuild's local string.
Routine BuildManager::GetAfterFrame(bool state, std::string name) {
    if (!state) {
        DestroyActual();
        co_return;
    }
    co_await NextFrame{};
    InstantiateObject(name);
}

void BuildManager::SetActualRes() {
    for (const BuildItem* item : _buildItemsWithLevel1) {
        if (item->BuildType == _buildType) {
            _actualResources = item->Resources;
            _actualBuildItem = item;
        }
    }
}

void BuildManager::InstantiateObject(const std::string& path) {
    const Template<> piece = Templates::Find(PieceTemplate(path));
    // An unknown template leaves the current preview standing.
    if (!piece)
        return;
    DestroyActual();
    _actualObject = piece.Instantiate();
}

void BuildManager::DestroyActual() {
    if (_actualObject)
        _actualObject->Destroy();
    _actualObject = nullptr;
}

void BuildManager::SetStartBuild() {
    if (!IsActiveAndEnabled())
        return;
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>())
        if (toggle->IsOn())
            toggle->OnValueChanged(true);
}

void BuildManager::PlayGUISound() {
    Audio::Play2D("GUI (1)");
}

void BuildManager::OnUpdate() {
    if (!_actualObject || !CustomButton::Named("Build").GetButtonUp())
        return;
    BuildUnit& piece = _actualObject->Require<BuildUnit>();
    // Stability must exceed the minimum; a piece exactly at it is refused.
    if (piece.GetStability() <= piece.GetStabilityUnit().GetMinStability())
        return;
    if (GetModule<BuildModule>().GetContainers().size() >= BuildContainers::MostPieces) {
        Notifications::Notify(Localize("BuildingUI_LimitReached"));
        return;
    }
    auto& inventory = GetModule<PlayerInventoryModule>();
    // The whole cost is checked before anything is taken: with a cost of 10 and 5 and a stock of
    // 10 and 4, nothing is removed.
    for (const auto& [item, count] : _actualResources) {
        if (inventory.Count(item) < count) {
            Notifications::Notify(Localize("buildingUI_NotEnought"));
            return;
        }
    }

    piece.Build();
    SaveAfterFrame();
    AnalManager::OnBuild(_actualBuildItem->Id, PlayerLevel(), SceneNames::CurrentScene());
    GetModule<StatisticModule>().StoreStatitic(ActionType::Build, _actualBuildItem->Id, 1);
    for (const auto& [item, count] : _actualResources)
        inventory.Remove(item, count);
    HangUnder(piece.Object(), piece.GetStabilityUnit().GetParent());
    // Letting go comes before GetBuild, whose new preview would otherwise destroy the piece just
    // placed.
    _actualObject = nullptr;
    GetBuild(true);
}

}  // namespace Core
