#pragma once

#include <array>
#include <map>

#include "shell/Shell.h"

namespace Core {

/// Red, green, blue and alpha.
using Color32 = std::array<uint8_t, 4>;

/// A platform's service for notifications that appear while the game is not in front.
class IPushNotification {
public:
    virtual ~IPushNotification() = default;

    /// `delay` is in seconds. It replaces an earlier one of the same id.
    virtual void SendNotif(int id, int64_t delay, const std::string& title, const std::string& message,
                           Color32 bgColor) = 0;
    virtual void CancelNotif(int id) = 0;
    virtual void CancelAll() = 0;
};

/// Keeps notifications in the form that a phone's service takes them. On a desktop nothing shows them.
class AndroidLocalNotifier : public IPushNotification {
public:
    struct Channel {
        std::string id;
        std::string name = "Default Channel";
        std::string description = "Generic notifications";
        int importance = 4;
    };

    struct Notification {
        std::string title;
        std::string text;
        int64_t fireTime = 0;  ///< milliseconds since 1970
        Color color;
        std::string smallIcon = "notify_icon_small";
        bool bigText = true;
    };

    AndroidLocalNotifier();

    void SendNotif(int id, int64_t delay, const std::string& title, const std::string& message,
                   Color32 bgColor) override;
    void CancelNotif(int id) override { _scheduled.erase(id); }
    void CancelAll() override { _scheduled.clear(); }

    const Channel& GetChannel() const { return _channel; }
    const std::map<int, Notification>& Scheduled() const { return _scheduled; }

private:
    Channel _channel;
    std::map<int, Notification> _scheduled;
};

struct PushNotificationManager {
    static IPushNotification& IPush();
};

}  // namespace Core
