/*
 * Turns quest events into queued notes and hands the queue to the controllers, one note at a time.
 * OnUpdate moves the oldest note into _toShow and offers it every frame until its controller
 * accepts it, which restarts the delay. OnLateUpdate gives notes back to the queue while a dialog
 * is there. Setup makes the subscriptions, and OnAwake has to fill the controller map before Show
 * can find a controller.
 */
#include "shell/feed/NotificationsManager.h"

#include "base/Utf8.h"
#include "rules/GameEvents.h"
#include "rules/quests/Quest.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

constexpr std::string_view Hud = ScreenNames.HUDView;

void OnQuestTakenHandler(const QuestTakedEvent& event) {
    if (!GetModule<TutorialModule>().IsTutorialCompleted())
        return;
    const std::string name = Utf8::ToUpper(Localize(event.Quest->QuestKeyName));
    Notifications::Add(NotifSettings(Format(Localize("new_quest_added_notif"), name), nullptr, NotifType::Default));
}

void OnQuestRewardTakenHandler(const QuestRewardTakenEvent& event) {
    Notifications::Add(NotifSettingsHIDQuest(event.Quest, "quest_reward_taken_notif_title"));
}

}  // namespace

void NotificationsManager::OnAwake() {
    // The map holds one controller for each kind, so a second one of the same kind stops the start
    // with an exception.
    for (INotifController* controller : _controllersRoot->GetAllInChildren<INotifController>())
        if (!_controllers.try_emplace(controller->NotifType(), controller).second)
            throw std::invalid_argument("Two controllers serve one kind of notification");
}

void NotificationsManager::Setup() {
    SimpleUI::Instance()->OnSetAsLastSibling.Add(
        *this, [this](std::string_view screen) { OnSetAsLastSiblingHandler(screen); });
    Events().SubscribeTo<QuestRewardTakenEvent>(*this, OnQuestRewardTakenHandler);
    Events().SubscribeTo<QuestTakedEvent>(*this, OnQuestTakenHandler);
}

void NotificationsManager::OnUpdate() {
    _lastLogShowTimer += Time::DeltaTime();
    // A note leaves the queue only when the feed is free to show, and one that was refused earlier
    // still counts as waiting although the queue is empty.
    if (!CanShowByTime() || (!_toShow && Notifications::Queue->empty()) || !CanShowAny())
        return;
    if (!_toShow)
        _toShow = Notifications::Get();
    if (Show(*_toShow))
        ResetShowState();
}

void NotificationsManager::OnLateUpdate() {
    // Late, when the bubble that a routine or a touch opened in this frame is there. A note that it cuts short comes
    // again once the bubble is answered, since a bubble often opens just as the thing that it speaks of gives a note.
    if (*Dialog::Instance)
        PutBackAllActiveNotifs();
}

bool NotificationsManager::Show(const NotifSettings& settings) {
    // Throws std::out_of_range when no controller serves this kind.
    INotifController& controller = *_controllers.at(settings.NotifType);
    return CanShow(controller) && controller.Show(settings);
}

// The controller itself is left out of the check, so it may show several notes of its own kind at
// once.
bool NotificationsManager::CanShow(const INotifController& controller) const {
    return std::ranges::none_of(
        _controllers, [&](const auto& entry) { return entry.second != &controller && entry.second->ShowsAny(); });
}

void NotificationsManager::CancelAllActiveNotifs() {
    for (const auto& entry : _controllers)
        entry.second->CancelAll();
}

void NotificationsManager::PutBackAllActiveNotifs() {
    // Goes in first because it is the newest of those put back. With A and B showing, C in _toShow
    // and D queued, the queue becomes C D, then B C D, then A B C D.
    if (_toShow)
        Notifications::Queue->push_front(std::move(_toShow));
    for (const auto& entry : _controllers) {
        // The copies must be taken before CancelAllActiveNotifs ends the notes.
        std::vector<std::unique_ptr<NotifSettings>> showing = entry.second->Showing();
        for (auto note = showing.rbegin(); note != showing.rend(); ++note)
            Notifications::Queue->push_front(std::move(*note));
    }
    CancelAllActiveNotifs();
}

void NotificationsManager::ResetShowState() {
    _toShow.reset();
    _lastLogShowTimer = 0;
}

bool NotificationsManager::IsOnWorldMap() {
    return SceneNames::CurrentScene() == SceneNames::WorldMap;
}

bool NotificationsManager::IsOnIntermediateScene() {
    const std::string& scene = SceneNames::CurrentScene();
    return scene.empty() || scene == SceneNames::LoadingScene || scene == SceneNames::PrivacyPolicyScene;
}

bool NotificationsManager::CanShowAny() {
    // The mentor's and the quests' bubble lies over the feed, as a screen would; what waits comes in its own place once
    // the bubble is answered.
    if (IsOnIntermediateScene() || *Dialog::Instance)
        return false;
    // The world map needs every screen closed; elsewhere it is enough that nothing covers the HUD.
    return IsOnWorldMap() ? !SimpleUI::Instance()->IsActiveAny() : SimpleUI::Instance()->IsUncovered(Hud);
}

void NotificationsManager::OnSetAsLastSiblingHandler(std::string_view screen) {
    // On the world map any screen that comes to the front ends the notes, elsewhere only one that
    // covers and is not the HUD. Notes ended here are not put back, but _toShow keeps its turn.
    if (!IsOnIntermediateScene() && (IsOnWorldMap() || (screen != Hud && SimpleUI::Instance()->Covers(screen))))
        CancelAllActiveNotifs();
}

}  // namespace Core
