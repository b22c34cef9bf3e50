/*
 * Handles furniture from the menu to its removal. FurnManager creates a preview whose FurnUnit
 * follows the view while enabled and looks up the aimed object among the enabled FurnAnchors. On
 * release of "Build" the manager checks limits, position and stock, then has the unit register
 * itself with the workshop or storage module and disables it, which restores its normal look.
 * FurnPlacer then hangs the object under the building piece below it. The id given at registration
 * links the unit, its box interaction and its FabriqueStateSwitcher to the module's record.
 */
#include "building/Furniture.h"

#include "building/BuildHud.h"
#include "building/BuildInteractions.h"
#include "building/BuildManager.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "player/PlayerHooks.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/BoxInteraction.h"
#include "rules/building/FurnitureModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

constexpr float VolumeShare = 0.4f;  ///< of a box's size: its half extents at 80 %

const FurnituresItems& FurnitureNamed(std::string_view id) {
    const auto* item = Definitions::Get<FurnituresItems>(id);
    if (!item)
        throw std::invalid_argument(Format("{0} is not furniture", id));
    return *item;
}

[[noreturn]] void WrongType() {
    throw std::out_of_range("furnitureItem.Type");
}

void SetNavCuts(const SceneObject& object, bool enabled) {
    for (NavCut* cut : object.GetAll<NavCut>())
        cut->SetEnabled(enabled);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// The menu reads -1 as unlimited. An item without a recipe gets 0, which its `count >= limit`
// check treats as already reached.
int FurnitureLimit(std::string_view id) {
    const auto* recipe = Definitions::Get<CraftRecipe>([id](const CraftRecipe& row) { return row.ProductId == id; });
    return recipe ? recipe->Limit : 0;
}

// Anchors

int FurnAnchor::GetLevel() const {
    // An anchor that hangs directly under a building piece takes that piece's current level, so an
    // upgrade raises it too. Otherwise its own placing level counts.
    if (const SceneObject* parent = Object().Parent())
        if (const auto* piece = parent->Get<BuildUnit>())
            return piece->GetLevel();
    return _placingLevel;
}

void FurnAnchor::OnEnable() {
    // The map is keyed by scene object, so that CorrectAnchor can go from a raycast hit to its
    // anchor. Disabled anchors leave it and cannot be built on.
    _anchors->insert_or_assign(&Object(), this);
}

void FurnAnchor::OnDisable() {
    _anchors->erase(&Object());
}

// Placing

void FurnPlacer::OnEnable() {
    if (!_hasRun)
        StartRoutine(Place());
}

Routine FurnPlacer::Place() {
    co_await NextFrame{};
    co_await NextFrame{};
    // A preview switches its placer off: it runs once its furniture has been placed.
    if (!IsActiveAndEnabled() || _hasRun)
        co_return;
    // Set before the search, so the placer runs once even if no piece is found below and it is
    // enabled again later.
    _hasRun = true;
    const SceneObject& origin = _rayOriginPoint ? *_rayOriginPoint : Object();
    for (const RaycastHit& hit :
         Physics::RaycastAll({origin.Position(), -Axis::Up}, _rayDistance, _layerMask, Triggers::Ignore)) {
        // Hits that are not building pieces are passed over, and the first piece in the list
        // becomes the parent. With none in reach, the object stays where it hangs.
        if (hit.object->Get<BuildUnit>()) {
            HangUnder(Object(), hit.object.Get());
            break;
        }
    }
}

// Enabling the unit means preview mode: the placer is held back, the normal mesh is hidden and
// navigation is not cut. OnDisable undoes the look, the collider and the cuts.
void FurnUnit::OnEnable() {
    if (_placer)
        _placer->SetEnabled(false);
    _camTrans = Ref(Camera::Main())->Object();
    SetActive(_normalMesh, false);
    SetNavCuts(Object(), false);
}

void FurnUnit::OnDisable() {
    SetActive(_normalMesh, true);
    SetActive(_greenMesh, false);
    SetActive(_redMesh, false);
    if (_boxCollider)
        _boxCollider->SetEnabled(true);
    SetNavCuts(Object(), true);
}

void FurnUnit::ShowLook(bool isValid) const {
    SetActive(_greenMesh, isValid);
    SetActive(_redMesh, !isValid);
}

void FurnUnit::OnLateUpdate() {
    if (CustomButton::Named("Rotate").GetButtonUp())
        _rotationOffset.y += _deltaAngle;

    // Validity is worked out afresh each frame, so a stale "correct" never survives looking away
    // from the anchor.
    _correct = false;
    const Ray view{_camTrans->Position(), _camTrans->Forward()};
    _hit = Physics::Raycast(view, _buildDistance, _layerMask, Triggers::Ignore);
    // The second ray only finds a resting point for a preview that cannot be placed; it never
    // makes the position valid.
    _hitGround = Physics::Raycast(view, _buildDistance, _placingLayer, Triggers::Include);

    if (_hit && CorrectAnchor(*_hit)) {
        const SceneObject& anchor = *_hit->object;
        // The pose is set before FreeVolume runs, because that check reads the object's own
        // position and rotation. The offset is turned with the anchor, so it keeps its direction
        // relative to it.
        Object().SetPose(anchor.Position() + anchor.Rotation() * _offsetPos,
                         anchor.Rotation() * Euler(_rotationOffset));
        const bool isValid = FreeVolume() && CorrectAnchor(*_hit);
        ShowLook(isValid);
        _correct = isValid;
        return;
    }
    // Without a fitting anchor the preview rests on the ground hit, or floats at full build
    // distance along the view. It turns with the camera's yaw and shows the red mesh.
    const Vec3 position = _hitGround ? _hitGround->point + Object().Rotation() * _offsetPos
                                     : view.origin + view.direction * _buildDistance;
    Object().SetPose(position, Euler(_rotationOffset + Vec3(0, _camTrans->EulerAngles().y, 0)));
    ShowLook(false);
}

bool FurnUnit::CorrectAnchor(const RaycastHit& hit) const {
    const auto found = FurnAnchor::Anchors().find(hit.object.Get());
    if (found == FurnAnchor::Anchors().end() || !found->second)
        return false;
    const FurnAnchor& anchor = *found->second;
    const int floor = FurnitureNamed(_id).Floor;
    // The floor is a minimum: with Floor 2, an anchor at level 1 is refused and one at level 2 or
    // 3 passes. Zero or less sets no demand.
    if (floor > 0 && anchor.GetLevel() < floor)
        return false;
    return anchor.GetType() == static_cast<uint8_t>(_type);
}

bool FurnUnit::FreeVolume() const {
    if (!_boxCollider)
        return true;
    const SceneObject& object = Object();
    // Only the x scale is used, so the object is taken to be scaled evenly. A box of size 1 at
    // scale 2 gives half extents of 0.8, against a true half of 1, which leaves room for touching
    // neighbours.
    const float scale = object.WorldScale().x;
    const Vec3 center = object.Position() + object.Rotation() * (_boxCollider->Center() * scale);
    return !Physics::CheckBox(center, _boxCollider->Size() * VolumeShare * scale, object.Rotation(),
                              _checkVolumeLayers);
}

void FurnUnit::AddContainer(FurnitureType type, int id) {
    auto& box = Object().Add<BoxInteraction>();
    box.FurnitureType = type;
    box.Id = id;
    box._boxNameKey = Item->GetNameKey();
    if (type != FurnitureType::box)
        box._currentIconInteraction = IconInteractionType::Furniture;
}

// Registration comes first because the id it returns is needed by the box interaction and by the
// state switcher. Decor has no record in either module and so gets no interaction.
void FurnUnit::Build(const FurnituresItems& furnitureItem) {
    (*OnTutorBuild)();
    Item = &furnitureItem;
    SetActive(_greenMesh, false);
    SetActive(_redMesh, false);

    switch (Item->Type) {
    case FurnitureType::oven:
    case FurnitureType::factory:
        FurnitureId = GetModule<FabriquesModule>().RegisterNew(Item->Id, FabriqueState::Normal);
        AddContainer(Item->Type, FurnitureId);
        break;
    case FurnitureType::decor: break;
    case FurnitureType::box:
        FurnitureId = GetModule<StoragesModule>().RegisterStorage(Item->Slots);
        AddContainer(Item->Type, FurnitureId);
        break;
    default: WrongType();
    }
    if (auto* look = Object().Get<FabriqueStateSwitcher>())
        look->Setup(FurnitureId);

    // The placer's two-frame wait starts here, after OnEnable had switched it off for the preview.
    if (_placer)
        _placer->SetEnabled(true);
    Audio::PlayFollowing("Build_Wood", Object());
    AnalManager::OnBuild(Item->Id, PlayerLevel(), SceneNames::CurrentScene());
}

// The saved id is used again and nothing is registered here, so the module's record for a workshop
// or box must exist under that id.
void FurnUnit::SetupFromSave(int furnitureIdInt, const std::string& furnitureId) {
    FurnitureId = furnitureIdInt;
    Item = &FurnitureNamed(furnitureId);
    if (Item->Type != FurnitureType::decor) {
        AddContainer(Item->Type, FurnitureId);
        if (auto* look = Object().GetInChildren<FabriqueStateSwitcher>(Search::IncludeInactive))
            look->Setup(FurnitureId);
    }
    SetEnabledOn<PreBuildColor>(Object(), false);
    SetNavCuts(Object(), true);
}

// This also tells the player why removal is refused, so each call on a working workshop or a
// filled box raises a notification.
bool FurnUnit::CanRemove() const {
    switch (Item->Type) {
    case FurnitureType::oven:
    case FurnitureType::factory:
        if (GetModule<FabriquesModule>().IsFabriqueEmpty(FurnitureId))
            return true;
        Notifications::Notify(Localize("buildingUI_FactoryIsWorking"));
        return false;
    case FurnitureType::decor: return true;
    case FurnitureType::box:
        if (GetModule<StoragesModule>().IsEmpty(FurnitureId))
            return true;
        Notifications::Notify(Localize("buildingUI_ChestNotEmpty"));
        return false;
    default: WrongType();
    }
}

void FurnUnit::OnRemove() {
    // Callers are expected to ask CanRemove first; here a refusal is an error, raised before
    // anything has changed.
    if (!CanRemove())
        throw std::runtime_error("Try to remove not empty furniture");
    switch (Item->Type) {
    case FurnitureType::oven:
    case FurnitureType::factory: GetModule<FabriquesModule>().UnRegisterFabrique(FurnitureId); break;
    case FurnitureType::box: GetModule<StoragesModule>().UnRegisterStorage(FurnitureId); break;
    case FurnitureType::decor: break;
    default: WrongType();
    }
    GetModule<PlayerInventoryModule>().Add(_id, 1, 0, 1.0f);
    Audio::PlayFollowing("Build_Remove", Object());
    Object().Destroy();
    AnalManager::OnRemove(_id, PlayerLevel(), SceneNames::CurrentScene());
    // The -1 balances the 1 that FurnManager stores when the item is placed.
    GetModule<StatisticModule>().StoreStatitic(ActionType::Build, _id, -1);
}

// Workshops

void FabriqueStateSwitcher::Setup(int fabriqueId) {
    _currentFabriqueId = fabriqueId;
    // Unsubscribing first keeps a single subscription if Setup is called again with another id.
    Events().UnSubscribeTo<FabriqueStateChangeEvent>(*this);
    Events().SubscribeTo<FabriqueStateChangeEvent>(*this, [this](const auto& event) { UpdateState(event); });
    // The handler ignores the event's content and reads the state from the module, so an empty
    // event is enough to set the first look.
    UpdateState({});
}

void FabriqueStateSwitcher::OnDestroy() {
    if (_currentFabriqueId >= 0)
        Events().UnSubscribeTo<FabriqueStateChangeEvent>(*this);
}

void FabriqueStateSwitcher::UpdateState(const FabriqueStateChangeEvent&) {
    auto& fabriques = GetModule<FabriquesModule>();
    // Every switcher hears every repair, also one whose workshop has been taken away since.
    if (_currentFabriqueId == -1 || !fabriques.Exist(_currentFabriqueId))
        return;
    const FabriqueState state = fabriques.GetConcreteFabriqueinfo(_currentFabriqueId)->StateOfFabrique;
    if (state != FabriqueState::Normal && state != FabriqueState::Broken)
        throw std::logic_error(Format("Fabrique state {0} is not implemented", static_cast<int>(state)));
    const bool isBroken = state == FabriqueState::Broken;
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->mesh = isBroken ? BrokenMesh : NormalMesh;
    // A broken workshop cannot be taken back into the inventory until it is normal again.
    SetEnabledOn<FurnRemoveInteraction>(Object(), !isBroken);
}

// The menu

void FurnManager::OnCreate() {
    _furnitureModule = &GetModule<FurnitureModule>();
}

void FurnManager::OnEnable() {
    // The entries double as the sign that the menu exists, so later enables reuse them and only
    // replay the selection.
    if (_furnUnits.empty()) {
        _furnItems = Definitions::GetAll<FurnituresItems>();
        for (const FurnituresItems* item : _furnItems) {
            FurnUnitUI& entry = _furnUnitWindow.Instantiate(_furnUnitParent.Get());
            entry.Init(SpriteOf(item->LoadIcon()));
            entry.SetID(item->Id);
            Toggle& toggle = entry.GetToggle();
            toggle.SetGroup(_furnUnitParent->Get<ToggleGroup>());
            // Listeners that came with the template are dropped, leaving the two added here. The
            // id is captured by value, one for each entry.
            toggle.OnValueChanged.Clear();
            toggle.OnValueChanged.Add(*this, [this, id = item->Id](bool value) { GetFurniture(value, id); });
            toggle.OnValueChanged.Add(*this, [](bool) { PlayGUISound(); });
            _furnUnits.emplace_back(&entry);
        }
        SetActive(_aboutLimitsObject, false);
        SetArray();
    }
    SetStartBuild();
    SetActive(_rotateButton, true);
}

void FurnManager::OnDisable() {
    DestroyActual();
    SetActive(_rotateButton, false);
}

void FurnManager::GetFurniture(bool state, const std::string& id) {
    if (!state) {
        DestroyActual();
        return;
    }
    InstantiateObject(id);
    _actualItem = &FurnitureNamed(id);
}

void FurnManager::InstantiateObject(const std::string& path) {
    const Template<> furniture = Templates::Find(FurnitureTemplate(path));
    if (!furniture)
        return;
    // The old preview goes only once the new template is known to exist.
    DestroyActual();
    _actualObject = furniture.Instantiate();
    FurnUnit& unit = *Ref<FurnUnit>(_actualObject->GetInChildren<FurnUnit>(Search::IncludeInactive));
    unit.SetEnabled(true);
    unit.SetID(path);
    // The preview's own box is switched off so that the aiming rays and the volume check do not
    // meet it. The unit's OnDisable switches its collider on again.
    if (auto* box = _actualObject->GetInChildren<BoxCollider>(Search::IncludeInactive))
        box->SetEnabled(false);
    SetTextInformation(unit);
}

void FurnManager::SetTextInformation(const FurnUnit& actualBuilding) {
    const int floor = FurnitureNamed(actualBuilding.GetID()).Floor;
    const int count = _furnitureModule->GetContainersCount(actualBuilding.GetFurnIDByte());
    const int limit = FurnitureLimit(actualBuilding.GetID());
    Log::Info("{0}   {1}", floor, limit);
    SetActive(_aboutLimitsObject, limit != -1);
    std::string text = Localize(Format("canBuild_on_tier{0}_floor", floor));
    // The limit is passed before the count: a limit of 3 with 1 standing fills the text with 3,
    // then 1.
    if (limit != -1)
        text += "\n" + Format(Localize("building_count_limit"), limit, count);
    if (_aboutBuildingLimits)
        _aboutBuildingLimits->SetText(text);
}

void FurnManager::DestroyActual() {
    if (!_actualObject)
        return;
    _actualObject->Destroy();
    _actualObject = nullptr;
    SetActive(_aboutLimitsObject, false);
}

void FurnManager::SetStartBuild() {
    if (!IsActiveAndEnabled())
        return;
    // Runs the listeners of a toggle that is already on, since its value does not change and would
    // otherwise bring back no preview.
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>())
        if (toggle->IsOn())
            toggle->OnValueChanged(true);
}

void FurnManager::SetArray() {
    auto& inventory = GetModule<PlayerInventoryModule>();
    for (const Ref<FurnUnitUI>& entry : _furnUnits)
        entry->SetActive(inventory.Count(entry->GetID()) > 0);
}

void FurnManager::PlayGUISound() {
    Audio::Play2D("GUI (1)");
}

void FurnManager::OnUpdate() {
    auto& inventory = GetModule<PlayerInventoryModule>();
    bool holdsAny = false;
    // Stock is read every frame, so an entry appears or vanishes as soon as the inventory changes,
    // whatever changed it.
    for (const Ref<FurnUnitUI>& entry : _furnUnits) {
        const int held = inventory.Count(entry->GetID());
        entry->SetActive(held > 0);
        entry->SetCount(held);
        holdsAny = holdsAny || held > 0;
    }
    if (_emptyLabel)
        _emptyLabel->SetText(holdsAny ? std::string() : Localize("buildingUI_noFurnInInventory"));

    if (!_actualObject || !CustomButton::Named("Build").GetButtonUp())
        return;
    auto& unit = _actualObject->Require<FurnUnit>();
    const int count = _furnitureModule->GetContainersCount(unit.GetFurnIDByte());
    const int limit = FurnitureLimit(unit.GetID());
    // Two caps apply: the item's own, unless it is -1, and the total of all furniture. With a
    // limit of 2 and 2 standing, the third is refused.
    if ((limit != -1 && count >= limit) ||
        _furnitureModule->GetContainers().size() >= FurnitureContainers::MostPieces) {
        Notifications::Notify(Localize("BuildingUI_LimitReached"));
        return;
    }
    if (!unit.GetCorrect() || inventory.Count(unit.GetID()) <= 0)
        return;

    unit.Build(*_actualItem);
    GetModule<StatisticModule>().StoreStatitic(ActionType::Build, unit.GetID(), 1);
    // Disabling ends the following of the view and, through OnDisable, brings back the normal
    // mesh, the collider and the navigation cuts.
    unit.SetEnabled(false);
    SetActive(_aboutLimitsObject, false);
    inventory.Remove(unit.GetID(), 1);
    // Cleared before the toggles go off, because their listener calls DestroyActual and would take
    // the placed furniture with it.
    _actualObject = nullptr;
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>())
        if (toggle->IsOn())
            toggle->SetOn(false);
    BuildManager::SaveAfterFrame();
}

}  // namespace Core
