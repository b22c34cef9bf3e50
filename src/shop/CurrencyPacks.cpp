/*
 * Fills the currency cards of the shop and runs two windows that sell coins and black marks
 * outside it. A card or window shows the values of a ShopResource and puts a handler on its
 * button; the handler passes the entry to ShopManagerUI::Purchase with a callback, and the grant
 * happens in that callback through a BuyItem. The handlers keep plain pointers to the entries, so
 * an entry must outlive the buttons that sell it. The coin window also listens on the core for
 * failed payments and has to end that subscription when it is destroyed.
 */
#include "shop/CurrencyPacks.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shop/ShopManagerUI.h"

namespace Core {

namespace {

// Null while there is no shop window, so the handlers test it before they buy.
ShopManagerUI* Shop() {
    return ShopManagerUI::Instance->Get();
}

// Clears first: a card that is filled again would otherwise gather handlers, and one press would
// buy several times.
void OnPress(Button& button, const Owner& owner, std::function<void()> action) {
    button.OnClick.Clear();
    button.OnClick.Add(owner, std::move(action));
}

}  // namespace

// `withCounterKey` is false for a card that writes its counter itself, as the experience card does
// from its drop.
void CurrencyCardParts::Fill(const ShopResource& resource, bool withCounterKey) {
    _name->SetText(Localize(resource.id + "_nameKey"));
    _description->SetText(LocalizeLines(resource.id + "_descriptionKey"));
    _itemImage->SetSprite(SpriteOf(GameItem::LoadShopSprite(resource.ImageName)));
    if (withCounterKey)
        _counter->SetText(Localize(resource.id + "_counterKey"));
    const Ribbon ribbon = RibbonOf(resource);
    _ribbonImage->SetSprite(ribbon.sprite);
    _ribbonObject->SetActive(ribbon.sprite != nullptr);
    _ribbonText->SetText(ribbon.label);
}

// Shop cards

void GoldContentObject::InitGoldResource(const ShopResource& resource) {
    Fill(resource, true);
    _buttonTitle->SetText(Localize("take_key"));
    // The handler captures the entry and nothing of the card. BuyItem is static, so the grant
    // still works if the card is destroyed before the purchase completes.
    const ShopResource* entry = &resource;
    OnPress(*_button, *this, [entry] {
        if (Shop())
            Shop()->Purchase(*entry, [entry] { BuyItem(*entry); });
        PlayClickSound();
    });
}

void GoldContentObject::BuyItem(const ShopResource& resource) {
    GetModule<MoneyModule>().AddMoney(static_cast<uint32_t>(PackAmount(resource)));
    GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, resource.id, 1);
}

void ExpContentObject::InitExpResource(const ShopResource& resource) {
    Fill(resource, false);
    const std::vector<DropModule::DropObject> items = FirstDropItems(resource);
    // An entry without drop items shows 0; front() must not be called on an empty list.
    _counter->SetText(Format("{0} {1}", items.empty() ? 0 : items.front().Count, Localize("exp_key")));
    _buttonTitle->SetText(Localize(resource.Ads ? "for_free" : "take_key"));
    const ShopResource* entry = &resource;
    OnPress(*_button, *this, [entry] {
        if (Shop())
            Shop()->Purchase(*entry, [entry] { BuyItem(*entry); });
        PlayClickSound();
    });
}

void ExpContentObject::BuyItem(const ShopResource& resource) {
    GetModule<ExperienceModule>().AddExp(PackAmount(resource));
}

void BlackMarkContentObject::InitGoldResource(const ShopResource& resource) {
    Fill(resource, true);
    _buttonTitle->SetText(Localize("take_key"));
    // The sum is taken while the card is filled, and it decides which handler the button gets.
    // With 95 marks held, a pack of 5 makes 100 and the press opens the refusal dialog; with 94 it
    // makes 99 and the press buys.
    const int total = PackAmount(resource) + GetModule<BlackMarkModule>().GetMarksAmount();
    const ShopResource* entry = &resource;
    if (total >= MarksLimit)
        OnPress(*_button, *this, [] {
            YesNoDialog::Show(Localize("Too_Many_Black_Marks_Title_Key"), Localize("Too_Many_Black_Marks_Descr_Key"),
                              Localize("Too_Many_BlackMarks_Ok_Key"));
        });
    else
        OnPress(*_button, *this, [entry] {
            if (Shop())
                Shop()->Purchase(*entry, [entry] { BuyItem(*entry); });
            PlayClickSound();
        });
}

void BlackMarkContentObject::BuyItem(const ShopResource& resource) {
    const int amount = PackAmount(resource);
    auto& marks = GetModule<BlackMarkModule>();
    // AddMark takes a byte, and a bare cast would wrap: 300 would become 44, while the clamp makes
    // it 255.
    marks.AddMark(static_cast<uint8_t>(std::clamp(amount, 0, 255)));
    // The marks are read after AddMark, so the report carries the new balance.
    AnalManager::BlackMarkGet("Shop", resource.id, amount, marks.GetMarksAmount(), PlayerLevel(),
                              SceneNames::CurrentScene());
    GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, resource.id, 1);
}

// Coin window

void CoinsShopUI::OnCreate() {
    Subscribe();
    for (const Ref<Button>& button : {_closeButton, _backdropButton})
        button->OnClickFixed.Add(*this, [this] {
            DisableWindow();
            PlayClickSound();
        });
}

// std::exchange sets the flag on the first call and returns its old value, so the first enable
// fills nothing and later ones do. While InitWindow runs, `_isFilling` blocks the refill;
// otherwise showing the screen could replace the pack chosen for the missing sum with the one for
// 0.
void CoinsShopUI::OnEnable() {
    // The screen manager enables a new screen once before it hides it.
    if (std::exchange(_wasEnabled, true) && !_isFilling)
        InitWindow(0);
}

// Remembers which core was subscribed to, because OnDestroy must be able to tell whether it is
// still the current one.
void CoinsShopUI::Subscribe() {
    _subscribedCore = &GetCore();
    _subscribedCore->EventManager.SubscribeTo(this, &CoinsShopUI::SpendMoneyFalseHandler);
}

// The stored pointer is compared with the current core before it is used. If another core has
// taken its place, the old one may no longer exist and is left alone.
void CoinsShopUI::OnDestroy() {
    if (_subscribedCore && EngineSharedLogic::HasInstance() && &GetCore() == _subscribedCore)
        _subscribedCore->EventManager.UnSubscribeTo(this, &CoinsShopUI::SpendMoneyFalseHandler);
}

// Works in two passes. The first picks the largest pack as a fallback, the second replaces it with
// the smallest that covers the need. With packs of 100, 500 and 1000, a need of 300 gives 500, and
// a need of 2000 leaves the 1000 of the first pass. Strict comparisons keep the earlier of two
// equal packs.
const ShopResource* CoinsShopUI::ChoosePack(uint32_t neededMoney) {
    std::vector<std::pair<const ShopResource*, float>> packs;
    for (const ShopResource* resource : Definitions::GetAll<ShopResource>())
        if (TabOf(*resource) == ShopType::Gold)
            packs.emplace_back(resource, static_cast<float>(PackAmount(*resource)));
    const ShopResource* choice = nullptr;
    float largest = 0;
    for (const auto& [pack, amount] : packs)
        if (amount > largest) {
            choice = pack;
            largest = amount;
        }
    // Starts at infinity, so the first pack that covers the need is accepted whatever its size.
    float limit = std::numeric_limits<float>::infinity();
    for (const auto& [pack, amount] : packs)
        if (amount < limit && amount >= static_cast<float>(neededMoney)) {
            choice = pack;
            limit = amount;
        }
    return choice;
}

void CoinsShopUI::InitWindow(uint32_t neededMoney) {
    _isFilling = true;
    const int64_t held = GetModule<MoneyModule>().GetMoneyAmount();
    const ShopResource* pack = ChoosePack(neededMoney);
    const int amount = pack ? PackAmount(*pack) : 0;
    std::string description = Localize("you_have_key");
    // The text may hold a backslash followed by an n as two characters; each such pair becomes one
    // real line break. The search goes on behind the inserted character.
    for (size_t at = description.find("\\n"); at != std::string::npos; at = description.find("\\n", at + 1))
        description.replace(at, 2, "\n");
    _windowDescription->SetText(Format(description, held, amount));
    _buyButtonText->SetText(Localize("take_key"));

    ShopManagerUI& shop = SimpleUI::Instance()->GetOrCreate<ShopManagerUI>();
    // Without a coin pack the window still opens and shows the coins held, but has no buy button.
    _buyButton->Object().SetActive(pack != nullptr);
    _buyButton->OnClick.Clear();
    if (pack)
        _buyButton->OnClick.Add(*this, [this, pack, shop = Ref<ShopManagerUI>(shop)] {
            // A press that arrives while the window is closing is ignored.
            if (_state == PopUpState::Hide || !shop)
                return;
            // The purchase may complete after the window is gone, so the callback holds a Ref and
            // tests it.
            const Ref<CoinsShopUI> self = this;
            shop->Purchase(*pack, [self, pack] {
                if (self)
                    self->BuyItem(*pack);
            });
        });
    ShowWindow();
    SimpleUI::Instance()->Show<CoinsShopUI>();
    _isFilling = false;
}

void CoinsShopUI::BuyItem(const ShopResource& resource) {
    DisableWindow();
    GetModule<MoneyModule>().AddMoney(static_cast<uint32_t>(PackAmount(resource)));
    GetModule<ShopModule>().PurchaseElement(resource);
    GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, resource.id, 1);
}

// Black-mark window

void BlackMarkObject::InitMarkObject(const ShopResource& markResource, std::function<void()> endAction) {
    _endAction = std::move(endAction);
    const int amount = PackAmount(markResource);
    _counter->SetText(Format("{0}", amount));
    _itemIcon->SetSprite(SpriteOf(GameItem::LoadShopSprite(markResource.ImageName)));
    // Creates the shop screen if need be, since this window can open where the shop was never
    // shown and the purchase runs through it.
    ShopManagerUI& shop = SimpleUI::Instance()->GetOrCreate<ShopManagerUI>();
    const ShopResource* entry = &markResource;
    // The same limit as on the shop card, again judged when the card is filled.
    if (amount + GetModule<BlackMarkModule>().GetMarksAmount() >= BlackMarkContentObject::MarksLimit)
        OnPress(*_buyButton, *this, [] {
            YesNoDialog::Show(Localize("To_Many_Coins_Title_Key"), Localize("To_Many_Coins_Descr_Key"),
                              Localize("To_Many_Coins_Ok_Key"));
        });
    else
        OnPress(*_buyButton, *this, [this, entry, shop = Ref<ShopManagerUI>(shop)] {
            // A card inside a panel sells only while that panel is fully shown; one without a
            // panel above it skips this test.
            const Ref<BlackMarkPanel> window = Object().GetInParents<BlackMarkPanel>();
            if (!shop || (window && !window->IsShown()))
                return;
            const Ref<BlackMarkObject> self = this;
            shop->Purchase(*entry, [self, entry] {
                if (self)
                    self->BuyItem(*entry);
            });
        });
}

void BlackMarkObject::BuyItem(const ShopResource& resource) {
    const int amount = PackAmount(resource);
    auto& marks = GetModule<BlackMarkModule>();
    marks.AddMark(static_cast<uint8_t>(std::clamp(amount, 0, 255)));
    // Called through a copy, because closing the window may destroy this card and the stored
    // function with it. The lines below touch no member for the same reason.
    if (const std::function<void()> endAction = _endAction)
        endAction();
    AnalManager::BlackMarkGet("DeadPopUp", resource.id, amount, marks.GetMarksAmount(), PlayerLevel(),
                              SceneNames::CurrentScene());
    GetModule<ShopModule>().PurchaseElement(resource);
    GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, resource.id, 1);
}

void BlackMarkPanel::InitWindow() {
    std::vector<const ShopResource*> packs;
    for (const ShopResource* resource : SortedShopResources())
        if (TabOf(*resource) == ShopType::BlackMark)
            packs.push_back(resource);
    // Cards from an earlier opening go first, or the packs would appear twice. A card that is
    // already destroyed tests as null.
    for (const Ref<BlackMarkObject>& card : _marks)
        if (card)
            card->Object().Destroy();
    _marks.clear();
    for (const ShopResource* pack : packs) {
        if (!pack->Enabled)
            continue;
        BlackMarkObject& card = _blackMarkObject.Instantiate(_marksParent.Get());
        card.InitMarkObject(*pack, [self = Ref<BlackMarkPanel>(this)] {
            if (self)
                self->DisableWindow();
        });
        _marks.emplace_back(card);
    }
    _amountText->SetText(Format(Localize("Amount_of_Black_Marks_key"), GetModule<BlackMarkModule>().GetMarksAmount()));
    CloseWith({_closeButton, _backdropButton});
    ShowWindow();
    SimpleUI::Instance()->Show<BlackMarkPanel>();
}

}  // namespace Core
