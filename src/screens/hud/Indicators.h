#pragma once

#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
class ExperienceModule;
class PlayerStatsModule;
}  // namespace ConcreteSharedLogic

namespace Core {

/// A floating text that fades out and then switches its object off. Its object carries a canvas group.
class FadeOutText : public Component {
public:
    void ShowAndFadeText(std::string_view text);

    Ref<Label> _text;
    float _speed = 1;  ///< alpha lost a second

private:
    void OnUpdate() override;

    Ref<CanvasGroup> _canvasGroup;
    bool _startFade = false;
};

/// Takes the first switched-off copy of the pool, or makes one under `parent`.
FadeOutText& TakeFromPool(std::vector<Ref<FadeOutText>>& pool, const Template<FadeOutText>& source,
                          SceneObject& parent);

/// The health bar, on a scale of 0 to 100. A change shows at once on the heal bar and as a floating number; the main
/// bar slides after it and the trailing bar follows a quarter of a second later.
class HealthIndicator : public Component {
public:
    Ref<Image> _healthImage;
    Ref<Image> _healImage;
    Ref<Image> _damageImage;
    Ref<Label> _healthLabel;
    Template<FadeOutText> _healthCounterObj;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnHealthChange();

    std::vector<Ref<FadeOutText>> _countObjPool;
    float _oldHealth = 0;
    float _healthTarget = 0;
    float _healthTransition = 0;
    float _backgroundTransition = 0;
    float _startTransitionTimer = 0;
    float _healthWidth = 0;
    PlayerStatsModule* _stats = nullptr;
};

/// The level and the experience bar, with the points last gained fading beside it.
class XPIndicator : public Component {
public:
    Ref<Label> _text;
    Ref<Image> _mainFiller;
    Ref<Image> _secondFiller;
    Ref<Label> _infoText;
    Color _startColor = Color::White();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Routine Filling(float target, float seconds);
    Routine ChangeColorInfo(std::string text, float seconds);

    ExperienceModule* _sharedLogicXP = nullptr;
    RoutineId _filling = RoutineId::None;
    RoutineId _changeColorInfo = RoutineId::None;
    float _oldXP = 0;
    std::string _lvl = "Lvl. ";
};

/// A red edge that flashes at every change of health and clears again.
class ImpactIndicator : public Component {
public:
    Ref<Image> _bloodImage;
    Color _clearColor{0, 0, 0, 0};
    Color _impactColor{1, 0, 0, 1};
    float _clearSpeed = 7;  ///< share of the way to clear, a second

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float _oldHealth = 0;
};

/// The flash over the whole screen when the player is hit.
class ShowDamageUI : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.ShowDamageUI;

    void Show();

    Ref<Image> _showImage;
    int _transitionSpeed = 6;  ///< radians a second

protected:
    void OnEnable() override { Show(); }

private:
    void OnUpdate() override;

    float _disableTimer = 0;
    float _alphaValue = 0;  ///< radians
};

}  // namespace Core
