#pragma once

#include "player/PlayerHooks.h"
#include "screens/hud/Indicators.h"

namespace Core {

/// What the enemy panel shows.
struct DamageInfo {
    double TimeStartShow = 0;  ///< seconds of frame time, of the last report
    double BackgroundHelathDelayStart = 0;
    std::string NameOfEnemy;
    float TargetNormalizedHp = 0;
    float DamageDone = 0;
    EnemyType TypeOfEnemy = EnemyType::Neutral;
};

/// The panel of the creature being fought: its name, its health with a trailing bar, and a floating number for each
/// hit. It hides a few seconds after the last report, or when the creature's health is gone.
class DamageShower : public Component {
public:
    /// A hit: the health after it, the full health and the damage taken. Nothing happens while there is no panel.
    static void Notify(const std::string& name, float currentHP, float maxHP, float damage, EnemyType typeOfEnemy);
    /// A creature in aim, without a hit.
    static void ShowPanel(const std::string& name, float normalizedHp, EnemyType typeOfEnemy);

    float _secondsToShow = 3;
    Ref<SceneObject> _container;
    Ref<Label> _enemyName;
    Ref<Image> _enemyHealth;
    Ref<Image> _backgroundEnemyHealth;
    Template<FadeOutText> _fadeOutObject;

    const DamageInfo& CurrentInfo() const { return _currentInfo; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void ShowNumber(float damage);
    void Hide();

    static inline Global<Ref<DamageShower>> _instance;

    std::vector<Ref<FadeOutText>> _countObjPool;
    DamageInfo _currentInfo;
};

}  // namespace Core
