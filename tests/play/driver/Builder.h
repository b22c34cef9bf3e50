#pragma once

#include "building/Savers.h"
#include "engine/render/Camera.h"
#include "play/driver/PlayDriver.h"
#include "player/movement/FirstPersonControl.h"

namespace Testing {

/// The home island's building site, whose frame the house is laid out in: cells of 2 m with odd centres.
inline SceneObject& Site() {
    return Ref(SceneObject::FindFirst<BuildSaver>())->Object();
}

inline Vec3 OnSite(Vec3 local) {
    return Site().TransformPoint(local);
}

inline SceneObject& Player() {
    return *Ref(SceneObject::FindWithTag("Player"));
}

/// Puts the player's feet at a place of the site and turns the view to a point of the site, as the player would.
inline void StandAndLook(PlayDriver& game, Vec3 feetOnSite, Vec3 targetOnSite) {
    SceneObject& player = Player();
    player.SetPosition(OnSite(feetOnSite));
    game.Step();
    auto& control = player.Require<FirstPersonControl>();
    const Vec3 eye = control.CameraParent().Position();
    const Vec3 way = Normalized(OnSite(targetOnSite) - eye);
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    const float pitch = -glm::degrees(std::asin(way.y));
    player.SetEulerAngles({0, yaw, 0});
    control.CameraParent().SetLocalEulerAngles({pitch, 0, 0});
    game.Step(2);
}

}  // namespace Testing

#include "building/BuildHud.h"
#include "content/building/BuildingContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/controls/CustomInput.h"
#include "rules/building/BuildModule.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Testing {

/// Build mode, in the HUD.
inline BuildingShower& BuildMode() {
    return *Ref(SceneObject::FindFirst<BuildingShower>());
}

/// Runs on until build mode's panels have slid in or out.
inline void AwaitBuildModeSlide(PlayDriver& game) {
    game.Wait(BuildMode()._estimatedTime + PlayDriver::FrameTime);
}

/// Runs on until the build panel has folded or unfolded.
inline void AwaitFold(PlayDriver& game) {
    game.Wait(Ref(SceneObject::FindFirst<BuildingSmaller>())->_estimatedTime + PlayDriver::FrameTime);
}

}  // namespace Testing

namespace Testing {

/// The place of the site where the player stands to build, within reach of the site's mark.
inline const Vec3 Yard{2, 0, 1};
/// Inside the house, by its copper chest at the back wall.
inline const Vec3 ByTheHouseChest{9, 0, 11};

/// Adds a piece to the house, on the floor that stands on the ground at a cell of the site, at an offset from the floor
/// and a yaw in the site's frame, at the top level.
inline void AddPiece(BuildContainerList& pieces, Vec2 cell, BuildPathBad kind, Vec3 offset, float yaw) {
    const auto floor = std::ranges::find_if(pieces, [&](const auto& piece) {
        return piece->BuildParentID == 0 && piece->LocalPositionX == cell.x && piece->LocalPositionZ == cell.y;
    });
    if (floor == pieces.end())
        throw std::runtime_error(Format("No floor stands at ({0}, {1})", cell.x, cell.y));
    const Vec3 local = glm::inverse(Euler(0, (*floor)->LocalRotationY, 0)) * offset;
    pieces.push_back(std::make_shared<BuildContainer>(BuildContainer{
        .LocalPositionX = local.x,
        .LocalPositionY = local.y,
        .LocalPositionZ = local.z,
        .Stability = (*floor)->Stability * StabilityGain,
        .BuildPath = static_cast<uint8_t>(kind),
        .BuildID = static_cast<int32_t>(pieces.size()) + 1,
        .BuildParentID = (*floor)->BuildID,
        .LocalRotationY = yaw - (*floor)->LocalRotationY,
        .Level = 3,
    }));
}

/// Before the game starts, walls the new game's house's back room in all round but for a door onto its porch, and its
/// windows: the room of the cells from (5, 9) to (9, 11) and (11, 11).
inline void WallTheBackRoomIn() {
    BuildContainerList pieces = GetModule<BuildModule>().GetContainers();
    AddPiece(pieces, {7, 9}, BuildPathBad::DoorWoodNew, {0, 0, -1}, 0);
    AddPiece(pieces, {5, 11}, BuildPathBad::WallWoodNew, {-1, 0, 0}, 90);
    AddPiece(pieces, {7, 11}, BuildPathBad::WallWoodNew, {0, 0, 1}, 0);
    GetModule<BuildModule>().SetContainers(std::move(pieces));
}

/// Opens build mode by its button, standing in the yard.
inline void OpenBuildMode(PlayDriver& game) {
    BuildMode();
    Player();
    StandAndLook(game, Yard, {2, 0, 6});
    game.Wait(0.2f);
    game.Tap(game.Find("BuildModeButton"));
    AwaitBuildModeSlide(game);
}

/// Taps a category's tab: "build", "upgrade", "furniture" or "delete".
inline void ChooseCategory(PlayDriver& game, const std::string& glyph) {
    game.Tap(game.Find("Tab_" + glyph));
    game.Step(2);
}

/// The entry of the menu that shows this picture, such as "Wall_1_icon" or "furniture_box_wood_icon".
inline SceneObject& Entry(std::string_view icon) {
    for (Image* image : SceneObject::FindAll<Image>())
        if (image->GetSprite() && image->GetSprite()->Name().ends_with(icon) && image->Object().Name() == "Icon")
            return *image->Object().Parent();
    throw std::runtime_error(std::string("No entry shows ") + std::string(icon));
}

/// Taps the entry of the menu that shows this picture.
inline void ChooseEntry(PlayDriver& game, std::string_view icon) {
    game.Tap(Entry(icon));
    game.Step(2);
}

/// Whether a notice with the text of this key waits for the feed or is shown, within two seconds.
inline bool Notified(PlayDriver& game, std::string_view key) {
    const std::string text = Localize(key);
    return game.WaitUntil(
        [&] {
            return PlayDriver::FindText(text) ||
                   std::ranges::any_of(*Notifications::Queue, [&](const auto& notice) { return notice->Text == text; });
        },
        2);
}

/// Presses and releases one of the game's named buttons by a finger, as "Build" or "Delete".
inline void Use(PlayDriver& game, const std::string& button) {
    game.Tap(CustomButton::Named(button).Object());
    game.Step(2);
}

}  // namespace Testing
