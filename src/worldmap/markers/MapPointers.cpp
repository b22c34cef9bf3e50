/*
 * Runs the arrows that point to things out of view, and the mark over the player's corpse. A
 * receiver makes an arrow when enabled and removes it when disabled, while the arrow itself
 * follows its target late in each frame. The corpse's arrow is shared through
 * `DeathIndicator::Pointer`, which `IslandPointerModifier` watches to switch off the arrow of the
 * same island.
 */
#include "worldmap/markers/MapPointers.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/islands/IslandObjectsModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {

void AimOnGlobalMapUnit::OnStart() {
    // The target is read at the tap, so `Init` may come before or after the start.
    _button->OnClick.Add(*this, [this] { GlobalMap::CameraMover::Get().SetPositionToMove(_buttonTarget->Position()); });
}

GlobalMapObjectPointer& GlobalMapObjectPointer::Get() {
    SceneObject& layer = GlobalMapUI::Get().GetOnMapUiTransform();
    return Templates::Load(TemplatePath).Instantiate(&layer).Require<GlobalMapObjectPointer>();
}

void GlobalMapObjectPointer::SetPointer(SceneObject& target, SpritePtr sprite, Vec3 targetWorldOffset) {
    _buttonTarget = target;
    _targetWorldOffset = targetWorldOffset;
    _targetIcon->SetSprite(std::move(sprite));
    _aimOnComponent->Init(target);
}

void GlobalMapObjectPointer::OnLateUpdate() {
    if (!_buttonTarget)
        return;
    const Vec2 screen = Application::ScreenSize();
    const Vec2 target = MapToScreen(TargetPoint());
    // On an 800 by 600 screen with margins of 50 and a scale of 1, a target at (900, 300) is held
    // at (750, 300). A target within the margins comes back unchanged, which is why an exact
    // comparison can tell that no arrow is needed.
    const Vec2 place =
        glm::clamp(target, _bottomLineOffset * Canvas::ScaleFactor(), screen - _topLineOffset * Canvas::ScaleFactor());
    SetPointerVisible(place != target);
    if (place == target)
        return;

    const Vec2 outwards = place - glm::floor(screen / 2.0f);
    // The 90 degrees make up for an arrow that points down when unturned: straight right gives 0 +
    // 90. The icon is turned back by the same angle to stay upright.
    const float angle = std::atan2(outwards.y, outwards.x) * RadToDeg + 90;
    Object().SetPosition(Vec3(place, 0));
    Object().SetLocalEulerAngles({0, 0, angle});
    _targetIcon->Object().SetLocalEulerAngles({0, 0, -angle});
    KeepClearOfPanels(Object());
}

void GlobalMapPointerReciever::OnEnable() {
    _pointer = GlobalMapObjectPointer::Get();
    _pointer->SetPointer(Object(), _icon, _targetWorldOffset);
}

void GlobalMapPointerReciever::OnDisable() {
    if (_pointer)
        _pointer->Remove();
}

void IslandPointerModifier::OnCreate() {
    _globalMapPointerReciever = Object().GetInChildren<GlobalMapPointerReciever>(Search::IncludeInactive);
}

void IslandPointerModifier::OnLateUpdate() {
    const Ref<GlobalMapObjectPointer> corpse = *DeathIndicator::Pointer;
    // Acts only when the corpse's arrow appears or goes. Disabling the receiver removes the
    // island's own arrow, and enabling it makes a new one.
    if (std::exchange(_deathPointer, static_cast<bool>(corpse)) != static_cast<bool>(corpse))
        _globalMapPointerReciever->SetEnabled(!corpse || corpse->GetTarget() != &Object());
}

void DeathIndicator::OnLateUpdate() {
    const auto& islands = GetModule<IslandObjectsModule>();
    const auto death = islands.GetDieInfo();
    const std::string scene = death ? std::string(death->IslandName) : "";
    const int left = islands.GetSecondsForCorpAlive();
    // At home the mark has no countdown. Elsewhere 125 seconds show as "2:05", and at 0 the mark
    // is hidden.
    if (scene == IslandObjectsModule::HomeScene)
        Show(scene, "∞");
    else if (left > 0)
        Show(scene, Format("{0}:{1:00}", left / 60, left % 60));
    else
        Hide();
}

void DeathIndicator::Show(const std::string& scene, const std::string& timeLeft) {
    // The island is looked up once and kept until `Hide`, so that the next corpse is looked up
    // afresh.
    if (!_followTransform) {
        const auto island = AreaIsland::IslandNamesToSceneMap->find(scene);
        if (island == AreaIsland::IslandNamesToSceneMap->end())
            return Hide();
        _followTransform = TravelManager::Get().GetIslandTrans(island->second);
    }
    if (!*Pointer) {
        Pointer = GlobalMapObjectPointer::Get();
        (*Pointer)->SetPointer(*_followTransform, _deathIcon, {0, 3, 0});
    }
    _content->SetActive(true);
    _timer->SetText(timeLeft);
    Object().SetPosition(Vec3(MapToScreen(_followTransform->Position()), 0) + _offset * Canvas::ScaleFactor());
}

void DeathIndicator::Hide() {
    _content->SetActive(false);
    _followTransform = nullptr;
    // The shared reference is emptied before the arrow is removed, so `IslandPointerModifier` sees
    // the corpse gone and the second call to `Hide` finds nothing to remove.
    if (const Ref<GlobalMapObjectPointer> pointer = std::exchange(*Pointer, nullptr))
        pointer->Remove();
}

}  // namespace Core
