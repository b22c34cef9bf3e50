#pragma once

#include "rules/mail/MailStorageObject.h"
#include "shop/ShopCommon.h"

namespace Core {

class BuyWindowUIBase;
class ResourceUIElement;

/// The card of a pack: its ribbon, up to five of its items, how often it can still be taken, and the countdowns of a
/// special offer or an advert's wait. Pressing it opens its buy window.
class ShopContentObject : public Component {
public:
    /// -1 for an entry without a limit. The window must outlive the card.
    void Init(const ShopResource& resource, BuyWindowUIBase& buyWindowUI, int timeToBuyLeft);
    void InitAsSpecialOffer(const std::string& offerId);
    /// Whether the icon at `currentCount` is the last one that fits, with more to come.
    bool CantShowMoreSmallDropIcons(int currentCount) const;
    static void PlayGUISound() { PlayClickSound(); }

    Ref<Label> _ribbonText, _contentObjName, _contentObjDescription, _adsTimerText, _timesToBuyleft, _timer;
    Ref<Image> _ribbon, _contentObjImage;
    Ref<Button> _buyButton, _watchAdButton;
    Ref<SceneObject> _contentTransform;
    Template<ResourceUIElement> _contentTemplate, _andMoreTemplate;
    Ref<SceneObject> _adsTimerObject, _notifObject;
    int _maximumIconsPerPack = 4;

protected:
    void OnUpdate() override;

private:
    std::vector<DropModule::DropObject> _allDrop;
    std::string _specialOfferId;
    float _adsTimer = 100;  ///< seconds since the last refresh
    int64_t _timeLeft = 0;
    const ShopResource* _currentResource = nullptr;
    BuyWindowUIBase* _currentBuyWindowUI = nullptr;
    Ribbon _currentRibbon;
};

/// One half of a single-entry card: an entry that gives one item, taken straight from the card.
class ShopResourceItem : public Component {
public:
    void InitShop(const ShopResource& resource);
    /// Mails the entry's item.
    static void BuyItem(const ShopResource& resource);

    Ref<Label> _nameKey, _descriptionKey, _counter, _buttonTitle;
    Ref<Image> _resImage;
    Ref<Button> _button;
    Ref<SceneObject> _notifObject;
};

/// Two single entries of one tab, side by side; the second may be missing.
class ResourceContentObject : public Component {
public:
    void InitShopResources(const ShopResource& resource1, const ShopResource* resource2);

    Ref<SceneObject> _resObj1, _resObj2;
    Ref<ShopResourceItem> _resItem1, _resItem2;
};

/// A row of the mail: an entry that is taken into the inventory, or a lootbox that is opened.
class MailShopObject : public Component {
public:
    void InitItem(std::shared_ptr<MailObject> mailObject, std::function<void()> takeAction);
    /// Puts what fits into the inventory, and mails the rest back with the entry's expiry.
    static void AddItems(const MailObject& mailObject);
    static bool IsQuestItem(std::string_view id);
    Button& GetButton() const { return *_getButton; }

    Ref<Label> _itemName, _itemCounter, _timeLeft;
    Ref<Image> _itemImage;
    Ref<SceneObject> _timer;
    Ref<Button> _getButton, _openButton;
};

}  // namespace Core
