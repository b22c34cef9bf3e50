#pragma once

#include <map>
#include <memory>
#include <vector>

#include "shell/feed/Notifications.h"
#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

/// Shows the notifications of one kind.
class INotifController {
public:
    virtual ~INotifController() = default;

    virtual Core::NotifType NotifType() const = 0;
    virtual bool ShowsAny() const = 0;
    /// False when it cannot take one just now.
    virtual bool Show(const NotifSettings& settings) = 0;
    virtual void CancelAll() = 0;
    /// Copies of the notes that it is showing now, so that they can be shown again, whole, after being cut short.
    virtual std::vector<std::unique_ptr<NotifSettings>> Showing() const = 0;
};

/// The feed: hands the queued notifications to their controllers, at most one a second and one kind at a time, while
/// no screen or speech bubble covers the game.
class NotificationsManager : public SingletonBehaviour<NotificationsManager> {
public:
    static constexpr std::string_view TypeName = "NotificationsManager";

    /// Once, when the core is ready.
    void Setup();

    /// Answers whether a controller took it.
    bool Show(const NotifSettings& settings);
    bool CanShow(const INotifController& controller) const;
    void CancelAllActiveNotifs();
    /// Cuts the notes short and puts them back at the head of the queue, with the one that waited for its turn.
    void PutBackAllActiveNotifs();
    void ResetShowState();

    bool CanShowByTime() const { return _lastLogShowTimer > _logShowDelay; }
    static bool IsOnWorldMap();
    static bool IsOnIntermediateScene();
    static bool CanShowAny();

    Ref<SceneObject> _controllersRoot;

private:
    static constexpr float _logShowDelay = 1;

    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnSetAsLastSiblingHandler(std::string_view screen);

    std::map<NotifType, Ref<INotifController>> _controllers;
    float _lastLogShowTimer = 0;
    std::unique_ptr<NotifSettings> _toShow;  ///< out of the queue, but not yet taken
};

}  // namespace Core
