#include "shell/feed/NotificationControllers.h"

namespace Core {

void LogNotificationsController::OnCreate() {
    for (int i = 0; i < _notificationsCacheCount; ++i)
        _notifications.emplace_back(_viewTemplate.Instantiate(&*_root));
}

bool LogNotificationsController::ShowsAny() const {
    return std::ranges::any_of(_notifications, [](const auto& view) { return view->IsShowing; });
}

NotificationView* LogNotificationsController::FreeView() const {
    const auto found = std::ranges::find_if(_notifications, [](const auto& view) { return !view->IsShowing; });
    return found == _notifications.end() ? nullptr : found->Get();
}

bool LogNotificationsController::Show(const NotifSettings& settings) {
    NotificationView* view = FreeView();
    if (view)
        view->Show(_notificationSettings, settings.Text, nullptr);
    return view != nullptr;
}

void LogNotificationsController::CancelAll() {
    for (const Ref<NotificationView>& view : _notifications)
        view->Cancel();
}

bool SmallLogNotificationsController::Show(const NotifSettings& settings) {
    if (_notifications.empty())
        throw std::logic_error(
            "Notification view array or settings is null. Set them before the controller is created.");
    if (!_root->IsActive())
        return false;
    NotificationView* view = FreeView();
    (view ? *view : *_notifications.front()).Show(_notificationSettings, settings.Text, settings.Sprite);
    return true;
}

bool QuestNotificationsController::Show(const NotifSettings& settings) {
    if (ShowsAny() || !_root->IsActive())
        return false;
    const auto& banner = dynamic_cast<const NotifSettingsHIDQuest&>(settings);
    _questNotification->Show(_notificationSettings, *banner.Quest, banner.TitleLocalizationKey);
    return true;
}

}  // namespace Core
