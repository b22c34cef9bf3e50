#pragma once

#include "rules/mail/MailStorageObject.h"
#include "shop/BuyWindowUI.h"

namespace Core {

/// One count option of a lootbox: how many come, and a button that mails them.
class LootBoxObject : public Component {
public:
    void InitLootboxObject(const LootboxConfig& lootboxConfig, std::function<void()> endAction);
    void BuyItem(const LootboxConfig& lootbox);

    Ref<Label> _counter;
    Ref<Image> _itemIcon;
    Ref<Button> _buyButton;

private:
    std::function<void()> _endAction;
};

/// The count options of one lootbox kind.
class LootboxShopUI : public PopUp {
public:
    void InitWindow(const ShopResource& resource, std::function<void()> onBuyAction);

    Ref<Label> _windowTitle, _windowDescription;
    Ref<SceneObject> _lootboxContent;
    Template<LootBoxObject> _lootboxObject;
    Ref<Button> _closeButton, _backdropButton;

    bool IsHiding() const { return _state == PopUpState::Hide; }
};

/// The whole life of one lootbox kind: what it can hold, getting more, opening one from the mail into the mail, and
/// rerolling the result for coins a few times.
class LootboxBuyWindowUI : public PopUp, public BuyWindowUIBase, public DropTiles, public PackHeader {
public:
    enum class LootboxStates {
        LootboxBuy,
        LootboxFirstRoll,
        LootboxOtherRoll,
        LastLootbox,
        LootboxTakeAll,
        Rolling,
        None
    };

    void Show(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText) override;
    void Reset() override { Clear(); }
    /// No caller needs one: raises.
    void SetEndAction(std::function<void()> endAction) override;
    void OpenFromMail(const ShopResource& resource);
    void Hide() { DisableWindow(); }
    static void PlayGUISound() { PlayClickSound(); }

    LootboxStates State() const { return _currentLootboxState; }
    /// The cost of the next reroll; 0 when the config lists none.
    int NextRerollCost() const;

    Ref<Label> _counterOfChests, _rerollCostText, _rerollTimes;
    Ref<LootboxShopUI> _lootboxShopUI;
    Ref<Button> _buttonClose, _buyButton, _openButoon, _rerollButton, _okButton, _skipButton;

private:
    void ShowPossibleLoot(const ShopResource& resource);
    void ConfigureButtons(const ShopResource& resource);
    void ChangeLootboxState();
    void SetState(LootboxStates state);
    void ConfigureRollButton(const ShopResource& resource);
    void Reroll(const ShopResource& resource, int cost);
    void RollLoot(const ShopResource& resource);
    void RemoveRolledItem();
    void GiveRolledItem(const ShopResource& resource);
    Routine ShowFinalUI(float delay, const ShopResource* resource);
    void SkipRoll(const ShopResource& resource);
    void StartFinalUI(float delay, const ShopResource& resource);
    void RefreshCounters();
    void ReportResult();
    int RerollsLeft() const { return _currentLootboxConfig->RerollCount - _rerollCounter; }
    bool IsHiding() const { return _state == PopUpState::Hide; }

    std::vector<Ref<ShopDropObject>> _fadeObjects;
    /// The last roll's entries, exactly as they were mailed.
    std::vector<std::shared_ptr<MailObject>> _lootboxDrop;
    /// Coins and black marks of the last roll, which are paid out instead of mailed.
    std::vector<std::pair<std::string, int>> _paidOut;
    int _rerollCounter = 0;
    std::vector<int> _rerollCosts;
    const LootboxConfig* _currentLootboxConfig = nullptr;
    LootboxStates _currentLootboxState = LootboxStates::None;
};

}  // namespace Core
