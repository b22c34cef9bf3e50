/*
 * Shows warnings about worn gear, thirst, hunger and a lost connection. Nothing here subscribes to
 * events: each component reads the game state anew every frame and sets its images from it, so a
 * warning goes away by itself once its cause is gone.
 */
#include "screens/hud/StatusWarnings.h"

#include "engine/ui/Image.h"
#include "rules/items/EquipmentModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/player/PlayerStatsModule.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

namespace {

constexpr float LowStat = 20;

}  // namespace

Color BodyStatusShower::WearColor(float wear) {
    if (wear > 0.5f)
        return Color::White();
    _anyYellowoOrRed = true;
    return wear >= 0.25f ? _yellowColor : _redColor;
}

void BodyStatusShower::OnUpdate() {
    // Must be reset before the WearColor calls below and read only after the last of them, the
    // weapon's.
    _anyYellowoOrRed = false;
    const EquipmentModule& equipment = GetModule<EquipmentModule>();
    const std::pair<EquipType, Ref<Image>> parts[] = {
        {EquipType::helm, _head}, {EquipType::boots, _boots}, {EquipType::pants, _pants}, {EquipType::shirt, _body}};
    for (const auto& [slot, image] : parts) {
        const StackPtr stack = equipment.GetEquip(slot);
        const auto* item = stack && !stack->IsEmpty() ? dynamic_cast<const IDurabityble*>(stack->Item()) : nullptr;
        // An empty slot, or an item without a positive full durability, stays white; this also
        // keeps the division from having a zero below it.
        image->SetColor(item && item->GetDurability() > 0 ? WearColor(static_cast<float>(stack->Durability()) /
                                                                      static_cast<float>(item->GetDurability()))
                                                          : Color::White());
    }
    _weapon->SetColor(WearColor(equipment.GetMainWeaponDurabilityNormalized()));
    _imagesContainer->SetActive(_anyYellowoOrRed);
}

void DehydratedAndHungerChecker::OnUpdate() {
    const PlayerStatsModule& stats = GetModule<PlayerStatsModule>();
    Show(*_dehydrated, stats.GetThirst());
    Show(*_starved, stats.GetHunger());
}

void DehydratedAndHungerChecker::Show(Image& icon, float stat) const {
    icon.Object().SetActive(stat <= LowStat || PingPong);
    const bool pulses = stat == 0 || PingPong;
    // The member `PingPong` hides the function of that name here, hence the `Engine::`. With the
    // default values alpha swings between 0.5 and 1.
    const float alpha =
        pulses ? Engine::PingPong(static_cast<float>(Time::Now()) * OneParam, SecondParam) + ThirdParam : 1;
    icon.SetColor(Color::White().WithAlpha(alpha));
}

void StatusesShower::Init(EngineSharedLogic& sharedLogic) {
    _sharedLogic = sharedLogic;
}

void StatusesShower::OnUpdate() {
    // Until Init has been called the reference is empty, and both images stay off.
    const bool shown = _sharedLogic && !_sharedLogic->IsInitialized() &&
                       _sharedLogic->CoreOwner().WithoutInternetTime() >
                           static_cast<float>(SharedLogicOwner::TimeToShowWarningWirhoutInternet);
    _blockImage->SetEnabled(shown);
    _noWifiImage->SetEnabled(shown);
    // The sign swells from its normal size to one and a half times that and back.
    if (shown)
        _noWifiImage->Object().SetLocalScale(Vec3(1 + Engine::PingPong(static_cast<float>(Time::Now()), 0.5f)));
}

}  // namespace Core
