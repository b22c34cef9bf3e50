#pragma once

#include "shell/feed/NotificationViews.h"
#include "shell/feed/NotificationsManager.h"

namespace Core {

/// What the feed's controllers have in common.
class NotificationsController : public Component, public INotifController {
public:
    Core::NotifType NotifType() const override { return _notifType; }

    Core::NotifType _notifType = NotifType::Default;
    NotificationViewData _notificationSettings;
    Ref<SceneObject> _root;  ///< of its views
};

/// Shows texts on a few lines. When all are taken, the next text waits.
class LogNotificationsController : public NotificationsController {
public:
    bool ShowsAny() const override;
    bool Show(const NotifSettings& settings) override;
    void CancelAll() override;
    std::vector<std::unique_ptr<NotifSettings>> Showing() const override;

    int _notificationsCacheCount = 3;
    Template<NotificationView> _viewTemplate;

protected:
    void OnCreate() override;
    /// The free view's place; none when all are taken.
    std::optional<size_t> FreeView() const;
    void ShowIn(size_t view, const NotifSettings& settings);

    std::vector<Ref<NotificationView>> _notifications;

private:
    std::vector<std::optional<NotifSettings>> _shown;  ///< what each view last showed
};

/// Shows texts with icons. When all lines are taken, the first makes room.
class SmallLogNotificationsController : public LogNotificationsController {
public:
    bool Show(const NotifSettings& settings) override;
};

class QuestNotificationsController : public NotificationsController {
public:
    bool ShowsAny() const override { return _questNotification->IsShowing; }
    bool Show(const NotifSettings& settings) override;
    void CancelAll() override { _questNotification->Cancel(); }
    std::vector<std::unique_ptr<NotifSettings>> Showing() const override;

    Template<QuestNotification> _viewTemplate;

private:
    void OnCreate() override { _questNotification = _viewTemplate.Instantiate(&*_root); }

    Ref<QuestNotification> _questNotification;
    std::optional<NotifSettingsHIDQuest> _shown;
};

}  // namespace Core
