#pragma once

#include "engine/ui/Toggle.h"
#include "shell/screens/ScreenNames.h"
#include "shop/ShopCommon.h"

namespace Core {

class BuyWindowUI;
class LootboxBuyWindowUI;

/// What a pack card opens: the pack window or the lootbox window.
class BuyWindowUIBase {
public:
    virtual ~BuyWindowUIBase() = default;

    /// The ribbon is the card's; none hides it.
    virtual void Show(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText) = 0;
    /// Removes the tiles of the last showing.
    virtual void Reset() = 0;
    /// Runs once the pack has been granted.
    virtual void SetEndAction(std::function<void()> endAction) = 0;
};

/// The shop's tab bar. One toggle group keeps one tab on; each tab shows its own scroll list.
class ShopContents : public Component {
public:
    struct ToggleObject {
        Ref<Label> CountOfNotif;
        Ref<SceneObject> NotifyBadge;
        Ref<Toggle> CurrentToggle;
        Ref<ScrollView> ScrollContent;
        Core::ShopType ShopType = Core::ShopType::Best;
    };

    void ShowContent(ShopType type);
    /// The parent of the tab's cards.
    SceneObject& GetShopContent(ShopType type) const;
    /// The first tab whose list is shown; Best when none is.
    ShopType GetActiveShop() const;
    Toggle& GetToggle(ShopType type) const { return *GetToggleObject(type).CurrentToggle; }
    /// Raises for a tab that the layout lacks.
    const ToggleObject& GetToggleObject(ShopType type) const;
    void SetActiveToggle(const ToggleObject& toggle, bool isOn);
    void SetActiveToggle(ShopType type);
    void ActivateContent(const ToggleObject& toggle);
    void SetDefault();
    void RegisterToggles();
    /// Recounts the badges of every tab but the mail.
    void UpdateNotifiers();

    /// The first is the default tab.
    std::vector<ToggleObject> _allToggles;
    Ref<ToggleGroup> _toggleGroup;
    bool _isTogglesRegistrationPassed = false;

protected:
    void OnCreate() override { RegisterToggles(); }
};

/// The shop: seven tabs of cards built from the game data, and the mail where what was taken waits. Every card and
/// window passes the grant of a take to `Purchase`, which runs it and then rebuilds the tabs.
///
/// Nothing in the shop costs anything but, now and then, an advert.
class ShopManagerUI : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.ShopManagerUI;

    /// Set whenever the window is enabled; null before it was ever made.
    static inline Global<Ref<ShopManagerUI>> Instance;

    void ShowContent(ShopType type) { _shopContents->ShowContent(type); }
    /// Rebuilds every tab and recounts the badges.
    void UpdateShop();
    /// Runs the grant, then rebuilds the shop.
    void Purchase(const ShopResource& resource, std::function<void()> onComplete);
    void Purchase(std::string_view key, std::function<void()> onComplete);
    void MailItemsUpdate();
    void InitializeShop();

    ShopContents& GetShopContents() const { return *_shopContents; }
    Button& BtnClose() const { return *_btnClose; }
    LootboxBuyWindowUI& GetLootboxBuyWindowUI() const { return *_lootboxBuyWindowUI; }
    BuyWindowUI& GetBuyWindowUI() const { return *_buyWindowUI; }
    void EnableTutorModalBlocker(bool enable) { _tutorModalBlocker->SetActive(enable); }
    static void PlayGUISound() { PlayClickSound(); }

    /// The next showing rebuilds every tab.
    bool NeedUpdate = false;

    Ref<ShopContents> _shopContents;
    // Card templates; each root carries its card's component.
    Template<> _resourcePackObject, _resourceObject, _coinsObject, _blackMarksObject, _expObject, _mailObject,
        _noOfferObject;
    /// The line of an empty Mail tab, which never gets the other tabs' placeholder card.
    Template<> _emptyMailObject;
    Ref<SceneObject> _mailNotificationObject;
    Ref<Label> _mailNotificationCounter;
    Ref<BuyWindowUI> _buyWindowUI;
    Ref<LootboxBuyWindowUI> _lootboxBuyWindowUI;
    Ref<Button> _btnClose;
    Ref<SceneObject> _tutorModalBlocker;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    SceneObject& AddCard(ShopType tab, const Template<>& card);
    void AddPackCard(const ShopResource& pack, int timesLeft, const std::string& offerId);
    void AddCurrencyCard(const ShopResource& pack, ShopType tab);
    /// Takes the expired entries out of the mail, without listing it.
    void SweepMail();

    std::array<int, EnumNames(ShopType{}).size()> _cardCounts{};
    int _lastLanguage = -1;
    bool _eventsSubscribed = false;
    bool _isBuilt = false;
    bool _isSweepingMail = false;
};

}  // namespace Core
