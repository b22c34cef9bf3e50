/*
 * Builds the shop window's tabs from the sorted shop rows and keeps the mail list and the badges
 * current. On enabling, the window either rebuilds everything, when it was never built, the
 * language changed or NeedUpdate is set, or just relists the mail. InitializeShop empties the tabs
 * and then adds offers, packs, paired single entries, mail and placeholders in that order. A
 * purchase runs its grant and goes through the same rebuild, so cards are replaced and never
 * patched. Mail events lead back to MailItemsUpdate, with a flag that stops it from re-entering
 * itself.
 */
#include "shop/ShopManagerUI.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "rules/GameEvents.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/screens/SimpleUI.h"
#include "shell/settings/SettingsController.h"
#include "shop/BuyWindowUI.h"
#include "shop/CurrencyPacks.h"
#include "shop/LootboxWindows.h"
#include "shop/MailList.h"
#include "shop/ShopCards.h"

namespace Core {

namespace {

int LanguageNumber() {
    return static_cast<int>(SettingsController::GetSettingsByType(SettingsType::LanguageNumber));
}

/// The pack that a special offer grants, found by the key that both carry.
const ShopResource& PackOfOffer(const SpecialOfferConfig& config, const std::vector<const ShopResource*>& packs) {
    // The packs come in ShopOrder, so if several share the key, the one with the lowest order
    // wins.
    for (const ShopResource* pack : packs)
        if (pack->GetPairKey() == config.GetPairKey())
            return *pack;
    throw std::invalid_argument(Format("The special offer \"{0}\" has no pack in the shop", config.Id));
}

}  // namespace

// The tab bar

void ShopContents::RegisterToggles() {
    // Both OnCreate and ShowContent come here, whichever is first; the flag keeps a second call
    // from adding the listeners twice and from jumping back to the default tab.
    if (std::exchange(_isTogglesRegistrationPassed, true))
        return;
    for (const ToggleObject& tab : _allToggles) {
        tab.CurrentToggle->SetGroup(_toggleGroup.Get());
        tab.CurrentToggle->OnValueChanged.Add(*this, [this, type = tab.ShopType](bool) {
            ActivateContent(GetToggleObject(type));
            PlayClickSound();
        });
    }
    SetDefault();
}

void ShopContents::ShowContent(ShopType type) {
    // Has to run before the tab is chosen: the first registration ends in SetDefault, which would
    // otherwise override the requested tab.
    RegisterToggles();
    SetActiveToggle(type);
    // The toggles were set through the silent setter, so the list is switched here directly rather
    // than left to the toggle's listener.
    ActivateContent(GetToggleObject(type));
}

SceneObject& ShopContents::GetShopContent(ShopType type) const {
    return GetToggleObject(type).ScrollContent->content->Object();
}

// Judged by which scroll list is active, not by the state of the toggles.
ShopType ShopContents::GetActiveShop() const {
    for (const ToggleObject& tab : _allToggles)
        if (tab.ScrollContent->Object().IsActiveSelf())
            return tab.ShopType;
    return ShopType::Best;
}

const ShopContents::ToggleObject& ShopContents::GetToggleObject(ShopType type) const {
    for (const ToggleObject& tab : _allToggles)
        if (tab.ShopType == type)
            return tab;
    throw std::out_of_range("The shop has no tab " + NameOf(type));
}

void ShopContents::SetActiveToggle(const ToggleObject& toggle, bool isOn) {
    toggle.CurrentToggle->SetOnSilently(isOn);
}

void ShopContents::SetActiveToggle(ShopType type) {
    for (const ToggleObject& tab : _allToggles)
        if (tab.ShopType != type)
            SetActiveToggle(tab, false);
    SetActiveToggle(GetToggleObject(type), true);
}

void ShopContents::ActivateContent(const ToggleObject& toggle) {
    for (const ToggleObject& tab : _allToggles)
        tab.ScrollContent->Object().SetActive(tab.ShopType == toggle.ShopType);
}

void ShopContents::SetDefault() {
    if (_allToggles.empty())
        return;
    SetActiveToggle(_allToggles.front().ShopType);
    ActivateContent(_allToggles.front());
}

void ShopContents::UpdateNotifiers() {
    const bool tutorialDone = GetModule<TutorialModule>().IsTutorialCompleted();
    const auto& shop = GetModule<ShopModule>();
    const auto& offers = GetModule<SpecialOfferModule>();
    for (const ToggleObject& tab : _allToggles) {
        if (tab.ShopType == ShopType::Mail)
            continue;
        int count = 0;
        // Until the tutorial is completed the count stays 0, which hides the badge on each tab
        // handled here.
        if (tutorialDone) {
            const std::string name = NameOf(tab.ShopType);
            count = shop.GetAvailableAdsCount(name);
            // Adds the active offers that belong to this tab: 2 available adverts and 1 such offer
            // show 3. An active offer with InShop set must have a shop entry under its own id, or
            // the look-up raises.
            for (const std::string& id : offers.GetActveOffersIds())
                if (RequireOfferConfig(id).InShop && RequireShopResource(id).ShopType == name)
                    ++count;
        }
        tab.NotifyBadge->SetActive(count > 0);
        tab.CountOfNotif->SetText(Format("{0}", count));
    }
}

// The window

void ShopManagerUI::OnCreate() {
    EnableTutorModalBlocker(false);
    _btnClose->OnClickFixed.Add(*this, [] {
        SimpleUI::Instance()->Hide<ShopManagerUI>();
        PlayClickSound();
    });
}

void ShopManagerUI::OnEnable() {
    Instance = this;
    // A shop that is about to be built lists the mail as it is built, and a mailbox may be long.
    if (NeedUpdate || !_isBuilt || LanguageNumber() != _lastLanguage)
        SweepMail();
    else
        MailItemsUpdate();
    // The mail has been swept by now, so a tab that held nothing but expired entries counts as
    // empty and gives way to Best.
    if (_shopContents->GetActiveShop() == ShopType::Mail && GetModule<MailStorageModule>().GetAllItems().empty())
        ShowContent(ShopType::Best);
    _shopContents->UpdateNotifiers();
    // Subscribed once and kept while the window is disabled, so mail that arrives meanwhile is
    // still listed. OnDestroy ends the subscription.
    if (!std::exchange(_eventsSubscribed, true))
        Events().SubscribeTo<MailStorageUpdatedEvent>(*this, [this](const auto&) { MailItemsUpdate(); });
    // The flag is cleared as it is read, so one request causes one rebuild. This branch also
    // covers a first build or a changed language, since UpdateShop calls InitializeShop.
    if (std::exchange(NeedUpdate, false))
        UpdateShop();
    else if (!_isBuilt || LanguageNumber() != _lastLanguage)
        InitializeShop();
}

void ShopManagerUI::OnDestroy() {
    if (_eventsSubscribed)
        Events().UnSubscribeTo<MailStorageUpdatedEvent>(*this);
}

void ShopManagerUI::UpdateShop() {
    InitializeShop();
    _shopContents->UpdateNotifiers();
}

// The entry itself is not used; it is the grant that matters. Even an empty grant is followed by
// the rebuild.
void ShopManagerUI::Purchase(const ShopResource& /*resource*/, std::function<void()> onComplete) {
    // The grant may rebuild the shop, and so destroy the card whose button holds it.
    const std::function<void()> grant = std::move(onComplete);
    if (grant)
        grant();
    UpdateShop();
}

void ShopManagerUI::Purchase(std::string_view /*key*/, std::function<void()> onComplete) {
    const std::function<void()> grant = std::move(onComplete);
    if (grant)
        grant();
    UpdateShop();
}

SceneObject& ShopManagerUI::AddCard(ShopType tab, const Template<>& card) {
    // InitializeShop reads these counts to find tabs left without a card. Mail rows are made by
    // MailList and bypass the count.
    ++_cardCounts.at(static_cast<size_t>(tab));
    return card.Instantiate(&_shopContents->GetShopContent(tab));
}

void ShopManagerUI::AddPackCard(const ShopResource& pack, int timesLeft, const std::string& offerId) {
    // An empty offerId means an ordinary pack. A lootbox opens its own window only in that case;
    // sold as a special offer, it opens the pack window.
    BuyWindowUIBase& window = pack.IsLootbox && offerId.empty() ? static_cast<BuyWindowUIBase&>(*_lootboxBuyWindowUI)
                                                                : static_cast<BuyWindowUIBase&>(*_buyWindowUI);
    auto& card = AddCard(TabOf(pack), _resourcePackObject).Require<ShopContentObject>();
    card.Init(pack, window, timesLeft);
    if (!offerId.empty())
        card.InitAsSpecialOffer(offerId);
}

// Experience, Gold and BlackMark each have their own card template. The callers handle Best,
// Resource and Equipment themselves, so Mail is the one tab that can still arrive here, and it
// gets no card.
void ShopManagerUI::AddCurrencyCard(const ShopResource& pack, ShopType tab) {
    if (tab == ShopType::Experience)
        AddCard(tab, _expObject).Require<ExpContentObject>().InitExpResource(pack);
    else if (tab == ShopType::Gold)
        AddCard(tab, _coinsObject).Require<GoldContentObject>().InitGoldResource(pack);
    else if (tab == ShopType::BlackMark)
        AddCard(tab, _blackMarksObject).Require<BlackMarkContentObject>().InitGoldResource(pack);
}

void ShopManagerUI::InitializeShop() {
    _isBuilt = true;
    const std::vector<const ShopResource*> sorted = SortedShopResources();
    _lastLanguage = LanguageNumber();
    // The tabs and their counts are reset together, or the placeholders would be decided on old
    // numbers. Each ShopType needs a tab in the layout, since GetShopContent raises for a missing
    // one.
    for (const auto& entry : EnumNames(ShopType{}))
        _shopContents->GetShopContent(entry.value).DestroyChildren();
    _cardCounts.fill(0);

    auto& shop = GetModule<ShopModule>();
    auto& offers = GetModule<SpecialOfferModule>();
    shop.UpdateItems();

    std::vector<const ShopResource*> packs, singles;
    // Splitting the sorted list keeps ShopOrder within both halves.
    for (const ShopResource* resource : sorted)
        (resource->IsPack ? packs : singles).push_back(resource);

    // Offers are added before the ordinary packs. The pack is looked up before the filters, so
    // each active offer needs one even if it is then skipped. The pack's Enabled flag is not
    // consulted here.
    for (const std::string& id : offers.GetActveOffersIds()) {
        const SpecialOfferConfig& config = RequireOfferConfig(id);
        const ShopResource& pack = PackOfOffer(config, packs);
        if (!config.InShop || !offers.CanBuyOffer(id) || !offers.IsOfferActive(id))
            continue;
        const ShopType tab = TabOf(pack);
        if (tab == ShopType::Best || tab == ShopType::Resource || tab == ShopType::Equipment)
            AddPackCard(pack, offers.BuyCountLeft(id), id);
        else
            AddCurrencyCard(pack, tab);
    }

    for (const ShopResource* pack : packs) {
        if (!pack->Enabled || !shop.CanBuyCounter(*pack))
            continue;
        const ShopType tab = TabOf(*pack);
        if (tab == ShopType::Best || tab == ShopType::Resource || tab == ShopType::Equipment)
            AddPackCard(*pack, shop.BuyCounterLeft(*pack), {});
        else
            AddCurrencyCard(*pack, tab);
    }

    std::vector<const ShopResource*> placed;
    const auto isPlaced = [&](const ShopResource* resource) {
        return std::ranges::find(placed, resource) != placed.end();
    };
    // Single entries share a card in twos, each with the next free, enabled entry of the same tab.
    // With A and C in Resource and B in Equipment, listed A, B, C, the cards are A with C, then B
    // alone; C is skipped when its turn comes.
    for (size_t i = 0; i < singles.size(); ++i) {
        const ShopResource* entry = singles[i];
        if (isPlaced(entry) || !entry->Enabled)
            continue;
        const ShopType tab = TabOf(*entry);
        // Single entries of the Gold, Mail and BlackMark tabs get no card.
        if (tab != ShopType::Best && tab != ShopType::Resource && tab != ShopType::Equipment &&
            tab != ShopType::Experience)
            continue;
        const ShopResource* partner = nullptr;
        // Looking only forward is enough: an earlier enabled entry of this tab has already been
        // placed. Without a match the partner stays null.
        for (size_t j = i + 1; j < singles.size() && !partner; ++j)
            if (singles[j]->Enabled && singles[j]->ShopType == entry->ShopType && !isPlaced(singles[j]))
                partner = singles[j];
        AddCard(tab, _resourceObject).Require<ResourceContentObject>().InitShopResources(*entry, partner);
        placed.push_back(entry);
        if (partner)
            placed.push_back(partner);
    }

    // The Mail tab was emptied with the others above, so its rows have to be listed again.
    MailItemsUpdate();

    for (const auto& entry : EnumNames(ShopType{}))
        if (entry.value != ShopType::Mail && _cardCounts.at(static_cast<size_t>(entry.value)) == 0)
            AddCard(entry.value, _noOfferObject);
}

void ShopManagerUI::SweepMail() {
    _isSweepingMail = true;
    // The flag must fall on a failure too. If it stayed set, MailItemsUpdate would return early on
    // each call and the list would stop changing.
    try {
        GetModule<MailStorageModule>().CheckAllItems();
    } catch (...) {
        _isSweepingMail = false;
        throw;
    }
    _isSweepingMail = false;
}

void ShopManagerUI::MailItemsUpdate() {
    // Sweeping the mail raises its event, which comes back here.
    if (_isSweepingMail)
        return;
    SweepMail();
    auto& mail = GetModule<MailStorageModule>();

    // Lootboxes first, the latest on top, and then the rest in the order in which they came.
    const std::vector<std::shared_ptr<MailObject>>& mailed = mail.GetAllItems();
    std::vector<std::shared_ptr<MailObject>> entries;
    entries.reserve(mailed.size());
    const auto isLootbox = [](const std::shared_ptr<MailObject>& entry) { return entry->IsLootBox; };
    // Mail stored as a, L1, b, L2, with L1 and L2 as lootboxes, is listed as L2, L1, a, b: the
    // first pass runs backwards over the lootboxes, the second forwards over the rest.
    std::copy_if(mailed.rbegin(), mailed.rend(), std::back_inserter(entries), isLootbox);
    std::ranges::remove_copy_if(mailed, std::back_inserter(entries), isLootbox);
    SceneObject& content = _shopContents->GetShopContent(ShopType::Mail);
    // The rows keep this reference in their callbacks and test it first, as the window may be gone
    // by the time one runs.
    const Ref<ShopManagerUI> self = this;
    content.Require<MailList>().Show(std::move(entries), _mailObject, [self](MailShopObject& row, const auto& entry) {
        row.InitItem(entry, [self] {
            if (self)
                self->MailItemsUpdate();
        });
    });
    // The entries have been moved into the list, so emptiness and the count are read from the
    // storage's own vector.
    if (mailed.empty() && _emptyMailObject)
        _emptyMailObject.Instantiate(&content);
    _mailNotificationObject->SetActive(!mailed.empty());
    _mailNotificationCounter->SetText(Format("{0}", mailed.size()));
}

}  // namespace Core
