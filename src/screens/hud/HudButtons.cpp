/*
 * Ties each HUD button and counter to the game module behind it. Some widgets redraw on events,
 * such as the shop badge, the fast slot and the weapon picture; others poll, such as the quest
 * badge once a second and the money each frame. Widgets that subscribe on enable first draw the
 * present state, and unsubscribe on disable if the shared logic still exists. Those that act on
 * the player search for it in a routine, and their updates do nothing until it is found.
 */
#include "screens/hud/HudButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/controls/CustomInput.h"
#include "player/movement/FirstPersonControl.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/quests/Quest.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/craft/CraftView.h"
#include "screens/hud/HudHooks.h"
#include "screens/hud/NumberText.h"
#include "screens/quests/QuestManagerUI.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/settings/SettingsUI.h"

namespace Core {

namespace {

int Level() {
    return GetModule<ExperienceModule>().GetLvl();
}

/// The badge shows a count above 0.
void ShowCount(const Ref<SceneObject>& badge, const Ref<Label>& text, int64_t count) {
    // The text is set for 0 as well, but the badge is then off.
    text->SetText(IntToStringCacher::GetString(count));
    badge->SetActive(count > 0);
}

/// Each island has a player of its own, which the widgets look for once a frame until they have it.
SceneObject* FindPlayer() {
    return SceneObject::FindWithTag("Player");
}

}  // namespace

void SettingsButton::OnStart() {
    // Leaves this handler as the button's only one.
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [] {
        SimpleUI::Instance()->Show<SettingsUI>();
        AnalManager::OnSettingsOpen(Level(), SceneNames::CurrentScene());
        PlayClickSound();
    });
}

void ShopButton::OnStart() {
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [] {
        SimpleUI::Instance()->Show(ScreenNames.ShopManagerUI);
        PlayClickSound();
    });
}

void ShopButton::OnEnable() {
    // Changes made while the button was disabled were not heard, so the count is taken afresh.
    UpdateNotifier();
    Events().SubscribeTo<MailStorageUpdatedEvent>(*this, [this](const auto&) { UpdateNotifier(); });
    Events().SubscribeTo<PurchaseElementEvent>(*this, [this](const PurchaseElementEvent& event) {
        // Of all purchases, only those of a resource marked for ads recount the badge. The event
        // may carry no shop resource, hence the first test.
        if (event.ShopResource && event.ShopResource->Ads)
            UpdateNotifier();
    });
    Events().SubscribeTo<SetStepEvent>(*this, [this](const SetStepEvent& event) {
        Log::Info("SetTutorialStepHandler");
        // Finishing the tutorial is the step that lets available ads into the count, so earlier
        // steps need no recount.
        if (event.TutorialStep == TutorialStep::Completed)
            UpdateNotifier();
    });
}

void ShopButton::OnDisable() {
    // The shared logic can be gone before this widget is disabled, and then there is nothing to
    // unsubscribe from.
    if (!EngineSharedLogic::HasInstance())
        return;
    Events().UnSubscribeTo<MailStorageUpdatedEvent>(*this);
    Events().UnSubscribeTo<PurchaseElementEvent>(*this);
    Events().UnSubscribeTo<SetStepEvent>(*this);
}

// Adds up stored mail, available ads once the tutorial is completed, and active offers that belong
// in the shop. With 2 mails, 3 ads and 2 offers, one of them in the shop, the badge shows 6, or 3
// during the tutorial.
void ShopButton::UpdateNotifier() {
    auto count = static_cast<int64_t>(GetModule<MailStorageModule>().GetAllItems().size());
    if (GetModule<TutorialModule>().IsTutorialCompleted())
        count += GetModule<ShopModule>().GetAvailableAdsCount();
    for (const std::string& id : GetModule<SpecialOfferModule>().GetActveOffersIds()) {
        const auto* offer =
            Definitions::Get<SpecialOfferConfig>([&](const SpecialOfferConfig& row) { return row.Id == id; });
        // An active offer without a row is an error in the data, so it throws and does not quietly
        // lower the count.
        if (!offer)
            throw std::runtime_error(Format("The offer {0} is not in the game data", id));
        count += offer->InShop ? 1 : 0;
    }
    ShowCount(_notifyObject, _countOfNotif, count);
}

void QuestButton::OnStart() {
    _questModule = &GetModule<QuestModule>();
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [this] {
        // The setting decides whether a tap may collect a finished quest's reward or just opens
        // the quest screen.
        if (_takeRewardOnTap)
            ButtonClickHandler();
        else
            ShowQuestManagerUI();
        PlayClickSound();
    });
}

void QuestButton::OnEnable() {
    StartRoutine(Repeat());
}

Routine QuestButton::Repeat() {
    while (true) {
        // Runs before the wait, so the badge is right as soon as the routine starts.
        UpdateNotifCounter();
        co_await Seconds{1};
    }
}

void QuestButton::UpdateNotifCounter() {
    // Fetched here and not read from _questModule, which is set only in OnStart, while this
    // routine starts from OnEnable.
    QuestModule& quests = GetModule<QuestModule>();
    int64_t count = 0;
    for (const QuestPtr& quest : quests.GetActiveQuests()) {
        if (!quests.GetQuestState(QuestParameterType::IsSeen, quest->QuestId))
            ++count;
        // Seen quests are checked too: this loop is also the regular completion check, so it must
        // keep running even where the badge is not wanted.
        quests.CheckQuestCompleted(*quest);
    }
    // A daily reward that is ready adds one: 2 unseen quests and a waiting reward show 3.
    if (GetModule<DailyRewardsModule>().TimeToNextReward() == 0)
        ++count;
    // The badge is optional, and the quest checks above have run either way.
    if (_countOfNotif && _notifyObject)
        ShowCount(_notifyObject, _countOfNotif, count);
}

// Collects only when a tracked quest exists and is completed; in every other case the tap opens
// the quest screen.
void QuestButton::ButtonClickHandler() {
    const QuestPtr tracked = _questModule->GetTrackedQuest();
    if (!tracked || !_questModule->GetQuestState(QuestParameterType::IsCompleted, tracked->QuestId))
        ShowQuestManagerUI();
    else
        _questModule->CollectReward(tracked->QuestId);
}

void QuestButton::ShowQuestManagerUI() {
    SimpleUI::Instance()->Show<QuestManagerUI>();
    AnalManager::OnQuestOpen(static_cast<int>(_questModule->GetActiveQuests().size()), Level(),
                             SceneNames::CurrentScene());
}

void CraftButton::OnStart() {
    _skillPoints = &GetModule<SkillpointsModule>();
    // OnUpdate draws from this cached number. It is read once here, since the event reports only
    // later changes.
    _skillPointsCount = _skillPoints->GetPoints();
    Events().SubscribeTo<SkillPointsUpdateEvent>(
        *this, [this](const auto&) { _skillPointsCount = GetModule<SkillpointsModule>().GetPoints(); });
    _button->OnClick.Add(*this, [] {
        SimpleUI::Instance()->Show<CraftView>();
        AnalManager::OnCraftOpen(Level(), SceneNames::CurrentScene());
        PlayClickSound();
    });
}

void CraftButton::OnUpdate() {
    _notifyObject->SetActive(_skillPointsCount > 0);
    // At zero the old text stays, hidden along with the badge.
    if (_skillPointsCount > 0)
        _countOfNotif->SetText(IntToStringCacher::GetString(int64_t{_skillPointsCount}));
}

void FastUsageButton::OnCreate() {
    _button->OnClick.Add(*this, [this] {
        // Reads the member at the time of the tap, because the module is stored only in OnEnable,
        // after this handler is added.
        _equipmentModule->UseFastUsageSlot();
        PlayClickSound();
    });
}

void FastUsageButton::OnEnable() {
    // Must come before Redraw, which reads the slot through it.
    _equipmentModule = &GetModule<EquipmentModule>();
    Redraw();
    Events().SubscribeTo<FastUsageSlotChangeEvent>(*this, [this](const auto&) { Redraw(); });
}

void FastUsageButton::OnDisable() {
    if (EngineSharedLogic::HasInstance())
        Events().UnSubscribeTo<FastUsageSlotChangeEvent>(*this);
}

void FastUsageButton::Redraw() {
    const StackPtr stack = _equipmentModule->GetEquip(EquipType::fastslot);
    // An absent stack and an empty one look the same: default icon, no count, and a button that
    // cannot be pressed.
    if (!stack || stack->IsEmpty()) {
        _icon->SetSprite(_defaultIcon);
        _countText->Object().SetActive(false);
        _button->SetInteractable(false);
        return;
    }
    const GameItem& item = *stack->Item();
    _icon->SetSprite(SpriteOf(item.LoadIcon()));
    _button->SetInteractable(true);
    // The cast gives null for other kinds of item, which are shown without a number.
    const bool counted = item.As<Consumables>() != nullptr;
    _countText->Object().SetActive(counted);
    if (counted)
        _countText->SetText(IntToStringCacher::GetString(int64_t{stack->Count()}));
}

void SitStandButton::OnEnable() {
    if (!_firstPersonControl)
        StartRoutine(FindControl());
}

Routine SitStandButton::FindControl() {
    while (!_firstPersonControl) {
        co_await NextFrame{};
        if (const SceneObject* player = FindPlayer())
            _firstPersonControl = player->Get<FirstPersonControl>();
    }
}

void SitStandButton::OnUpdate() {
    if (!_firstPersonControl)
        return;
    using enum FirstPersonControl::MoveStyle;
    // A toggle on release: running turns to crouching, and any other style turns back to running.
    if (CustomButton::Named("Sit").GetButtonUp())
        _firstPersonControl->SetMoveStyle(_firstPersonControl->CurrentMoveStyle() == Run ? Crouch : Run);
    // Read again after the switch, so the icons match the new style in the same frame.
    const bool running = _firstPersonControl->CurrentMoveStyle() == Run;
    _sit->SetActive(running);
    _stand->SetActive(!running);
}

void MainWeaponView::OnEnable() {
    _equipModule = &GetModule<EquipmentModule>();
    Redraw();
    Events().SubscribeTo<WeaponChangeEvent>(*this, [this](const auto&) { Redraw(); });
}

void MainWeaponView::OnDisable() {
    if (EngineSharedLogic::HasInstance())
        Events().UnSubscribeTo<WeaponChangeEvent>(*this);
}

void MainWeaponView::Redraw() {
    _weaponImage->SetSprite(SpriteOf(_equipModule->GetWeaponInfo()->LoadIcon()));
}

// Durability is polled, unlike the weapon picture, which waits for a weapon change.
void MainWeaponView::OnUpdate() {
    _imageCircle->SetEnabled(true);
    _imageCircle->SetFillAmount(_equipModule->GetMainWeaponDurabilityNormalized());
}

void AutoHarvestUI::OnEnable() {
    StartRoutine(FindHarvester());
}

Routine AutoHarvestUI::FindHarvester() {
    while (!_playerHarvester) {
        co_await NextFrame{};
        // Inactive children are included, so the harvester is found even when its object starts
        // switched off.
        if (const SceneObject* player = FindPlayer())
            _playerHarvester = player->GetInChildren<PlayerAutoHarvester>(Search::IncludeInactive);
    }
}

void AutoHarvestUI::OnUpdate() {
    if (!_playerHarvester)
        return;
    if (CustomButton::Named("AutoHarvest").GetButtonUp())
        _playerHarvester->SetEnabled(!_playerHarvester->IsEnabled());
    // Turns from the present angle by speed times frame time, so the pace does not depend on the
    // frame rate, and the picture stops where it is when harvesting is switched off.
    if (_playerHarvester->IsEnabled())
        _rotationImage->SetLocalRotation(_rotationImage->LocalRotation() *
                                         Euler({0, 0, _rotationSpeed * Time::DeltaTime()}));
}

void MoneyShower::OnCreate() {
    _addMoney->OnClick.Add(*this, [] {
        // The shop is shown first, so the request for the coins tab below meets a screen that is
        // already open.
        SimpleUI::Instance()->Show(ScreenNames.ShopManagerUI);
        hudHooks->ShowCoinsTab();
        PlayClickSound();
    });
}

void MoneyShower::OnEnable() {
    _moneyModule = &GetModule<MoneyModule>();
    // Decided only on enable: a tutorial completed while this is showing brings up the button at
    // the next enable.
    _addMoney->Object().SetActive(GetModule<TutorialModule>().IsTutorialCompleted());
}

void MoneyShower::OnUpdate() {
    // Whole: a float would show 20,000,001 coins as 20,000,000.
    _moneyCount->SetText(IntToStringCacher::GetString(_moneyModule->GetMoneyAmount()));
}

void BlackMarksShower::OnEnable() {
    _blackMarkModule = &GetModule<BlackMarkModule>();
}

void BlackMarksShower::OnUpdate() {
    // Widened to pick the whole-number form of GetString, as there is one for floats too.
    _moneyCount->SetText(IntToStringCacher::GetString(int64_t{_blackMarkModule->GetMarksAmount()}));
}

}  // namespace Core
