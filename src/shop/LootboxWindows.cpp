/*
 * Sells lootboxes by count and opens them. Bought boxes go to the mail, and the lootbox window
 * takes them from there one at a time. A roll grants its items at once and only then plays the
 * animation; `_lootboxDrop` and `_paidOut` remember what was granted, so that a paid reroll can
 * take it back before it rolls anew. The state decides which buttons show and how RollLoot treats
 * the previous result, so it must be set before the roll. ShowFinalUI ends each roll by moving to
 * the state that offers the next step.
 */
#include "shop/LootboxWindows.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/utilities/Utils.h"

namespace Core {

// Count options

void LootBoxObject::InitLootboxObject(const LootboxConfig& lootboxConfig, std::function<void()> endAction) {
    const ShopResource* pack = &RequireShopResource(lootboxConfig.Id);
    _counter->SetText(Format("{0}", lootboxConfig.Counter));
    _itemIcon->SetSprite(SpriteOf(GameItem::LoadIcon(lootboxConfig.ResID + "_icon")));
    _endAction = std::move(endAction);

    const LootboxConfig* config = &lootboxConfig;
    _buyButton->OnClick.Clear();
    _buyButton->OnClick.Add(*this, [this, config, pack] {
        // Presses are ignored while the window closes or when there is no shop to run the
        // purchase.
        const Ref<LootboxShopUI> window = Object().GetInParents<LootboxShopUI>();
        if ((window && window->IsHiding()) || !*ShopManagerUI::Instance)
            return;
        const Ref<LootBoxObject> self = this;
        (*ShopManagerUI::Instance)->Purchase(pack->id, [self, config, pack] {
            if (self)
                self->BuyItem(*config);
            auto& shop = GetModule<ShopModule>();
            shop.PurchaseElement(*pack);
            // Asked after PurchaseElement, so this purchase is already counted. When it was the
            // last one allowed, the shop is redrawn, provided it still exists.
            if (shop.BuyCounterLeft(*pack) <= 0 && *ShopManagerUI::Instance)
                (*ShopManagerUI::Instance)->UpdateShop();
            GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, pack->id, 1);
        });
    });
}

void LootBoxObject::BuyItem(const LootboxConfig& lootbox) {
    auto& mail = GetModule<MailStorageModule>();
    mail.AddLootbox(lootbox.ResID, lootbox.Counter, "LootboxFromShop", true, MailStorageModule::NeverExpires);
    AnalManager::LootboxGet("Shop", lootbox.Id, lootbox.Counter, mail.GetItemCountByID(lootbox.ResID));
    // Runs a copy, so the function stays alive even if the callback leads to this card being
    // destroyed.
    if (const std::function<void()> endAction = _endAction)
        endAction();
}

void LootboxShopUI::InitWindow(const ShopResource& resource, std::function<void()> onBuyAction) {
    _windowTitle->SetText(Localize(resource.id + "_nameKey"));
    _windowDescription->SetText(Localize("choose_lootbox_count_key"));
    // The options depend on the entry, so those of the previous opening are removed first.
    _lootboxContent->DestroyChildren();
    // Each option closes the window before it calls `onBuyAction`, which may be empty.
    for (const LootboxConfig* config : LootboxOptions(resource.id))
        _lootboxObject.Instantiate(_lootboxContent.Get()).InitLootboxObject(*config, [this, onBuyAction] {
            DisableWindow();
            if (onBuyAction)
                onBuyAction();
        });
    CloseWith({_closeButton, _backdropButton});
    ShowWindow();
}

// Lootbox window

void LootboxBuyWindowUI::Show(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText) {
    Reset();
    // Must be set before RefreshCounters, which reads the mail id from it.
    _currentLootboxConfig = &RequireLootboxConfig(resource.id);
    RefreshCounters();
    ShowHeader(resource, std::move(ribbon), ribbonText);
    ConfigureButtons(resource);
    SetState(LootboxStates::LootboxBuy);
    ShowWindow();
    ShowPossibleLoot(resource);
}

// This window cannot be driven through SetEndAction as a pack window can; a caller that tries gets
// an exception.
void LootboxBuyWindowUI::SetEndAction(std::function<void()> /*endAction*/) {
    throw std::logic_error("The lootbox window has no end action");
}

// The player already owns the box, so the state set by Show is replaced and the open button
// appears instead of the buy button.
void LootboxBuyWindowUI::OpenFromMail(const ShopResource& resource) {
    Show(resource, nullptr, {});
    SetState(LootboxStates::LootboxFirstRoll);
}

// The price rises with the reroll counter and stays at the last entry. With costs 10, 20, 30,
// counter 0 gives 10, 1 gives 20, and 5 still gives 30. An empty list makes rerolls free.
int LootboxBuyWindowUI::NextRerollCost() const {
    if (_rerollCosts.empty())
        return 0;
    return _rerollCosts[std::min<size_t>(static_cast<size_t>(std::max(_rerollCounter, 0)), _rerollCosts.size() - 1)];
}

void LootboxBuyWindowUI::RefreshCounters() {
    _rerollTimes->SetText(Format("{0} : {1}", Localize("left_key"), RerollsLeft()));
    _counterOfChests->SetText(Format("{0} : {1}", Localize("lootbox_left_key"),
                                     GetModule<MailStorageModule>().GetItemCountByID(_currentLootboxConfig->ResID)));
}

void LootboxBuyWindowUI::ShowPossibleLoot(const ShopResource& resource) {
    ShowPossible(resource);
}

// Sets up four buttons. Reroll and skip get their handlers in ConfigureRollButton, because the
// price changes from roll to roll.
void LootboxBuyWindowUI::ConfigureButtons(const ShopResource& resource) {
    for (const Ref<Button>& button : {_buttonClose, _okButton, _openButoon, _buyButton})
        button->OnClick.Clear();
    const ShopResource* entry = &resource;
    _buttonClose->OnClick.Add(*this, [this] {
        if (IsHiding())
            return;
        Hide();
        PlayGUISound();
    });
    _okButton->OnClick.Add(*this, [this] {
        if (IsHiding())
            return;
        // Reports before hiding, as accepting the result makes it final.
        ReportResult();
        Hide();
        PlayGUISound();
    });
    _openButoon->OnClick.Add(*this, [this, entry] {
        auto& mail = GetModule<MailStorageModule>();
        if (IsHiding() || mail.GetItemCountByID(_currentLootboxConfig->ResID) <= 0)
            return;
        // Opening another box counts as a first roll even after rerolls: the previous items stay
        // with the player and the reroll price starts over.
        SetState(LootboxStates::LootboxFirstRoll);
        RollLoot(*entry);
        // The box is removed after the roll. An entry without a drop makes RollLoot throw before
        // anything is granted, and the box then stays in the mail.
        mail.RemoveItem(_currentLootboxConfig->ResID, 1);
    });
    _buyButton->OnClick.Add(*this, [this, entry] {
        if (IsHiding())
            return;
        _lootboxShopUI->InitWindow(*entry, [self = Ref<LootboxBuyWindowUI>(this)] {
            if (!self)
                return;
            self->RefreshCounters();
            self->SetState(LootboxStates::LootboxFirstRoll);
        });
        PlayGUISound();
    });
}

void LootboxBuyWindowUI::SetState(LootboxStates state) {
    _currentLootboxState = state;
    ChangeLootboxState();
}

// Starts from the close button alone, and each state adds what it needs. Rolling and None also
// take the close button away, so the window cannot be closed with it in the middle of a roll.
void LootboxBuyWindowUI::ChangeLootboxState() {
    _buttonClose->Object().SetActive(true);
    for (const Ref<Button>& button : {_okButton, _openButoon, _rerollButton, _buyButton, _skipButton})
        button->Object().SetActive(false);
    const bool canReroll = RerollsLeft() > 0;
    switch (_currentLootboxState) {
    case LootboxStates::LootboxBuy: _buyButton->Object().SetActive(true); break;
    case LootboxStates::LootboxFirstRoll: _openButoon->Object().SetActive(true); break;
    case LootboxStates::LootboxOtherRoll:
        _openButoon->Object().SetActive(true);
        _rerollButton->Object().SetActive(canReroll);
        break;
    case LootboxStates::LootboxTakeAll:
        _okButton->Object().SetActive(true);
        _rerollButton->Object().SetActive(canReroll);
        break;
    case LootboxStates::Rolling:
        _skipButton->Object().SetActive(true);
        _buttonClose->Object().SetActive(false);
        break;
    case LootboxStates::None: _buttonClose->Object().SetActive(false); break;
    default: throw std::out_of_range("_currentLootboxState");
    }
}

void LootboxBuyWindowUI::ConfigureRollButton(const ShopResource& resource) {
    RefreshCounters();
    _rerollCosts = _currentLootboxConfig->RerollCosts;
    const int cost = NextRerollCost();
    _rerollCostText->SetText(Format("{0}", cost));
    const ShopResource* entry = &resource;
    _rerollButton->OnClick.Clear();
    // The handler captures the price that was just written on the label, so the player pays what
    // was shown. After a change of the counter this method must run again.
    _rerollButton->OnClick.Add(*this, [this, entry, cost] { Reroll(*entry, cost); });
    _skipButton->OnClick.Clear();
    _skipButton->OnClick.Add(*this, [this, entry] { SkipRoll(*entry); });
}

void LootboxBuyWindowUI::Reroll(const ShopResource& resource, int cost) {
    // The payment comes last, so a closing window costs nothing. A failed payment leaves the
    // previous result in place.
    if (IsHiding() || !GetModule<MoneyModule>().SpendMoney(static_cast<uint32_t>(std::max(cost, 0))))
        return;
    Log::Warning("Reroll counter {0}", _rerollCounter);
    SetState(LootboxStates::LootboxOtherRoll);
    RollLoot(resource);
    // Raised only after RollLoot, which reads the price for its report from the same counter.
    // Raising it earlier would report the price of the next reroll.
    ++_rerollCounter;
    AnalManager::InAppPurchase(_currentLootboxConfig->ResID, "lootboxReroll", 1, cost, "Coin");
}

void LootboxBuyWindowUI::ReportResult() {
    // Payouts have no mail entry to read the count from, so they are reported from their own list.
    for (const auto& [itemId, count] : _paidOut)
        AnalManager::MailboxLootboxReward(_currentLootboxConfig->ResID, itemId, count);
    for (const std::shared_ptr<MailObject>& entry : _lootboxDrop)
        AnalManager::MailboxLootboxReward(_currentLootboxConfig->ResID, entry->ItemId, entry->Count.Value());
    // Reported once: the next lootbox must not report it again.
    _lootboxDrop.clear();
    _paidOut.clear();
}

void LootboxBuyWindowUI::RollLoot(const ShopResource& resource) {
    _rerollCosts = _currentLootboxConfig->RerollCosts;
    int openCounter = _rerollCounter;
    int openCost = NextRerollCost();
    switch (_currentLootboxState) {
    case LootboxStates::LootboxFirstRoll:
        // A new box makes the previous result final, so anything not yet reported is sent now,
        // before the lists fill again.
        ReportResult();
        _rerollCounter = 0;
        ConfigureRollButton(resource);
        openCounter = 1;
        openCost = 0;
        break;
    case LootboxStates::LootboxOtherRoll:
    case LootboxStates::LootboxTakeAll:
        RemoveRolledItem();
        // Openings are numbered from 1 for the box itself. The counter is still 0 during the first
        // reroll, which makes that number 2, and the second reroll 3.
        openCounter = _rerollCounter + 2;
        break;
    default: break;
    }

    ShowPossibleLoot(resource);
    const DropResult roll = GetModule<DropModule>().GetDrop(resource.DropId.at(0));
    SomeUtils::RandomChilds(_allObjects);
    // The loop below erases from `_allObjects`, so it walks over a copy.
    const std::vector<Ref<ShopDropObject>> shuffled = _allObjects;
    _fadeObjects.clear();

    // One running delay orders the whole animation. With six tiles of which two were rolled, four
    // fade at 0.5, 1.0, 1.5 and 2.0 seconds, the two fly at 2.5 and 2.7, and the final buttons
    // come at 2.9.
    float delay = 0.5f;
    for (const Ref<ShopDropObject>& tile : shuffled) {
        if (std::ranges::any_of(roll.Items, [&](const DropResultItem& item) { return item.ID == tile->ItemId; }))
            continue;
        tile->FadeOut(delay);
        std::erase(_allObjects, tile);
        _fadeObjects.push_back(tile);
        delay += 0.5f;
    }
    ReportedItems items;
    for (int k = 0; k < static_cast<int>(_allObjects.size()); ++k) {
        _allObjects[k]->FlyTo(Slot(k), delay);
        delay += 0.2f;
        const std::string& itemId = _allObjects[k]->ItemId;
        const auto same = std::ranges::find(items, itemId, &std::pair<std::string, int>::first);
        if (same == items.end())
            items.emplace_back(itemId, _allObjects[k]->Counter);
        else
            same->second = _allObjects[k]->Counter;
    }
    // Granted before the animation plays, so skipping it changes nothing in what the player gets.
    // At this point `_allObjects` holds just the rolled tiles.
    GiveRolledItem(resource);

    // Assigned without SetState, because ShowFinalUI updates the buttons itself when it starts.
    _currentLootboxState = LootboxStates::Rolling;
    StartFinalUI(delay, resource);
    AnalManager::LootboxOpen(_currentLootboxConfig->ResID, openCounter, openCost, items);
    Log::Warning("ResID = {0} _rerollCounter {1} final reroll cost {2}", _currentLootboxConfig->ResID, openCounter,
                 openCost);
}

void LootboxBuyWindowUI::GiveRolledItem(const ShopResource& resource) {
    auto& mail = GetModule<MailStorageModule>();
    for (const Ref<ShopDropObject>& tile : _allObjects) {
        // Comparing the size before and after shows whether AddItem made an entry; a new one is
        // taken from the back of the list.
        const size_t before = mail.GetAllItems().size();
        mail.AddItem(tile->ItemId, tile->Counter, resource.id, true, MailStorageModule::NeverExpires);
        // Coins and black marks are paid out at once and make no entry.
        if (mail.GetAllItems().size() > before)
            _lootboxDrop.push_back(mail.GetAllItems().back());
        else
            _paidOut.emplace_back(tile->ItemId, tile->Counter);
    }
}

// Takes back the previous roll when a reroll replaces it. Mail entries are looked up first, as an
// entry may have left the mail since.
void LootboxBuyWindowUI::RemoveRolledItem() {
    auto& mail = GetModule<MailStorageModule>();
    for (const std::shared_ptr<MailObject>& entry : _lootboxDrop)
        if (std::ranges::find(mail.GetAllItems(), entry) != mail.GetAllItems().end())
            mail.RemoveItem(entry);
    for (const auto& [itemId, count] : _paidOut) {
        // Never more than is held, and never the coin window.
        if (itemId == "blackMark") {
            auto& marks = GetModule<BlackMarkModule>();
            marks.SpendMarks(static_cast<uint8_t>(std::min<int>(count, marks.GetMarksAmount())));
        } else {
            auto& money = GetModule<MoneyModule>();
            // If 40 coins were paid out and 30 remain, 30 are taken. Asking for 40 would fail, and
            // a failed payment opens the coin window.
            money.SpendMoney(static_cast<uint32_t>(std::min<int64_t>(count, money.GetMoneyAmount())));
        }
    }
    _lootboxDrop.clear();
    _paidOut.clear();
}

void LootboxBuyWindowUI::StartFinalUI(float delay, const ShopResource& resource) {
    // Stops the wait of an earlier ShowFinalUI. After a skip it would otherwise finish as well and
    // set the buttons a second time.
    StopAllRoutines();
    StartRoutine(ShowFinalUI(delay, &resource));
}

Routine LootboxBuyWindowUI::ShowFinalUI(float delay, const ShopResource* resource) {
    // Applies the state chosen by the caller: Rolling shows the skip button, None hides them all
    // for the short wait after a skip.
    ChangeLootboxState();
    co_await Seconds{delay};
    RefreshCounters();
    // Repeated here because Reroll has raised the counter since the last setup, so the button
    // needs its next price.
    ConfigureRollButton(*resource);
    const bool noneLeft = GetModule<MailStorageModule>().GetItemCountByID(_currentLootboxConfig->ResID) <= 0;
    // With no box left there is nothing to open, so the OK button takes the place of the open
    // button.
    SetState(noneLeft ? LootboxStates::LootboxTakeAll : LootboxStates::LootboxOtherRoll);
    _chestDescription->SetText(Localize("youGet_key"));
}

void LootboxBuyWindowUI::SkipRoll(const ShopResource& resource) {
    if (IsHiding())
        return;
    // Hides the skip button at once, so it cannot be pressed again during the last second.
    SetState(LootboxStates::None);
    // A tile whose own fade has ended is already on its way out.
    for (const Ref<ShopDropObject>& tile : _fadeObjects)
        if (tile && !tile->IsGone())
            tile->ForceFade();
    for (int k = 0; k < static_cast<int>(_allObjects.size()); ++k)
        if (_allObjects[k])
            _allObjects[k]->ForceFlyTo(Slot(k));
    // One second replaces the rest of the original delay, which leaves the tiles time to finish
    // their moves.
    StartFinalUI(1, resource);
}

}  // namespace Core
