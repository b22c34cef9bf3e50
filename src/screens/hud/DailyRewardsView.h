#pragma once

#include <map>

#include "shell/Shell.h"

namespace ConcreteSharedLogic {
class DailyRewardsModule;
struct DailyRewardConfig;
}  // namespace ConcreteSharedLogic

namespace Core {

/// One day of the calendar: its reward, whether it is taken, and whether it can be taken now.
class SampleDailyRewardElement : public Component {
public:
    void Setup(int day, SpritePtr reward, int count, std::function<void(int)> onClick);
    void SetSelected(bool flag) { _selectedObject->SetActive(flag); }
    bool IsSetuped() const { return _setuped; }
    int Day() const { return _day; }

    Ref<Button> _getRewardButton;
    Ref<Image> _icon;
    Ref<Label> _count;
    Ref<Image> _backGround;
    SpritePtr _completedImage;
    SpritePtr _uncompletedImage;
    Ref<SceneObject> _completeLayer;
    Ref<SceneObject> _notifObject;
    Ref<SceneObject> _selectedObject;

private:
    void OnUpdate() override;

    DailyRewardsModule* _dailyRewardsModule = nullptr;
    bool _setuped = false;
    int _day = 0;
};

/// The calendar of daily rewards for the present month, with the details of the day that was tapped: a take button,
/// or how long until it can be taken. The rules of the calendar are the rewards module's.
class DailyRewardsView : public Component {
public:
    int CurrentSelected() const { return _currentSelected; }
    /// 0 selects none.
    void SetCurrentSelected(int day);
    const std::map<int, Ref<SampleDailyRewardElement>>& Elements() const { return _elements; }

    Ref<SceneObject> _contentParent;
    Template<SampleDailyRewardElement> _sampleElement;
    Ref<Label> _textOfMonth;
    Ref<Image> _dayREsultImage;
    Ref<Label> _dayRewardDescription;
    Ref<Label> _resultCount;
    Ref<Label> _resultName;
    Ref<Label> _resultDesc;
    Ref<Label> _resultStatusText;
    Ref<SceneObject> _resultStatusObject;
    Ref<Button> _claimRewardButton;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    void FullRefresh();
    void OnDayClick(int day);
    void ShowDetails(bool shown);

    std::map<int, Ref<SampleDailyRewardElement>> _elements;
    const DailyRewardConfig* _currentDay = nullptr;
    int _currentSelected = 0;
    DailyRewardsModule* _dailyRewardsModule = nullptr;
};

}  // namespace Core
