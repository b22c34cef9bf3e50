/*
 * Copies numbers from the game's modules into labels and flashes those that changed. The equipment
 * view and the thirst and hunger view keep the values they last drew. `OnStart` fills these and
 * the normal colours, so it has to run before the first `OnUpdate`, which compares, flashes a
 * difference and stores the new value. `StatFlash::Play` keeps no record of a running flash and is
 * handed the colours to return to. The level is written without a flash.
 */
#include "screens/inventory/DollStats.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/items/EquipmentModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "screens/inventory/ItemPlaces.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

namespace {

// Cuts toward zero, so 99.9 gives 99. Converting NaN or infinity to int is undefined in C++, hence
// the 0 for them.
int Truncated(float value) {
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

std::string WholeNumber(float value) {
    return std::to_string(Truncated(value));
}

}  // namespace

void StatFlash::Play(SceneObject& swelling, Label& text, Image* icon, bool rose, Color textColor,
                     Color iconColor) const {
    const Color flash = rose ? RaftColors::Green : RaftColors::Red;
    text.SetColor(flash);
    if (icon)
        icon->SetColor(flash);
    // A swell still running would pull the scale against the new one.
    Tweens::Kill(swelling);
    // The callbacks run after the tweens, when the objects may be gone, so they hold references
    // that they test first.
    Ref<SceneObject> grown = swelling;
    Ref<Label> label = text;
    Ref<Image> image = icon;
    // Naming the member inside the lambda would capture `this`, which the callback could outlive.
    const float back = TimeToReturnScale;
    Tweens::Scale(swelling, ScaleValue, TimeToScale).OnComplete([=] {
        if (!grown)
            return;
        // The colours come back when the shrinking ends: with the default times, 0.3 + 0.3 = 0.6
        // seconds after the change.
        Tweens::Scale(*grown, Vec3(1), back).OnComplete([=] {
            if (label)
                label->SetColor(textColor);
            if (image)
                image->SetColor(iconColor);
        });
    });
}

void EquipStatsView::OnStart() {
    // One icon and one label stand for all four, so the four must share their normal colours.
    _cachedImageColor = _attackImage->GetColor();
    _cachedTextColor = _attack->GetColor();
    const auto& equipment = GetModule<EquipmentModule>();
    _cachedAttack = equipment.GetAttackStat();
    _cachedArmor = equipment.GetArmorStat();
    // Holds the base as `OnUpdate` adds it: with 60 and a bonus of 5 both have 65, and the first
    // frame shows no change.
    _cachedPlayerSpeed = _defaultUISpeed + equipment.GetPlayerSpeedStat();
    _cachedAttackSpeed = equipment.GetAttackSpeedStat();
}

void EquipStatsView::OnUpdate() {
    const auto& equipment = GetModule<EquipmentModule>();
    const float attack = equipment.GetAttackStat();
    const int armor = equipment.GetArmorStat();
    const int speed = _defaultUISpeed + equipment.GetPlayerSpeedStat();
    const float attackSpeed = equipment.GetAttackSpeedStat();

    const auto compare = [this](auto value, auto& cached, Label& text, Image& icon) {
        // Compares the exact values, not the text: attack going from 10.2 to 10.6 flashes though
        // the label stays at 10.
        if (value != cached)
            _flash.Play(icon.Object(), text, &icon, value > cached, _cachedTextColor, _cachedImageColor);
        cached = value;
    };
    compare(attack, _cachedAttack, *_attack, *_attackImage);
    compare(armor, _cachedArmor, *_armor, *_armorImage);
    compare(speed, _cachedPlayerSpeed, *_playerSpeed, *_playerSpeedImage);
    compare(attackSpeed, _cachedAttackSpeed, *_attackSpeed, *_attackSpeedImage);

    _attack->SetText(WholeNumber(attack));
    _armor->SetText(std::to_string(armor));
    _playerSpeed->SetText(std::to_string(speed));
    _attackSpeed->SetText(Format("{0:0.0}", std::isfinite(attackSpeed) ? attackSpeed : 0.f));
}

void ThirstAndHungerView::OnStart() {
    const auto& stats = GetModule<PlayerStatsModule>();
    _cachedThirst = stats.GetThirst();
    _cachedHunger = stats.GetHunger();
    _cachedTextColor = _thirst->GetColor();
}

void ThirstAndHungerView::OnUpdate() {
    const auto& stats = GetModule<PlayerStatsModule>();
    const float thirst = stats.GetThirst();
    const float hunger = stats.GetHunger();
    // The tuples point to the cached members, so that the loop writes the new values back into
    // them.
    for (auto [value, cached, text] :
         {std::tuple(thirst, &_cachedThirst, _thirst.Get()), std::tuple(hunger, &_cachedHunger, _hunger.Get())}) {
        if (value != *cached)
            _flash.Play(text->Object(), *text, nullptr, value > *cached, _cachedTextColor, _cachedTextColor);
        *cached = value;
        text->SetText(WholeNumber(value));
    }
}

void LevelAndNameView::OnUpdate() {
    _level->SetText(std::to_string(GetModule<ExperienceModule>().GetLvl()));
}

}  // namespace Core
