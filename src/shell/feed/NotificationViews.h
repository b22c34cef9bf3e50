#pragma once

#include "shell/feed/Notifications.h"
#include "shell/feed/QuestRewardItem.h"

namespace Core {

/// How a notification comes and goes. Times are seconds.
struct NotificationViewData {
    float ShowTime = 0.25f;
    float DelayTime = 2;  ///< from the start to the fade-out
    float HideTime = 0.4f;
    float MovementTime = 0.25f;
    Vec3 MovementStartPos;  ///< local; it moves from there to the origin
};

/// One line of the feed.
class NotificationView : public Component {
public:
    /// Restarts it when it is showing.
    void Show(const NotificationViewData& data, const std::string& text, const SpritePtr& icon);
    void Cancel();

    Ref<SceneObject> _transformToMove;  ///< its own object unless set
    Ref<Label> _label;
    Ref<Image> _icon;
    Ref<Image> _bgImage;
    float _labelShowedAlpha = 1;
    float _bgImageShowedAlpha = 1;
    float _iconShowedAlpha = 1;
    bool IsShowing = false;

private:
    SceneObject& Moved() const { return _transformToMove ? *_transformToMove : Object(); }
    void StopAndClear();
};

/// The banner of a finished quest, with its rewards.
class QuestNotification : public Component {
public:
    void Show(const NotificationViewData& data, const Quest& quest, const std::string& titleLocalizationKey);
    void UpdateTexts(const Quest& quest, const std::string& titleLocalizationKey);
    /// When they do not all fit, the last cell gives way to a count of the rest.
    void SetQuestReward(const Quest& quest);
    void OnPointerClick();
    void Cancel();

    Ref<Button> _btnClose;
    Ref<Label> _questName, _title;
    std::vector<Ref<QuestRewardItem>> _items;
    Ref<QuestRewardItem> _andAnotherSlot;
    Ref<SceneObject> _transformToMove;  ///< its own object unless set
    bool IsShowing = false;

private:
    void OnCreate() override;
    SceneObject& Moved() const { return _transformToMove ? *_transformToMove : Object(); }
    CanvasGroup& Group() const;
    void StopAnimations();
    void Leave(float delay, float seconds);

    NotificationViewData _data;
};

}  // namespace Core
