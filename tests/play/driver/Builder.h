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
