/*
 * Runs the window of one shop pack, from its possible contents to the reveal of what was won. Show
 * rewires the buttons and lays out a tile for each possible drop; a purchase leads to TakeGrant
 * and a watched advert to AdGrant, and both go through BuyItem. That rolls, mails the items, fades
 * or moves the tiles, and leaves ShowFinalUI to bring up the OK button. The tiles in `_allObjects`
 * are the shared state, so ShowPossible must have filled them before BuyItem runs.
 */
#include "shop/BuyWindowUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rules/definitions/Definitions.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/utilities/Utils.h"
#include "shop/AdsManager.h"
#include "worldmap/MapHooks.h"

namespace Core {

namespace {

Vec2 CenterOf(const SceneObject& object) {
    return RectTransform::Of(object)->ScreenCenter();
}

}  // namespace

// Item tile

void ShopDropObject::Init(const std::string& imageName, int counter, const GameItem* item) {
    _canvasGroup = Object().Add<CanvasGroup>();
    _image->SetSprite(SpriteOf(GameItem::LoadIcon(imageName + "_icon")));
    Counter = counter;
    _counter->SetText(Format("{0}", counter));
    // An id without an item definition gets no frame and no hint, but still shows its icon and
    // count.
    const SpritePtr frame = item ? SpriteOf(item->LoadRarityIcon()) : nullptr;
    _qualityFrame->SetSprite(frame);
    _qualityFrame->SetEnabled(frame != nullptr);
    ItemId = imageName;
    AddDescrHint(item);
}

void ShopDropObject::AddDescrHint(const GameItem* item) {
    if (item)
        mapHooks->AddItemHint(Object(), *item);
}

void ShopDropObject::FadeOut(float delay) {
    _isFading = true;
    StartRoutine(Fade(delay));
}

void ShopDropObject::ForceFade() {
    // Without the stop, an earlier fade would run beside the new one and both would lower the
    // alpha.
    StopAllRoutines();
    FadeOut(0);
}

void ShopDropObject::FlyTo(Ref<SceneObject> target, float delay) {
    StartRoutine(Fly(std::move(target), delay));
}

void ShopDropObject::ForceFlyTo(Ref<SceneObject> target) {
    // An older flight would otherwise go on pulling the tile towards its own target.
    StopAllRoutines();
    FlyTo(std::move(target), 0);
}

// Moves by the gap between the two centres, so tile and slot may have different pivots. The screen
// offset is added to the position unscaled, which needs one unit to equal one pixel.
void ShopDropObject::PlaceOn(SceneObject& target) {
    Object().SetPosition(Object().Position() + Vec3(CenterOf(target) - CenterOf(Object()), 0));
}

Routine ShopDropObject::Fade(float delay) {
    co_await Seconds{delay};
    // The group keeps its alpha within 0 and 1, and the fade ends only below 0.
    for (float alpha = _canvasGroup->Alpha(); alpha >= 0; alpha -= 4 * Time::DeltaTime()) {
        // Alpha falls by 4 a second, so a fully opaque tile is gone in about a quarter of a second
        // at any frame rate.
        _canvasGroup->SetAlpha(alpha);
        co_await NextFrame{};
    }
    _isGone = true;
    Object().Destroy();
}

Routine ShopDropObject::Fly(Ref<SceneObject> target, float delay) {
    co_await Seconds{delay};
    // The target is tested again on each frame, since it may be destroyed during the flight.
    while (target) {
        const Vec2 way = CenterOf(*target) - CenterOf(Object());
        const float distance = glm::length(way);
        // Stopping here also keeps a distance of zero out of the division below.
        if (distance <= 1)
            break;
        // The speed shrinks with the distance, so the tile slows as it arrives: with a `_flySpeed`
        // of 5, it is 1000 a second at 200 pixels and 100 at 20. The minimum below keeps a long
        // frame from overshooting.
        _speed = distance * _flySpeed;
        const float step = std::min(_speed * Time::DeltaTime(), distance);
        Object().SetPosition(Object().Position() + Vec3(way / distance * step, 0));
        co_await NextFrame{};
    }
}

// The tiles of a window

void DropTiles::Clear() {
    for (const Ref<ShopDropObject>& tile : _allObjects)
        if (tile)
            tile->Object().Destroy();
    // Also removes tiles that BuyItem has taken out of `_allObjects` but that are still fading.
    _fakeContentTransform->DestroyChildren();
    _allObjects.clear();
    _allDrop.clear();
}

SceneObject& DropTiles::Slot(int index) const {
    // The slots are the children already present, so a pack with more possible drops than slots
    // raises here.
    if (index >= _chestContentTransform->ChildCount())
        throw std::out_of_range(Format("A buy window has no slot {0}", index));
    return _chestContentTransform->Child(index);
}

void DropTiles::ShowPossible(const ShopResource& resource) {
    Clear();
    auto& drops = GetModule<DropModule>();
    for (const std::string& dropId : resource.DropId)
        std::ranges::move(drops.GetAllPossibleDrop(dropId), std::back_inserter(_allDrop));
    SortByRarity(_allDrop, 1);
    for (int i = 0; i < static_cast<int>(_allDrop.size()); ++i) {
        // The tile is laid over its slot but not parented to it, so it can later fly to another
        // one.
        ShopDropObject& tile = _chestContentObj.Instantiate(_fakeContentTransform.Get());
        tile.Init(_allDrop[i].Id, _allDrop[i].Count, Definitions::TryGet<GameItem>(_allDrop[i].Id));
        tile.PlaceOn(Slot(i));
        _allObjects.emplace_back(tile);
    }
}

// Pack window

void PackHeader::ShowHeader(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText) {
    // Tested before the move on the next line, which may empty the pointer.
    _ribbon->Object().SetActive(ribbon != nullptr);
    _ribbon->SetSprite(std::move(ribbon));
    _ribbonText->SetText(ribbonText);
    _chestName->SetText(Localize(resource.id + "_nameKey"));
    _chestDescription->SetText(LocalizeLines(resource.id + "_masterpackDescriptionKey"));
    _chestImage->SetSprite(SpriteOf(GameItem::LoadShopSprite(resource.ImageName)));
}

void BuyWindowUI::Show(const ShopResource& resource, SpritePtr ribbon, const std::string& ribbonText) {
    Reset();
    ShowHeader(resource, std::move(ribbon), ribbonText);
    ConfigureButtons(resource);
    ShowWindow();
    ShowPossible(resource);
}

void BuyWindowUI::Hide() {
    // The action belongs to this opening and must not run for a later pack.
    _endAction = {};
    DisableWindow();
}

void BuyWindowUI::ConfigureButtons(const ShopResource& resource) {
    // The buttons outlive a pack; a handler left over would make one click act on the earlier pack
    // too.
    for (const Ref<Button>& button : {_buttonClose, _okButton, _watchAdButton, _buyButton})
        button->OnClick.Clear();
    // Otherwise a reveal cut short earlier would bring up the OK button for this pack on the next
    // enable.
    _finalPending = false;
    _buttonClose->Object().SetActive(true);
    _okButton->Object().SetActive(false);
    for (const Ref<Button>& button : {_buttonClose, _okButton})
        button->OnClick.Add(*this, [this] {
            if (IsHiding())
                return;
            Hide();
            PlayGUISound();
        });

    _watchAdButton->Object().SetActive(resource.Ads);
    _buyButton->Object().SetActive(!resource.Ads);
    // The handlers keep this pointer, so the resource must outlive them.
    const ShopResource* entry = &resource;
    if (resource.Ads) {
        const bool ready = AdsManager::Instance()->IsReady("shop");
        _watchAdButton->SetInteractable(ready);
        // The button stays disabled until the load answers with true.
        if (!ready)
            LoadAD();
        _watchAdButton->OnClick.Add(*this, [this, entry] {
            if (IsHiding())
                return;
            PlayGUISound();
            // The advert may end after the window is destroyed, so the callback tests a reference
            // before granting.
            const Ref<BuyWindowUI> self = this;
            AdsManager::Instance()->ShowRewardedAd(AdsManager::VideoReward::Shop, "shop", [self, entry] {
                if (self)
                    self->AdGrant(*entry);
            });
        });
    } else {
        _buyButton->OnClick.Add(*this, [this, entry] {
            if (IsHiding() || !*ShopManagerUI::Instance)
                return;
            const Ref<BuyWindowUI> self = this;
            (*ShopManagerUI::Instance)->Purchase(*entry, [self, entry] {
                if (self)
                    self->TakeGrant(*entry);
            });
            PlayGUISound();
        });
    }
}

void BuyWindowUI::LoadAD() {
    AdsManager::Instance()->Load("shop", [button = _watchAdButton](bool loaded) {
        if (button)
            button->SetInteractable(loaded);
    });
}

void BuyWindowUI::TakeGrant(const ShopResource& resource) {
    BuyItem(resource);
    auto& shop = GetModule<ShopModule>();
    shop.PurchaseElement(resource);
    // Asked after the purchase is recorded, so the shop is redrawn when this one was the last
    // allowed.
    if (shop.BuyCounterLeft(resource) <= 0 && *ShopManagerUI::Instance)
        (*ShopManagerUI::Instance)->UpdateShop();
    GetModule<StatisticModule>().StoreStatitic(ActionType::ItemBought, resource.id, 1);
}

void BuyWindowUI::AdGrant(const ShopResource& resource) {
    // The advert just watched is used up, so the button goes off until LoadAD reports a new one.
    _watchAdButton->SetInteractable(false);
    LoadAD();
    BuyItem(resource);
    auto& shop = GetModule<ShopModule>();
    shop.WatchAdElement(resource);
    if (shop.BuyCounterLeft(resource) <= 0 && *ShopManagerUI::Instance)
        (*ShopManagerUI::Instance)->UpdateShop();
    AnalManager::AdShowFroShop(GetModule<ExperienceModule>().GetLvl(), resource.id);
}

void BuyWindowUI::BuyItem(const ShopResource& resource) {
    // A pack without a drop id raises here, before any tile or mail is touched.
    const DropResult roll = GetModule<DropModule>().GetDrop(resource.DropId.at(0));
    SomeUtils::RandomChilds(_allObjects);
    // The loop below erases from `_allObjects`, so it walks a copy, and the fades follow the
    // shuffled order.
    const std::vector<Ref<ShopDropObject>> shuffled = _allObjects;
    auto& mail = GetModule<MailStorageModule>();

    // Delays add up. With five tiles of which two are rolled, the fades start at 0.5, 1.0 and 1.5
    // seconds, the flights at 2.0 and 2.2, and the OK button comes at 2.4. With DropAll nothing
    // moves and it comes at 0.5.
    float delay = 0.5f;
    if (!resource.DropAll) {
        for (const Ref<ShopDropObject>& tile : shuffled) {
            const bool rolled =
                std::ranges::any_of(roll.Items, [&](const DropResultItem& item) { return item.ID == tile->ItemId; });
            if (rolled)
                continue;
            tile->FadeOut(delay);
            std::erase(_allObjects, tile);
            delay += 0.5f;
        }
    }
    for (int k = 0; k < static_cast<int>(_allObjects.size()); ++k) {
        const Ref<ShopDropObject>& tile = _allObjects[k];
        // Mailed at once, not after the animation, so closing the window during the reveal loses
        // nothing.
        mail.AddItem(tile->ItemId, tile->Counter, resource.id, false, MailStorageModule::NeverExpires);
        if (!resource.DropAll) {
            // The tiles that remain fly to the first slots and so close the gaps.
            tile->FlyTo(Slot(k), delay);
            delay += 0.2f;
        }
    }
    // Runs a copy, because the action may call Hide, which clears `_endAction`.
    if (const std::function<void()> endAction = _endAction)
        endAction();
    StartRoutine(ShowFinalUI(delay));
}

void BuyWindowUI::OnEnable() {
    // A window hidden in the middle of its roll, with the screens of a scene it left, ends the roll when it is back.
    if (_finalPending)
        ShowFinalButton();
}

Routine BuyWindowUI::ShowFinalUI(float delay) {
    _finalPending = true;
    // With these hidden, the player can neither buy again nor close the window by them during the
    // reveal.
    for (const Ref<Button>& button : {_buyButton, _watchAdButton, _buttonClose})
        button->Object().SetActive(false);
    co_await Seconds{delay};
    ShowFinalButton();
}

// Reached after the wait or from OnEnable; clearing the flag keeps a later enable from repeating
// it.
void BuyWindowUI::ShowFinalButton() {
    _finalPending = false;
    _okButton->Object().SetActive(true);
    _chestDescription->SetText(Localize("youGet_key"));
}

}  // namespace Core
