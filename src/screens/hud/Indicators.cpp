/*
 * Turns the player's health, experience and hits into moving bars, floating numbers and screen
 * flashes. The health and experience bars subscribe to game events while enabled. An event handler
 * only sets a new target, and the per-frame updates or routines then carry the images toward it.
 * Floating numbers come from a pool whose free entries are the switched-off objects, so a text
 * that has faded out is ready for reuse. The red edge uses no events and compares health with its
 * last known value each frame.
 */
#include "screens/hud/Indicators.h"

#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rules/GameEvents.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "screens/hud/NumberText.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

namespace {

constexpr float HealthScale = PlayerStatsModule::MaxValue;
constexpr float BarSpeed = 5;              ///< share of the way a second
constexpr float TrailingBarDelay = 0.25f;  ///< seconds

// The clamp keeps a long frame from overshooting the target: at speed 5 a frame of 0.02 s moves a
// tenth of the way, and one of 0.3 s goes the whole way, not 1.5 times it.
float Share(float speed) {
    return std::clamp(Time::DeltaTime() * speed, 0.f, 1.f);
}

}  // namespace

void FadeOutText::ShowAndFadeText(std::string_view text) {
    _text->SetText(text);
    _canvasGroup = Object().Get<CanvasGroup>();
    // A reused copy comes back with the alpha its last fade left, at or below zero, so it must be
    // made opaque again.
    _canvasGroup->SetAlpha(1);
    _startFade = true;
}

void FadeOutText::OnUpdate() {
    if (!_startFade)
        return;
    _canvasGroup->SetAlpha(_canvasGroup->Alpha() - Time::DeltaTime() * _speed);
    if (_canvasGroup->Alpha() <= 0) {
        _startFade = false;
        // Switching the object off also hands it back: TakeFromPool looks for inactive objects.
        Object().SetActive(false);
    }
}

FadeOutText& TakeFromPool(std::vector<Ref<FadeOutText>>& pool, const Template<FadeOutText>& source,
                          SceneObject& parent) {
    // Empty references go first, because the loop below dereferences each entry it visits.
    std::erase_if(pool, [](const Ref<FadeOutText>& text) { return !text; });
    for (const Ref<FadeOutText>& text : pool)
        if (!text->Object().IsActiveSelf()) {
            text->Object().SetActive(true);
            return *text;
        }
    FadeOutText& made = source.Instantiate(&parent);
    made.Object().SetActive(true);
    pool.emplace_back(made);
    return made;
}

void HealthIndicator::OnStart() {
    _healthWidth = _healthImage->Rectangle().Size().x;
    _startTransitionTimer = 0;
}

void HealthIndicator::OnEnable() {
    _stats = &GetModule<PlayerStatsModule>();
    Events().SubscribeTo<PlayerStatsHealthChangedEvent>(*this, [this](const auto&) { OnHealthChange(); });
    Events().SubscribeTo<LevelUpEvent>(*this, [this](const auto&) { OnHealthChange(); });
    // All bars start at the current health, so a change that came while this was disabled is not
    // played as a slide. The trailing image gets its fill from `_backgroundTransition` in the next
    // update.
    _healthTarget = _stats->GetHealth();
    _healthLabel->SetText(IntToStringCacher::GetString(_healthTarget));
    _healthImage->SetFillAmount(_healthTarget / HealthScale);
    _healImage->SetFillAmount(_healthTarget / HealthScale);
    _oldHealth = _healthTransition = _backgroundTransition = _healthTarget;
}

void HealthIndicator::OnDisable() {
    if (!EngineSharedLogic::HasInstance())
        return;
    Events().UnSubscribeTo<PlayerStatsHealthChangedEvent>(*this);
    Events().UnSubscribeTo<LevelUpEvent>(*this);
}

void HealthIndicator::OnHealthChange() {
    _oldHealth = _healthTarget;
    _healthTarget = _stats->GetHealth();
    // A level-up also leads here, and may leave health as it was; then no number is shown.
    if (_oldHealth == _healthTarget)
        return;
    _healImage->SetFillAmount(_healthTarget / HealthScale);
    FadeOutText& counter = TakeFromPool(_countObjPool, _healthCounterObj, _healthImage->Object());
    RectTransform& place = counter.Object().Require<RectTransform>();
    // The number appears where the main bar ends now, not where it is heading: with a width of 200
    // and a shown health of 75, x is 150. The height stays that of the object.
    place.SetAnchoredPosition({_healthWidth * _healthTransition / HealthScale, place.AnchoredPosition().y});
    const float change = _healthTarget - _oldHealth;
    const std::string& number = IntToStringCacher::GetString(change);
    // A loss brings its own minus sign, so only a gain needs one added. The text drops the
    // fraction: a gain of 12.7 reads "+12".
    counter.ShowAndFadeText(change > 0 ? "<color=#22E7A2>+" + number : "<color=#FEAE4E>" + number);
    // Each change makes the trailing bar wait afresh. On a fall from 80 to 30 the heal bar drops
    // to 0.3 at once and the trailing one holds 0.8 until the delay has passed.
    _startTransitionTimer = 0;
}

void HealthIndicator::OnUpdate() {
    _healthLabel->SetText(IntToStringCacher::GetString(_healthTarget));
    _damageImage->SetFillAmount(_backgroundTransition / HealthScale);
    if (_startTransitionTimer > TrailingBarDelay)
        _backgroundTransition += (_healthTarget - _backgroundTransition) * Share(BarSpeed);
    // Within 0.01 the main bar counts as arrived. The trailing step stands before this return so
    // that it can finish after the main bar has stopped.
    if (std::fabs(_healthTransition - _healthTarget) < 0.01f)
        return;
    _startTransitionTimer += Time::DeltaTime();
    _healthImage->SetFillAmount(_healthTransition / HealthScale);
    _healthTransition += (_healthTarget - _healthTransition) * Share(BarSpeed);
}

void XPIndicator::OnEnable() {
    _sharedLogicXP = &GetModule<ExperienceModule>();
    Events().SubscribeTo<XPUpdateEvent>(*this, [this](const auto&) { Refresh(); });
    Refresh();
}

void XPIndicator::OnDisable() {
    if (EngineSharedLogic::HasInstance())
        Events().UnSubscribeTo<XPUpdateEvent>(*this);
}

void XPIndicator::Refresh() {
    const int level = _sharedLogicXP->GetLvl();
    _text->SetText(_lvl + IntToStringCacher::GetString(int64_t{level}));
    // Filling starts from the fill the images have now, so a run stopped halfway is continued by
    // the next without a jump.
    StopRoutine(_filling);
    const int next = _sharedLogicXP->ExpToNextLvl();
    // -1 means there is no next level: the bar fills up, and no gain is shown.
    if (next == -1) {
        _filling = StartRoutine(Filling(1, 1));
        return;
    }
    const float xp = _sharedLogicXP->GetXP();
    const auto start = static_cast<float>(_sharedLogicXP->XpForLevel(level));
    // The share is taken within the current level: if it starts at 100 and the next at 300, 150
    // points fill (150 - 100) / (300 - 100) = 0.25.
    _filling = StartRoutine(Filling((xp - start) / (static_cast<float>(next) - start), 1));
    StopRoutine(_changeColorInfo);
    const float gain = xp - _oldXP;
    // Without a gain the text is emptied, since the routine makes the label visible again and
    // would bring back the old number.
    _changeColorInfo = StartRoutine(ChangeColorInfo(gain > 0 ? Format("+ {0}", gain) : std::string(), 2));
    _oldXP = xp;
}

// The second bar gets there in a fifth of the time, and the main one takes all of it. Time is
// advanced before it is used, so the last pass has a clamped share of 1 and ends on the target.
Routine XPIndicator::Filling(float target, float seconds) {
    const float mainStart = _mainFiller->FillAmount();
    const float secondStart = _secondFiller->FillAmount();
    for (float time = 0; time <= seconds;) {
        time += Time::DeltaTime();
        _mainFiller->SetFillAmount(mainStart + std::clamp(time / seconds, 0.f, 1.f) * (target - mainStart));
        _secondFiller->SetFillAmount(secondStart + std::clamp(5 * time / seconds, 0.f, 1.f) * (target - secondStart));
        co_await NextFrame{};
    }
}

Routine XPIndicator::ChangeColorInfo(std::string text, float seconds) {
    _infoText->SetColor(_startColor);
    _infoText->SetText(text);
    for (float time = 0; time <= seconds;) {
        time += Time::DeltaTime();
        _infoText->SetColor(Lerp(_startColor, Color::Clear(), time / seconds));
        co_await NextFrame{};
    }
}

void ImpactIndicator::OnStart() {
    _oldHealth = GetModule<PlayerStatsModule>().GetHealth();
}

void ImpactIndicator::OnUpdate() {
    // Clearing comes before the check, so a change of health shows the full impact colour in its
    // first frame.
    _bloodImage->SetColor(Lerp(_bloodImage->GetColor(), _clearColor, Share(_clearSpeed)));
    const float health = GetModule<PlayerStatsModule>().GetHealth();
    if (health != _oldHealth) {
        _bloodImage->SetColor(_impactColor);
        _oldHealth = health;
    }
}

void ShowDamageUI::Show() {
    Object().SetAsLastSibling();
    _disableTimer = std::numbers::pi_v<float>;
    // From half pi to pi the sine falls from 1 to 0, which makes one fade-out. At 6 radians a
    // second it lasts about 0.26 s.
    _alphaValue = std::numbers::pi_v<float> / 2;
    _showImage->SetAlpha(0);
    Object().SetActive(true);
}

void ShowDamageUI::OnUpdate() {
    _showImage->SetAlpha(std::fabs(std::sin(_alphaValue)));
    _alphaValue += Time::DeltaTime() * static_cast<float>(_transitionSpeed);
    if (_alphaValue > _disableTimer)
        Object().SetActive(false);
}

}  // namespace Core
