#include "worldmap/markers/IslandMarkers.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/RaftMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {

Vec2 MapToScreen(Vec3 point) {
    return Vec2(Ref(Camera::First())->WorldToScreenPoint(point));
}

void PlaceOver(SceneObject& widget, Vec3 point) {
    widget.SetPosition(Vec3(MapToScreen(point), 0));
}

void IslandMarker::OnCreate() {
    _button = Object().GetOrAdd<Button>();
    _button->OnClick.Add(*this, [this] { OnButtonClick(); });
}

void IslandMarker::Follow(SceneObject& target, AreaIsland* island, Vec3 addedOffset) {
    _buttonTarget = target;
    _currentIsland = island;
    _offset += addedOffset;
}

void IslandMarker::OnLateUpdate() {
    if (_buttonTarget)
        PlaceOver(Object(), _buttonTarget->Position() + _offset);
}

void IslandMarker::OnButtonClick() {
    PlayClickSound();
    if (_currentIsland && _currentIsland->CanTravel())
        TravelManager::Get().ShowStartTripInformationCanvas(_currentIsland->nameKey);
    GlobalMap::CameraMover::Get().SetPositionToMove(_buttonTarget->Position());
}

void OnIslandIcon::SetIslandIcon(SceneObject& target, int difficult, bool, AreaIsland* currentIsland, Vec3 addedOffset,
                                 SpritePtr) {
    _icon->SetSprite(_images.at(static_cast<size_t>(difficult - 1)));
    Follow(target, currentIsland, addedOffset);
}

void OnSpecialIslandIcon::SetIslandIcon(SceneObject& target, int, bool, AreaIsland* currentIsland, Vec3 addedOffset,
                                        SpritePtr image) {
    if (image)
        _sprite = std::move(image);
    _icon->SetSprite(_sprite);
    _button->OnClick.Add(*this, PlayClickSound);
    Follow(target, currentIsland, addedOffset);
}

Label& OnIslandTimer::Initialize(SceneObject& target, AreaIsland& island, Vec3 addedOffsetPos) {
    Follow(target, &island, addedOffsetPos);
    return *_text;
}

void OnPlayerBoatUI::OnLateUpdate() {
    const Vec3 raft = RaftMover::Get().Object().Position();
    PlaceOver(Object(), raft + _buttonOffset);

    const auto& travel = GetModule<RaftTravelModule>();
    if (!travel.GetIsTravel()) {
        _timerText->SetText("");
        return;
    }
    const int64_t left = travel.GetTimeLeft();
    _timerText->SetText(Format("{0:00}:{1:00}", left / 60, left % 60));
    PlaceOver(_timerText->Object(), raft + _timerOffset);
}

void AimOnPlayerUI::OnStart() {
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [] {
        PlayClickSound();
        GlobalMap::CameraMover::Get().SetPositionToMove(RaftMover::Get().Object().Position());
    });
}

}  // namespace Core
