/*
 * Feeds a single shared enemy panel. The static calls find it through _instance and only record
 * what to show, apart from the trailing bar and the floating number, which a hit sets at once.
 * OnUpdate reads that record, eases the bars towards the target health and hides the panel when
 * the record is too old or the health is gone.
 */
#include "screens/hud/DamageShower.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/NumberText.h"

namespace Core {

namespace {

constexpr Color NeutralColor{0.76171875f, 0.55859375f, 0.0703125f, 1};
constexpr Color AggressiveColor{0.6171875f, 0.04296875f, 0.05859375f, 1};
constexpr double TrailingBarDelay = 0.5;  ///< seconds

// The part of the remaining distance a bar covers in this frame: 0.1 for a frame of 0.02 seconds.
// The clamp makes a frame longer than 0.2 seconds land on the target, not beyond it.
float Share() {
    return std::clamp(Time::DeltaTime() * 5, 0.f, 1.f);
}

}  // namespace

void DamageShower::Notify(const std::string& name, float currentHP, float maxHP, float damage, EnemyType typeOfEnemy) {
    const Ref<DamageShower> panel = *_instance;
    if (!panel || maxHP <= 0)
        return;
    DamageInfo& info = panel->_currentInfo;
    info.NameOfEnemy = name;
    info.TargetNormalizedHp = currentHP / maxHP;
    info.DamageDone = damage;
    info.TimeStartShow = info.BackgroundHelathDelayStart = Time::Now();
    info.TypeOfEnemy = typeOfEnemy;
    // The trailing bar jumps back to the health before the hit. With 60 of 100 left after a hit of
    // 25 it starts at 0.85, while the front bar eases to 0.6.
    panel->_backgroundEnemyHealth->SetFillAmount(currentHP / maxHP + damage / maxHP);
    if (damage > 0)
        panel->ShowNumber(damage);
}

void DamageShower::ShowPanel(const std::string& name, float normalizedHp, EnemyType typeOfEnemy) {
    const Ref<DamageShower> panel = *_instance;
    if (!panel)
        return;
    // The trailing bar's delay is left alone, so aiming at a creature does not hold the bar back.
    DamageInfo& info = panel->_currentInfo;
    info.NameOfEnemy = name;
    info.TargetNormalizedHp = normalizedHp;
    info.TimeStartShow = Time::Now();
    info.TypeOfEnemy = typeOfEnemy;
}

void DamageShower::OnCreate() {
    _instance = this;
    _container->SetActive(false);
    _enemyHealth->SetFillAmount(1);
    // Long ago, so that the panel starts hidden.
    _currentInfo.TimeStartShow = -_secondsToShow - 1;
}

void DamageShower::ShowNumber(float damage) {
    FadeOutText& number = TakeFromPool(_countObjPool, _fadeOutObject, _enemyHealth->Object());
    // Puts the number at the end of the remaining health: on a bar 200 wide with 0.6 left, x is
    // 120. The height stays as laid out.
    RectTransform& place = number.Object().Require<RectTransform>();
    place.SetAnchoredPosition(
        {_enemyHealth->Rectangle().Size().x * _currentInfo.TargetNormalizedHp, place.AnchoredPosition().y});
    number.ShowAndFadeText("<color=#FEAE4E>-" + IntToStringCacher::GetString(damage));
}

void DamageShower::Hide() {
    _container->SetActive(false);
    for (const Ref<FadeOutText>& number : _countObjPool)
        if (number)
            number->Object().SetActive(false);
}

void DamageShower::OnUpdate() {
    const double now = Time::Now();
    // A killing hit leaves a target of 0, so the panel closes at the next update without waiting
    // out its time.
    if (now - _currentInfo.TimeStartShow > _secondsToShow || _currentInfo.TargetNormalizedHp <= 0) {
        Hide();
        return;
    }
    _container->SetActive(true);
    _enemyName->SetText(_currentInfo.NameOfEnemy);
    const float target = _currentInfo.TargetNormalizedHp;
    _enemyHealth->SetFillAmount(_enemyHealth->FillAmount() + (target - _enemyHealth->FillAmount()) * Share());
    if (now - _currentInfo.BackgroundHelathDelayStart > TrailingBarDelay)
        _backgroundEnemyHealth->SetFillAmount(_backgroundEnemyHealth->FillAmount() +
                                              (target - _backgroundEnemyHealth->FillAmount()) * Share());
    _enemyHealth->SetColor(_currentInfo.TypeOfEnemy == EnemyType::Neutral ? NeutralColor : AggressiveColor);
}

}  // namespace Core
