/*
 * Shows notifications in a fixed set of views and tells callers whether one was taken. The plain
 * log controller refuses when its views are all busy, the small one reuses a view, and the quest
 * one shows a single banner at a time. Each keeps a copy of the settings it last showed, from
 * which Showing rebuilds the list of what is still visible.
 */
#include "shell/feed/NotificationControllers.h"

namespace Core {

void LogNotificationsController::OnCreate() {
    for (int i = 0; i < _notificationsCacheCount; ++i)
        _notifications.emplace_back(_viewTemplate.Instantiate(&*_root));
    // Both lists share their indexes, so the sizes must stay equal: _shown[2] belongs to the third
    // view.
    _shown.resize(_notifications.size());
}

bool LogNotificationsController::ShowsAny() const {
    return std::ranges::any_of(_notifications, [](const auto& view) { return view->IsShowing; });
}

std::optional<size_t> LogNotificationsController::FreeView() const {
    const auto found = std::ranges::find_if(_notifications, [](const auto& view) { return !view->IsShowing; });
    return found == _notifications.end() ? std::nullopt
                                         : std::optional<size_t>(std::distance(_notifications.begin(), found));
}

void LogNotificationsController::ShowIn(size_t view, const NotifSettings& settings) {
    _notifications[view]->Show(_notificationSettings, settings.Text, settings.Sprite);
    _shown[view].emplace(settings.Text, settings.Sprite, settings.NotifType);
}

bool LogNotificationsController::Show(const NotifSettings& settings) {
    const std::optional<size_t> view = FreeView();
    // The sprite is dropped on purpose of this overload: text and type alone go on. False means
    // that no view was free and nothing was shown.
    if (view)
        ShowIn(*view, NotifSettings(settings.Text, nullptr, settings.NotifType));
    return view.has_value();
}

void LogNotificationsController::CancelAll() {
    for (const Ref<NotificationView>& view : _notifications)
        view->Cancel();
}

std::vector<std::unique_ptr<NotifSettings>> LogNotificationsController::Showing() const {
    std::vector<std::unique_ptr<NotifSettings>> showing;
    // A finished or cancelled view keeps its old entry in _shown, so IsShowing decides. With views
    // 0 and 2 of three showing, two copies are returned, and the caller owns them.
    for (size_t view = 0; view < _notifications.size(); ++view)
        if (_notifications[view]->IsShowing && _shown[view])
            showing.push_back(std::make_unique<NotifSettings>(*_shown[view]));
    return showing;
}

bool SmallLogNotificationsController::Show(const NotifSettings& settings) {
    if (_notifications.empty())
        throw std::logic_error(
            "Notification view array or settings is null. Set them before the controller is created.");
    if (!_root->IsActive())
        return false;
    // With every view busy, the first one is taken over and its recorded settings are replaced.
    ShowIn(FreeView().value_or(0), settings);
    return true;
}

bool QuestNotificationsController::Show(const NotifSettings& settings) {
    if (ShowsAny() || !_root->IsActive())
        return false;
    // The cast is to a reference, so settings of another type throw std::bad_cast instead of being
    // refused with false.
    const auto& banner = dynamic_cast<const NotifSettingsHIDQuest&>(settings);
    _questNotification->Show(_notificationSettings, *banner.Quest, banner.TitleLocalizationKey);
    _shown = banner;
    return true;
}

std::vector<std::unique_ptr<NotifSettings>> QuestNotificationsController::Showing() const {
    std::vector<std::unique_ptr<NotifSettings>> showing;
    if (ShowsAny() && _shown)
        showing.push_back(std::make_unique<NotifSettingsHIDQuest>(*_shown));
    return showing;
}

}  // namespace Core
