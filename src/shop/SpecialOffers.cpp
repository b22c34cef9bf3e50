/*
 * Runs timed special offers from start to reward. `SpecialOfferManager` tests each inactive
 * offer's conditions until one starts, then builds icons for the active offers that are due, and
 * pressing an icon opens the shared window. A purchase there calls back into `Grant`, which mails
 * the loot, stops the offer and shows the reward. The classes don't track offers themselves: they
 * ask `SpecialOfferModule` for active ids, time left and cooldown. So when `Grant` stops an offer,
 * its icon notices on a later update and removes itself. `SetSpecialOffers` fixes the order: clear
 * expired offers, start a new one, then draw the icons.
 */
#include "shop/SpecialOffers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "screens/inventory/HintView.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/RewardWindow.h"
#include "shell/screens/SimpleUI.h"
#include "shop/ShopManagerUI.h"

namespace Core {

namespace {

SpecialOfferModule& Offers() {
    return GetModule<SpecialOfferModule>();
}

/// Equal or NotEqual of a yes-or-no fact; anything else is false.
bool CompareFact(ConfigUtils::CompareType compareType, bool fact) {
    // A fact has no order, so two comparisons suffice: for a true fact, Equal gives true and
    // NotEqual gives false. A row with another compare type can't hold.
    if (compareType == ConfigUtils::CompareType::Equal)
        return fact;
    if (compareType == ConfigUtils::CompareType::NotEqual)
        return !fact;
    return false;
}

}  // namespace

// The window

void SpecialOfferUI::Show(const std::string& offerId) {
    ShowWindow();
    _specialOfferId = offerId;
    // The buy handler keeps a pointer to this row, so it must refer to storage that outlives the
    // handler; a local copy would dangle once `Show` returns.
    const SpecialOfferConfig& config = RequireOfferConfig(offerId);
    _name->SetText(Localize(config.Id + "_nameKey"));
    _description->SetText(LocalizeLines(config.Id + "_masterpackDescriptionKey"));
    _discount->SetText(Format("-{0}%", config.Discount));

    // The window is reused: one press must grant only this offer.
    const SpecialOfferConfig* offer = &config;
    _buyButton->OnClick.Clear();
    _buyButton->OnClick.Add(*this, [this, offer] {
        if (IsHiding())
            return;
        ShopManagerUI& shop = SimpleUI::Instance()->GetOrCreate<ShopManagerUI>();
        const Ref<SpecialOfferUI> self = this;
        shop.Purchase(RequireShopResource(offer->Id), [self, offer] {
            if (self)
                self->Grant(*offer);
        });
    });
    _closeButton->Object().SetActive(true);
    _closeButton->OnClick.Clear();
    _closeButton->OnClick.Add(*this, [this] {
        DisableWindow();
        PlayGUISound();
    });
    // `Grant` leaves the reused window with OK in place of the other two buttons, so they are put
    // back here.
    _buyButton->Object().SetActive(true);
    _okButton->Object().SetActive(false);

    GetModule<StatisticModule>().StoreStatitic(ActionType::OfferShow, config.Id, 1);
    _picture->SetSprite(SpriteOf(GameItem::LoadShopSprite(config.IconName)));
    _background->SetSprite(SpriteOf("ILLUSTRATIONS/" + config.IllustrationName));
    AnalManager::OnOfferShow(config.Id, GetModule<ExperienceModule>().GetLvl());

    // The previous offer's cells go before the early return below; otherwise an offer that hides
    // its list would keep holding them.
    for (const Ref<SceneObject>& cell : _gameItems)
        if (cell)
            cell->Destroy();
    _gameItems.clear();
    const bool showItems = config.ShowItems == 1;
    _contentList->SetActive(showItems);
    if (!showItems)
        return;
    auto& drops = GetModule<DropModule>();
    // One cell per drop entry, without merging: if two drops list the same item with counts 5 and
    // 3, two cells show 5 and 3, while `GetLoot` reports 8.
    for (const std::string& dropId : config.DropId)
        for (const DropModule::DropObject& item : drops.GetAllPossibleDrop(dropId)) {
            SceneObject& cell = _itemCell.Instantiate(_cellsParent.Get());
            cell.FindChild("Icon")->Require<Image>().SetSprite(SpriteOf(GameItem::LoadIcon(item.Id + "_icon")));
            cell.FindChild("Count")->Require<Label>().SetText(Format("{0}", item.Count));
            cell.GetOrAdd<ImmediateHintTouch>().Setup(Definitions::TryGet<GameItem>(item.Id), 1);
            _gameItems.emplace_back(cell);
        }
}

void SpecialOfferUI::OnUpdate() {
    PopUp::OnUpdate();
    if (_state != PopUpState::Show || _specialOfferId.empty())
        return;
    const int64_t left = Offers().GetShowTimeLeft(_specialOfferId);
    _timer->SetText(left > 0 ? Clock(left) : "00:00:00");
}

// Takes no payment and doesn't check whether the offer was already given, so each call mails the
// loot again and must stand for one purchase.
void SpecialOfferUI::Grant(const SpecialOfferConfig& config) {
    _closeButton->Object().SetActive(false);
    _okButton->Object().SetActive(true);
    _okButton->OnClick.Clear();
    _okButton->OnClick.Add(*this, [this] { DisableWindow(); });
    // `GetLoot` also puts the items into the mail; the map it returns is just for the reward
    // window.
    const ItemCountMap loot = GetLoot(config.Id, config.DropId);
    Offers().BuyOffer(config.Id);
    Offers().StopOffer(config.Id);
    // `SpecialOfferBought` conditions read this count, so one offer can depend on another having
    // been bought.
    GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, config.Id, 1);
    if (*ShopManagerUI::Instance)
        (*ShopManagerUI::Instance)->UpdateShop();
    _buyButton->Object().SetActive(false);
    PlayGUISound();
    DisableWindow();
    SimpleUI::Instance()->GetOrCreate<RewardWindow>().ShowReward(
        Localize("reward_specialoffer_title"), Localize("reward_specialoffer_description"),
        SpriteOf(GameItem::LoadShopSprite(config.IconName)), loot, [] {});
}

// Skips the shop purchase. The drop list passed in is ignored in favour of the one in the offer's
// config.
void SpecialOfferUI::BuyProcess(const std::string& offerId, const std::vector<std::string>& /*dropId*/) {
    Grant(RequireOfferConfig(offerId));
}

// Mails the loot and returns its summary. The shop resource decides the kind: for a lootbox
// `dropId` is not looked at, otherwise every possible drop of each id is given, with no random
// pick here.
ItemCountMap SpecialOfferUI::GetLoot(const std::string& offerId, const std::vector<std::string>& dropId) {
    ItemCountMap summary;
    auto& mail = GetModule<MailStorageModule>();
    const ShopResource& resource = RequireShopResource(offerId);
    if (!resource.IsLootbox) {
        auto& drops = GetModule<DropModule>();
        for (const std::string& id : dropId)
            for (const DropModule::DropObject& item : drops.GetAllPossibleDrop(id)) {
                summary[item.Id] += item.Count;
                mail.AddItem(item.Id, item.Count, offerId, false, MailStorageModule::NeverExpires);
            }
        return summary;
    }
    const LootboxConfig& lootbox = RequireLootboxConfig(offerId);
    summary[lootbox.ResID] = lootbox.Counter;
    mail.AddLootbox(lootbox.ResID, lootbox.Counter, "LootboxFromShop", true, MailStorageModule::NeverExpires);
    AnalManager::LootboxGet("SpecialOffer", lootbox.Id, lootbox.Counter, mail.GetItemCountByID(lootbox.ResID));
    return summary;
}

// The icon

void SpecialOfferItemHUD::StartOnHUDOffer(const std::string& offerId, std::function<void()> endAction) {
    const SpecialOfferConfig& config = RequireOfferConfig(offerId);
    _offerId = offerId;
    _endAction = std::move(endAction);
    _picture->SetSprite(SpriteOf(GameItem::LoadShopSprite(config.IconName)));
    _discount->SetText(Format("-{0}%", config.Discount));
    _timer->SetText(Clock(Offers().GetShowTimeLeft(offerId)));
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [this] {
        if (_window)
            _window->Show(_offerId);
        PlayClickSound();
    });
    // Set last: until then `OnUpdate` leaves the icon alone, as it has no offer to ask about.
    _hudOfferInitied = true;
}

void SpecialOfferItemHUD::End() {
    _hudOfferInitied = false;
    // A copy is run, so an action that replaces `_endAction` doesn't destroy the function being
    // executed.
    if (const std::function<void()> action = _endAction)
        action();
    Object().Destroy();
}

void SpecialOfferItemHUD::OnUpdate() {
    if (!_hudOfferInitied)
        return;
    _timeLeft = Offers().GetShowTimeLeft(_offerId);
    _timer->SetText(Clock(_timeLeft));
    // When time is up the icon stops the offer itself, then returns so that `End` and its action
    // don't run twice in one update.
    if (_timeLeft <= 0) {
        Offers().StopOffer(_offerId);
        End();
        return;
    }
    if (!Offers().IsOfferActive(_offerId))
        End();
}

// The manager

void SpecialOfferManager::SpecialOfferCondition::AddToList(SpecialOfferConditionType conditionType,
                                                           ConfigUtils::CompareType compareType, std::string compareId,
                                                           int compareCounter) {
    Conditions.push_back({conditionType, compareType, std::move(compareId), compareCounter});
}

bool SpecialOfferManager::SetSpecialOffers() {
    // An offer that ran out away from the map would otherwise stay active, and never start again.
    Offers().StopExpiredOffers();
    const bool started = CheckAllConditions();
    CreateCorrectSpecialOffers();
    return started;
}

void SpecialOfferManager::LoadAllConditions() {
    // Reloaded on each check; without clearing, every row would be added again. The ordered map
    // keeps offers in the order of their first row, and that order is their priority in
    // `CheckAllConditions`.
    _specialOfferConditions.clear();
    for (const SpecialOfferConditionConfig* row : Definitions::GetAll<SpecialOfferConditionConfig>())
        _specialOfferConditions[row->OfferId].AddToList(ParseEnum<SpecialOfferConditionType>(row->ConditionType),
                                                        ParseEnum<ConfigUtils::CompareType>(row->CompareType),
                                                        row->CompareId, row->CompareCounter);
}

// Starts the first offer that qualifies and leaves later ones for another call. If A is active and
// B and C both qualify, A is passed over, B starts and C isn't tested.
bool SpecialOfferManager::CheckAllConditions() {
    LoadAllConditions();
    for (const auto& entry : _specialOfferConditions) {
        const std::string& offerId = entry.first;
        const auto& offer = entry.second;
        if (Offers().IsOfferActive(offerId))
            continue;
        const bool holds = std::ranges::all_of(offer.Conditions, [&](const Condition& condition) {
            return CheckConditionByType(condition.ConditionType, condition.CompareType, condition.CompareId,
                                        condition.CompareCounter, offerId);
        });
        // `all_of` is true for an empty list, so an offer without conditions is excluded by hand.
        // The cooldown applies whether or not the offer has a `TimerBetweenShow` row.
        if (holds && !offer.Conditions.empty() && Offers().GetCooldownTimeLeft(offerId) <= 0) {
            Offers().StartOffer(offerId);
            return true;
        }
    }
    return false;
}

// Tests one row. Numbers go through `compare`, with the live value on the left and
// `compareCounter` on the right; most yes-or-no facts go through `CompareFact`, and a few cases
// ignore the compare type.
bool SpecialOfferManager::CheckConditionByType(SpecialOfferConditionType conditionType,
                                               ConfigUtils::CompareType compareType, const std::string& compareId,
                                               int compareCounter, const std::string& offerId) {
    using enum SpecialOfferConditionType;
    const auto compare = [&](int value) { return ConfigUtils::CompareByType(compareType, value, compareCounter); };
    const auto& statistics = GetModule<StatisticModule>();
    switch (conditionType) {
    case BlueprintOpen: return GetModule<CraftModule>().IsRecipeOpened(compareId);
    case PlayerLevel: return compare(GetModule<ExperienceModule>().GetLvl());
    case ItemEquipped: return CompareFact(compareType, GetModule<EquipmentModule>().IsEquiped(compareId));
    case InventorySlotsAvaliable: return compare(GetModule<PlayerInventoryModule>().GetFreeStacksCount());
    case SpecialOfferShowed: return compare(statistics.GetStatisticCount(ActionType::OfferShow, compareId));
    // False during travel for either compare type, so a NotEqual row doesn't hold until the
    // journey ends.
    case CurrentIsland: {
        const auto& raft = GetModule<RaftTravelModule>();
        return !raft.GetIsTravel() && CompareFact(compareType, raft.GetToTravel() == compareId);
    }
    case IslandEntered: return compare(statistics.GetStatisticCount(ActionType::Travel, compareId));
    // Asks about the offer being checked, not the one in `compareId`.
    case TimerBetweenShow: return Offers().GetCooldownTimeLeft(offerId) <= 0;
    case SpecialOfferActive: return CompareFact(compareType, Offers().IsOfferActive(compareId));
    case SpecialOfferBought: return compare(statistics.GetStatisticCount(ActionType::ItemBought, compareId));
    case IsDeadLastTime: return statistics.GetTempStats(TemporaryStats::IsDeadLastTime, std::to_string(compareCounter));
    // A new condition type needs its own case, or the whole check ends with this exception.
    default: throw std::out_of_range("conditionType");
    }
}

// Rebuilds the icons from nothing, so calling it again doesn't double them.
void SpecialOfferManager::CreateCorrectSpecialOffers() {
    _specialOfferContent->DestroyChildren();
    for (const std::string& id : Offers().GetActveOffersIds()) {
        const SpecialOfferConfig& config = RequireOfferConfig(id);
        // An offer with a zero timer gets neither an icon nor an automatic window; one still in
        // its delay is left for a later call.
        if (config.Timer == 0 || Offers().GetDelayTimerLeft(id) > 0)
            continue;
        SpecialOfferItemHUD& icon = _specialOfferObject.Instantiate(_specialOfferContent.Get());
        icon._window = _offerWindow;
        icon.StartOnHUDOffer(id, [] {});
        if (Offers().CanShowOffer(id)) {
            Offers().FirstShowOffer(id);
            SimpleUI::Instance()->GetOrCreate<ShopManagerUI>().NeedUpdate = true;
            ShowOffer(id);
        }
    }
}

void SpecialOfferManager::ShowOffer(const std::string& offerId) {
    _offerWindow->Show(offerId);
}

}  // namespace Core
