/*
 * Fills the shop's cards and the mail's rows, and carries an item along its way from a shop entry
 * to the inventory. A pack card only opens its buy window, while a single entry is taken from the
 * card itself and arrives as mail. A mail row then moves its entry into the inventory, and
 * whatever doesn't fit goes back into the mail. Cards and handlers keep pointers to shop entries
 * rather than copies, so those entries must outlive them.
 */
#include "shop/ShopCards.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/YesNoDialog.h"
#include "shop/AdsManager.h"
#include "shop/LootboxWindows.h"
#include "shop/ShopManagerUI.h"
#include "worldmap/panels/ResourceUIElement.h"

namespace Core {

namespace {

// An id without a GameItem definition gets no frame instead of an error.
SpritePtr RarityFrameOf(std::string_view itemId) {
    const GameItem* item = Definitions::TryGet<GameItem>(itemId);
    return item ? SpriteOf(item->LoadRarityIcon()) : nullptr;
}

/// A take changes the counters first; an entry that has no more to give, or no limit, rebuilds the shop.
void AfterTake(const ShopResource& resource) {
    if (GetModule<ShopModule>().BuyCounterLeft(resource) <= 0 && *ShopManagerUI::Instance)
        (*ShopManagerUI::Instance)->UpdateShop();
}

}  // namespace

// Pack card

void ShopContentObject::Init(const ShopResource& resource, BuyWindowUIBase& buyWindowUI, int timeToBuyLeft) {
    // OnUpdate and the click handlers read the entry through this pointer long after Init has
    // returned.
    _currentResource = &resource;
    _currentBuyWindowUI = &buyWindowUI;

    _currentRibbon = RibbonOf(resource);
    _ribbon->SetSprite(_currentRibbon.sprite);
    _ribbon->Object().SetActive(_currentRibbon.sprite != nullptr);
    _ribbonText->SetText(_currentRibbon.label);

    _contentObjName->SetText(Localize(resource.id + "_nameKey"));
    _contentObjDescription->SetText(LocalizeLines(resource.id + "_descriptionKey"));
    _contentObjImage->SetSprite(SpriteOf(GameItem::LoadShopSprite(resource.ImageName)));

    _timesToBuyleft->Object().SetActive(timeToBuyLeft != -1);
    _timesToBuyleft->SetText(Format("{0}: {1}", Localize("Left_key"), timeToBuyLeft));

    _watchAdButton->Object().SetActive(resource.Ads);
    _buyButton->Object().SetActive(!resource.Ads);
    // These start hidden: OnUpdate shows the advert's countdown or its badge once it knows the
    // wait, and InitAsSpecialOffer shows the offer's timer.
    _adsTimerObject->SetActive(false);
    _notifObject->SetActive(false);
    _timer->Object().Parent()->SetActive(false);

    for (const Ref<Button>& button : {_buyButton, _watchAdButton}) {
        // This also drops a handler added by InitAsSpecialOffer, so that method has to be called
        // after Init.
        button->OnClick.Clear();
        button->OnClick.Add(*this, [this] {
            _currentBuyWindowUI->Reset();
            _currentBuyWindowUI->Show(*_currentResource, _currentRibbon.sprite, _currentRibbon.label);
            PlayGUISound();
        });
    }

    // Sorted before the loop because only the first icons are shown and the rest shrink to a
    // number.
    _allDrop = FirstDropItems(resource);
    SortByRarity(_allDrop, -1);
    const int count = static_cast<int>(_allDrop.size());
    for (int c = 0; c < count; ++c) {
        const DropModule::DropObject& item = _allDrop[c];
        _contentTemplate.Instantiate(_contentTransform.Get())
            .Init(SpriteOf(GameItem::LoadIcon(item.Id + "_icon")), Format("{0}", item.Count), RarityFrameOf(item.Id));
        // With a maximum of 4 and seven items, the icon at index 4 is the fifth and last, and the
        // label reads 7 - 4 - 1, "+2".
        if (CantShowMoreSmallDropIcons(c)) {
            _andMoreTemplate.Instantiate(_contentTransform.Get()).Init(Format("+{0}", count - c - 1), nullptr);
            break;
        }
    }
}

// Needs Init first, which sets the window that the handler uses and hides the timer shown here.
// The offer is reported as bought through the window's end action, not by the press itself.
void ShopContentObject::InitAsSpecialOffer(const std::string& offerId) {
    _timer->Object().Parent()->SetActive(true);
    _buyButton->OnClick.Add(*this, [this, offerId] {
        _currentBuyWindowUI->SetEndAction([offerId] { GetModule<SpecialOfferModule>().BuyOffer(offerId); });
    });
    _specialOfferId = offerId;
}

bool ShopContentObject::CantShowMoreSmallDropIcons(int currentCount) const {
    // The second test lets a pack of exactly five items through: at index 4 its size equals 4 + 1,
    // nothing is left over, and no label is added.
    return currentCount == _maximumIconsPerPack && static_cast<int>(_allDrop.size()) != currentCount + 1;
}

void ShopContentObject::OnUpdate() {
    _adsTimer += Time::DeltaTime();
    // The count starts at 100, so the first update of a card that has its entry fills in the
    // countdowns without waiting a second.
    if (_adsTimer < 1 || !_currentResource)
        return;
    if (!_specialOfferId.empty()) {
        _timeLeft = GetModule<SpecialOfferModule>().GetShowTimeLeft(_specialOfferId);
        _timer->SetText(Clock(_timeLeft));
        if (_timeLeft <= 0) {
            if (*ShopManagerUI::Instance)
                (*ShopManagerUI::Instance)->UpdateShop();
            _timer->SetText("00:00:00");
        }
    }
    if (_currentResource->Ads) {
        // While a wait is running the countdown takes the place of the advert button and its
        // badge; at zero or below they swap back.
        const int64_t left = GetModule<ShopModule>().GetTimeLeft(*_currentResource);
        _adsTimerObject->SetActive(left > 0);
        _notifObject->SetActive(left <= 0);
        _watchAdButton->Object().SetActive(left <= 0);
        if (left > 0)
            _adsTimerText->SetText(HoursAndMinutes(left));
        // Restarting the count here limits an advert entry to about one refresh a second.
        _adsTimer = 0;
    }
}

// Single entries

void ResourceContentObject::InitShopResources(const ShopResource& resource1, const ShopResource* resource2) {
    auto& shop = GetModule<ShopModule>();
    _resObj1->SetActive(shop.CanBuyCounter(resource1));
    // The second half is hidden both when there is no second entry and when that entry can't be
    // bought any more.
    _resObj2->SetActive(resource2 && shop.CanBuyCounter(*resource2));
    _resItem1->InitShop(resource1);
    if (resource2)
        _resItem2->InitShop(*resource2);
}

void ShopResourceItem::InitShop(const ShopResource& resource) {
    _nameKey->SetText(Localize(resource.id + "_nameKey"));
    _descriptionKey->SetText(LocalizeLines(resource.id + "_descriptionKey"));
    _resImage->SetSprite(SpriteOf(GameItem::LoadIcon(resource.ImageName + "_icon")));
    const std::vector<DropModule::DropObject> items = FirstDropItems(resource);
    // An entry without items shows 0 here, but BuyItem raises for it.
    _counter->SetText(Format("{0}", items.empty() ? 0 : items.front().Count));
    _notifObject->SetActive(resource.Ads);

    const ShopResource* entry = &resource;
    if (resource.Ads) {
        _buttonTitle->SetText(Localize("Watch_ad"));
        // Requested while the card is being set up, to give the advert time to load before the
        // press.
        if (!AdsManager::Instance()->IsReady("shop"))
            AdsManager::Instance()->Load("shop");
        _button->OnClick.Add(*this, [entry] {
            const Ref<AdsManager> ads = AdsManager::Instance();
            if (!ads->IsReady("shop"))
                ads->Load("shop");
            ads->ShowRewardedAd(AdsManager::VideoReward::Shop, "shop", [entry] {
                BuyItem(*entry);
                AnalManager::AdShowFroShop(PlayerLevel(), entry->id);
            });
        });
    } else {
        _buttonTitle->SetText(Localize("take_key"));
        _button->OnClick.Add(*this, [entry] {
            if (!*ShopManagerUI::Instance)
                return;
            (*ShopManagerUI::Instance)->Purchase(*entry, [entry] {
                // Mailing comes first because it raises for an entry that gives nothing, before
                // the purchase is counted. AfterTake reads the remaining count, so it has to
                // follow PurchaseElement.
                BuyItem(*entry);
                GetModule<ShopModule>().PurchaseElement(*entry);
                AfterTake(*entry);
                GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, entry->id, 1);
            });
        });
    }
    _button->OnClick.Add(*this, PlayClickSound);
}

// Sends only the first item of the drop, as mail that never expires.
void ShopResourceItem::BuyItem(const ShopResource& resource) {
    const std::vector<DropModule::DropObject> items = FirstDropItems(resource);
    if (items.empty())
        throw std::invalid_argument(Format("The shop entry \"{0}\" gives nothing", resource.id));
    GetModule<MailStorageModule>().AddItem(items.front().Id, items.front().Count, resource.id, false,
                                           MailStorageModule::NeverExpires);
}

// Mail rows

void MailShopObject::InitItem(std::shared_ptr<MailObject> mailObject, std::function<void()> takeAction) {
    const std::string& itemId = mailObject->ItemId;
    _itemName->SetText(Localize(itemId + "_key"));
    _itemCounter->SetText(Format("{0}", mailObject->Count.Value()));
    _itemImage->SetSprite(SpriteOf(GameItem::LoadIcon(itemId + "_icon")));

    _timer->SetActive(!mailObject->IsFromShop);
    const int64_t left = std::max<int64_t>(MailStorageModule::GetTimeLeft(*mailObject), 0);
    // Whole days, then the hours and minutes left over: 200000 seconds give 2 days, 7 hours and 33
    // minutes.
    _timeLeft->SetText(Format(Localize("mail_time_left_key"), left / 86400, left / 3600 % 24, left / 60 % 60));

    // MailList sets the same row up again for other entries as it scrolls, so a handler left here
    // would still act on the previous entry. For the same reason each path below sets the
    // visibility of both buttons.
    _getButton->OnClick.Clear();
    _openButton->OnClick.Clear();
    if (mailObject->IsLootBox) {
        Log::Info(itemId);
        // The mailed item's id is matched against ResID, and the Id of the config found then names
        // the shop entry to open.
        const auto* config =
            Definitions::Get<LootboxConfig>([&](const LootboxConfig& row) { return row.ResID == itemId; });
        if (!config)
            throw std::invalid_argument(Format("The lootbox \"{0}\" has no config", itemId));
        const ShopResource* pack = &RequireShopResource(config->Id);
        _getButton->Object().SetActive(false);
        _openButton->Object().SetActive(true);
        _openButton->OnClick.Add(*this, [pack] {
            if (*ShopManagerUI::Instance)
                (*ShopManagerUI::Instance)->GetLootboxBuyWindowUI().OpenFromMail(*pack);
            PlayClickSound();
        });
        return;
    }
    _openButton->Object().SetActive(false);
    // A quest item shows neither button, so it can't be taken from its row.
    if (IsQuestItem(itemId)) {
        _getButton->Object().SetActive(false);
        return;
    }
    _getButton->Object().SetActive(true);
    _getButton->OnClick.Add(*this, [mailObject, takeAction = std::move(takeAction)] {
        // Taking the entry rebuilds the rows, this one included.
        const std::function<void()> action = takeAction;
        // The handler's shared pointer keeps the entry readable after its removal. It leaves the
        // mail before AddItems may post a remainder as a new entry.
        GetModule<MailStorageModule>().RemoveItem(mailObject);
        AddItems(*mailObject);
        if (action)
            action();
        PlayClickSound();
    });
}

void MailShopObject::AddItems(const MailObject& mailObject) {
    const int count = mailObject.Count.Value();
    // Add returns how many fitted. If 6 of 10 do, 6 and 4 are reported, 4 are mailed back with the
    // time the entry had left, and the player is told about the lack of space.
    const int added = GetModule<PlayerInventoryModule>().Add(mailObject.ItemId, count, 0, 1.0f);
    AnalManager::MailObjectGet(mailObject.ItemId, added, count - added, PlayerLevel());
    if (added >= count)
        return;
    GetModule<MailStorageModule>().AddItem(mailObject.ItemId, count - added, "notEnougSpace", false,
                                           MailStorageModule::GetTimeLeft(mailObject));
    YesNoDialog::Show(Localize("not_enough_space_title_key"), Localize("not_enough_space_description_key"),
                      Localize("ok_key"));
}

bool MailShopObject::IsQuestItem(std::string_view id) {
    return Definitions::TryGet<QuestItemDef>(id) != nullptr;
}

}  // namespace Core
