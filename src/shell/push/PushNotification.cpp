/*
 * Turns requests into timed entries held in memory by id, behind one sender shared by all callers.
 */
#include "shell/push/PushNotification.h"

#include "engine/platform/Application.h"

namespace Core {

AndroidLocalNotifier::AndroidLocalNotifier() : _channel{"channel_" + Application::Build().appId} {}

void AndroidLocalNotifier::SendNotif(int id, int64_t delay, const std::string& title, const std::string& message,
                                     Color32 bgColor) {
    // Bytes become fractions: 255 gives 1.
    const auto channel = [&](size_t index) { return static_cast<float>(bgColor[index]) / 255; };
    // Assigning by id replaces an earlier entry. A delay of 60 adds 60000 ms to the current time.
    _scheduled[id] = {title,
                      message,
                      Application::Device().UtcMilliseconds() + delay * 1000,
                      {channel(0), channel(1), channel(2), channel(3)}};
}

// The sender is made on the first call.
IPushNotification& PushNotificationManager::IPush() {
    static Global<std::unique_ptr<IPushNotification>> sender;
    if (!*sender)
        sender = std::make_unique<AndroidLocalNotifier>();
    return **sender;
}

}  // namespace Core
