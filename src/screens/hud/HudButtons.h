#pragma once

#include "shell/Shell.h"

namespace ConcreteSharedLogic {
class BlackMarkModule;
class EquipmentModule;
class MoneyModule;
class QuestModule;
class SkillpointsModule;
}  // namespace ConcreteSharedLogic

namespace Core {

class FirstPersonControl;
class PlayerAutoHarvester;

/// Opens the settings.
class SettingsButton : public Component {
public:
    Ref<Button> _button;

protected:
    void OnStart() override;
};

/// Opens the shop. Its badge counts the mail, the adverts that can be watched now and the offers on sale.
class ShopButton : public Component {
public:
    Ref<Button> _button;
    Ref<SceneObject> _notifyObject;
    Ref<Label> _countOfNotif;

    void UpdateNotifier();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Opens the quest log, or takes the reward of the tracked quest once it is done. Its badge counts the quests not yet
/// seen and a daily reward not yet taken; counting them also completes the quests whose conditions hold.
class QuestButton : public Component {
public:
    Ref<Button> _button;
    Ref<SceneObject> _notifyObject;
    Ref<Label> _countOfNotif;
    bool _takeRewardOnTap = true;

    void UpdateNotifCounter();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void ButtonClickHandler();
    void ShowQuestManagerUI();
    Routine Repeat();

    QuestModule* _questModule = nullptr;
};

/// Opens the craft screen, with the skill points on its badge.
class CraftButton : public Component {
public:
    Ref<Button> _button;
    Ref<SceneObject> _notifyObject;
    Ref<Label> _countOfNotif;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    SkillpointsModule* _skillPoints = nullptr;
    uint32_t _skillPointsCount = 0;
};

/// Uses what lies in the fast slot.
class FastUsageButton : public Component {
public:
    Ref<Button> _button;
    Ref<Image> _icon;
    SpritePtr _defaultIcon;
    Ref<Label> _countText;

    void Redraw();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EquipmentModule* _equipmentModule = nullptr;
};

/// Crouches and stands up on the "Sit" button, and shows which of the two a tap would do.
class SitStandButton : public Component {
public:
    Ref<SceneObject> _sit;
    Ref<SceneObject> _stand;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    Routine FindControl();

    Ref<FirstPersonControl> _firstPersonControl;
};

/// The weapon in hand, in a ring of what is left of its durability.
class MainWeaponView : public Component {
public:
    Ref<Image> _imageCircle;
    Ref<Image> _weaponImage;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Redraw();

    EquipmentModule* _equipModule = nullptr;
};

/// Switches auto-harvesting on and off with the "AutoHarvest" button, and turns a wheel while it runs.
class AutoHarvestUI : public Component {
public:
    Ref<SceneObject> _rotationImage;
    float _rotationSpeed = 3;  ///< degrees a second

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    Routine FindHarvester();

    Ref<PlayerAutoHarvester> _playerHarvester;
};

/// The player's coins, with a button to buy more once the tutorial is over.
class MoneyShower : public Component {
public:
    Ref<Label> _moneyCount;
    Ref<Button> _addMoney;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpdate() override;

    MoneyModule* _moneyModule = nullptr;
};

class BlackMarksShower : public Component {
public:
    Ref<Label> _moneyCount;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    BlackMarkModule* _blackMarkModule = nullptr;
};

}  // namespace Core
