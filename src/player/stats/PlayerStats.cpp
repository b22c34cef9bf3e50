/*
 * Connects the player object to the rule modules that hold health, hunger, thirst and experience.
 * `DamageReceiver` passes a hit to `SharedLogicPlayerStats`, which applies it to
 * `PlayerStatsModule`, and `StatsTicker` drains the same module by timers. Those paths only report
 * a death to analytics; it is played out by the routine behind `HeroDie`, which saves, waits for
 * the animation and opens the death window. `SharedLogicXP` recomputes its copy of the level from
 * `ExperienceModule` on each update event.
 */
#include "player/stats/PlayerStats.h"

#include "engine/animation/Animator.h"
#include "player/PlayerHooks.h"
#include "player/movement/AnimatorUtilities.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/sound/ObjectSounds.h"
#include "player/stats/AbstractMob.h"
#include "rules/GameEvents.h"
#include "rules/economy/MoneyModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"

namespace Core {

namespace {

constexpr float DeathFadeSeconds = 2;

void ReportDeath(const std::string& reason) {
    AnalManager::PlayerDied(PlayerLevel(), reason, SceneNames::CurrentScene());
}

/// Counts down by this frame's time; when it has run out, winds it up again and answers true.
bool Elapse(float& countdown, float step) {
    countdown -= Time::DeltaTime();
    if (countdown > 0)
        return false;
    // The overshoot is dropped: with 0.01 left and a frame of 0.03, a step of 15 starts again at
    // 15, not 14.98. A long frame thus gives one tick at most.
    countdown = step;
    return true;
}

}  // namespace

void SharedLogicPlayerStats::OnEnable() {
    Events().SubscribeTo<LevelUpEvent>(
        *this, [](const auto&) { AnalManager::PushLvlUp(PlayerLevel(), GetModule<MoneyModule>().GetMoneyAmount()); });
    Events().SubscribeTo<PlayerStatsStarvedEvent>(*this, [this](const auto&) { OnStarved(); });
    Events().SubscribeTo<PlayerStatsDehydratedEvent>(*this, [this](const auto&) { OnDehydrated(); });
    PlayerStats = this;
}

void SharedLogicPlayerStats::OnDisable() {
    Events().UnSubscribeTo<LevelUpEvent>(*this);
    Events().UnSubscribeTo<PlayerStatsStarvedEvent>(*this);
    Events().UnSubscribeTo<PlayerStatsDehydratedEvent>(*this);
    PlayerStats = nullptr;
}

void SharedLogicPlayerStats::ProceedDamage(float value, SceneObject* sender) {
    if (_isDied)
        return;
    if (auto* voice = sender ? sender->Get<IslandObjectSoundController>() : nullptr; voice && voice->IsEnabled())
        voice->PlaySingle(SoundType::Attack);
    // Damage comes first in the condition, so it is applied whoever the sender is, even null. The
    // rest only decides whether a deadly hit is reported here.
    if (GetModule<PlayerStatsModule>().ProceedDamage(value) && sender && sender->Tag() == "Enemy") {
        const auto* mob = sender->Get<AbstractMob>();
        ReportDeath(mob && mob->IsIslandMob() ? mob->GetMobID() : "Undefined");
    }
}

void SharedLogicPlayerStats::AddHunger(float value) {
    GetModule<PlayerStatsModule>().AddHunger(value);
}

void SharedLogicPlayerStats::AddThirst(float value) {
    GetModule<PlayerStatsModule>().AddThirst(value);
}

void SharedLogicPlayerStats::ResetStats() {
    GetModule<PlayerStatsModule>().Reset();
}

float SharedLogicPlayerStats::GetHealth() const {
    return GetModule<PlayerStatsModule>().GetHealth();
}

float SharedLogicPlayerStats::GetHunger() const {
    return GetModule<PlayerStatsModule>().GetHunger();
}

float SharedLogicPlayerStats::GetThirst() const {
    return GetModule<PlayerStatsModule>().GetThirst();
}

Routine SharedLogicPlayerStats::Die() {
    // Marks the player dead before anything else: a second `HeroDie` ends here, and
    // `DamageReceiver` refuses further hits.
    if (std::exchange(_isDied, true))
        co_return;
    const Ref<Animator> animator = Object().Get<Animator>();
    animator->SetTrigger(AnimatorHashes::Death);
    OnDie();
    SetEnabledOn<PlayerAutoHarvester>(Object(), false);
    // Has to precede the save below, so that the saved game knows of this death.
    GetModule<IslandObjectsModule>().RegisterDeath(SharedVector3::FromVector(Object().Position()));
    YesNoDialog::DestroyCurrent();
    EngineSharedLogic::Instance()->Save();

    // The trigger does not change the state at once, and the length read below must be that of the
    // death clip.
    while (animator->GetCurrentState(0).name != "Death")
        co_await EndOfFrame{};
    // Leaves just enough of the clip for the fade: a clip of 5 seconds is waited on for 3, and the
    // fade takes the last 2.
    co_await Seconds{animator->GetCurrentState(0).length - DeathFadeSeconds};
    SimpleUI::Instance()->GetOrCreate<FadeView>().Show(
        DeathFadeSeconds, [] { playerHooks->ShowDeadPopUp(); }, FadeView::FadeType::FadeIn);
    SetEnabledOn<StatsTicker>(Object(), false);
}

void StatsTicker::OnStart() {
    // Wound up in full, since timers left at 0 would all run out on the first update.
    _hungerTimer = _hungerTimeStep;
    _thirstTime = _thirstTimeStep;
    _damageTime = _damageTimeStep;
}

void StatsTicker::OnUpdate() {
    // Returns before the timers are touched, so they stand still during the tutorial.
    if (!GetModule<TutorialModule>().IsTutorialCompleted())
        return;
    PlayerStatsModule& stats = GetModule<PlayerStatsModule>();
    if (Elapse(_hungerTimer, _hungerTimeStep))
        stats.AddHunger(-_hungerValueStep);
    if (Elapse(_thirstTime, _thirstTimeStep))
        stats.AddThirst(-_thirstValueStep);
    if (!Elapse(_damageTime, _damageTimeStep))
        return;
    const auto kills = [&](float damage) {
        playerHooks->ShowDamage();
        return stats.ProceedCrystalDamage(damage);
    };
    // Both needs can hurt in one tick, 2 damage in all by default. If thirst already kills, the
    // second hit is skipped, and the death is reported once.
    if ((stats.IsDehydrated() && kills(_damageOnDegyDrated)) || (stats.IsStarved() && kills(_damageOnStarved)))
        ReportDeath("hunger/thirst");
}

void DamageReceiver::Damage(float value, SceneObject* sender) {
    if (!CanBeDamaged())
        return;
    playerHooks->ShowDamage();
    Object().Require<IStatsable>().ProceedDamage(value, sender);
    if (CanBeDamaged())
        OnHurt();
}

void MobDamageReceiver::Damage(float value, SceneObject* sender) {
    // A hit without a sender has no tag to compare, so it goes through.
    if (!sender || sender->Tag() != _ignoredTag)
        DamageReceiver::Damage(value, sender);
}

void SharedLogicXP::OnEnable() {
    Events().SubscribeTo<XPUpdateEvent>(*this, [this](const auto&) { ChangeXP(); });
    Events().SubscribeTo<LevelUpEvent>(*this, [this](const auto&) { LevelUp(); });
    // Catches up with what changed while nothing was subscribed.
    ChangeXP();
}

void SharedLogicXP::OnDisable() {
    Events().UnSubscribeTo<XPUpdateEvent>(*this);
    Events().UnSubscribeTo<LevelUpEvent>(*this);
}

void SharedLogicXP::ChangeXP() {
    const ExperienceModule& experience = GetModule<ExperienceModule>();
    _level = experience.GetLvl();
    const int floor = experience.XpForLevel(_level);
    const int ceiling = experience.ExpToNextLvl();
    _experience = experience.GetXP() - static_cast<float>(floor);
    // With a floor of 100, a ceiling of 300 and 150 points, 50 are gained within the level and the
    // share is 50 / 200 = 0.25. A ceiling of -1 means that no level follows.
    _inherentXP = ceiling == -1 ? 1 : _experience / static_cast<float>(ceiling - floor);
    OnXPUpdate();
}

void SharedLogicXP::GetAlotExpDebug() {
    GetModule<ExperienceModule>().AddExp(1000);
}

Routine XPReceiver::FindPlayer() {
    while (!_sharedLogicXP) {
        // A player found without a `SharedLogicXP` leaves the reference empty, so the search goes
        // on.
        if (const SceneObject* player = SceneObject::FindWithTag(IsPlayerChecker::PlayerTag))
            _sharedLogicXP = player->Get<SharedLogicXP>();
        co_await Seconds{1};
    }
}

}  // namespace Core
