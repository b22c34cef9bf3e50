/*
 * Builds a calendar with one cell for each day of the present month and keeps the details of the
 * tapped day current. Enabling the view rebuilds everything. A tap travels from the cell through
 * its stored callback to OnDayClick, which looks up the day's row and fills the texts that do not
 * change. OnUpdate then picks between the take button and the status text. Claiming a reward
 * redraws nothing directly: cells and details both ask the rewards module again on each update. A
 * selected day of 0 means none and keeps the details idle.
 */
#include "screens/hud/DailyRewardsView.h"

#include "core/SharedTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "screens/hud/NumberText.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

constexpr int64_t MsPerSecond = 1000;

// Throws when the day has no row or its reward is empty, so callers may read the first reward
// entry without checking.
const DailyRewardConfig& ConfigOf(int day) {
    const auto* config =
        Definitions::Get<DailyRewardConfig>([day](const DailyRewardConfig& row) { return row.Day == day; });
    if (!config || config->Reward.empty())
        throw std::runtime_error(Format("The game data has no daily reward for day {0}", day));
    return *config;
}

// Only the first entry of the reward is shown: its key names the item here, and its value is the
// count that callers display.
const GameItem& RewardItem(const DailyRewardConfig& config) {
    return *Definitions::Get<GameItem>(config.Reward.begin()->first);
}

}  // namespace

void SampleDailyRewardElement::Setup(int day, SpritePtr reward, int count, std::function<void(int)> onClick) {
    _dailyRewardsModule = &GetModule<DailyRewardsModule>();
    _icon->SetSprite(std::move(reward));
    _day = day;
    _count->SetText(IntToStringCacher::GetString(int64_t{count}));
    // A second Setup of the same cell replaces the handler instead of adding another.
    _getRewardButton->OnClick.Clear();
    _getRewardButton->OnClick.Add(*this, [onClick = std::move(onClick), day] {
        onClick(day);
        PlayClickSound();
    });
    SetSelected(false);
    // Lets OnUpdate start, which needs the module and the day stored above.
    _setuped = true;
}

void SampleDailyRewardElement::OnUpdate() {
    if (!_setuped)
        return;
    const auto day = static_cast<uint8_t>(_day);
    const bool taken = _dailyRewardsModule->IsRewardGetted(day);
    _completeLayer->SetActive(taken);
    _count->Object().SetActive(!taken);
    _backGround->SetSprite(taken ? _completedImage : _uncompletedImage);
    _notifObject->SetActive(_dailyRewardsModule->CanGetReward(day));
}

void DailyRewardsView::SetCurrentSelected(int day) {
    _currentSelected = day;
    _currentDay =
        day == 0 ? nullptr
                 : Definitions::Get<DailyRewardConfig>([day](const DailyRewardConfig& row) { return row.Day == day; });
    // Tells every cell, not just the new one, so the earlier highlight goes out without being
    // remembered. Day 0 matches no cell and clears them all.
    for (const auto& [cellDay, cell] : _elements)
        if (cell)
            cell->SetSelected(cellDay == day);
}

void DailyRewardsView::OnEnable() {
    _dailyRewardsModule = &GetModule<DailyRewardsModule>();
    // The view can be enabled many times; without this, one tap would claim as often as it had
    // been enabled.
    _claimRewardButton->OnClick.Clear();
    _claimRewardButton->OnClick.Add(*this, [this] {
        if (_currentSelected != 0)
            _dailyRewardsModule->GetReward(static_cast<uint8_t>(_currentSelected));
        PlayClickSound();
    });
    FullRefresh();
}

// Leaves out the take button and the status object, which OnUpdate switches according to the state
// of the day.
void DailyRewardsView::ShowDetails(bool shown) {
    for (const Ref<Label>& text : {_dayRewardDescription, _resultCount, _resultName, _resultDesc, _resultStatusText})
        text->Object().SetActive(shown);
    _dayREsultImage->Object().SetActive(shown);
}

void DailyRewardsView::FullRefresh() {
    // Comes before the map is cleared, and also makes OnUpdate return early, so what is hidden
    // below stays hidden until a tap.
    SetCurrentSelected(0);
    _contentParent->DestroyChildren();
    _elements.clear();
    ShowDetails(false);
    _claimRewardButton->Object().SetActive(false);
    _resultStatusObject->SetActive(false);

    const DateTime today = SharedTime::GetDateTime();
    // Two lookups, one inside the other: in March the key daily_month_3 gives the month's name,
    // which is then put into the daily_month_reward text.
    _textOfMonth->SetText(Format(Localize("daily_month_reward"), Localize(Format("daily_month_{0}", today.Month))));
    for (int day = 1; day <= today.DaysInMonth(); ++day) {
        SampleDailyRewardElement& cell = _sampleElement.Instantiate(_contentParent.Get());
        cell.Object().SetActive(true);
        Log::Info("{0}", day);
        // Every day of the month needs a usable row: a 30-day month asks for days 1 to 30, and one
        // gap ends the refresh with an exception.
        const DailyRewardConfig& config = ConfigOf(day);
        cell.Setup(day, SpriteOf(RewardItem(config).LoadIcon()), config.Reward.begin()->second,
                   [this](int tapped) { OnDayClick(tapped); });
        _elements[day] = cell;
    }
}

void DailyRewardsView::OnDayClick(int day) {
    SetCurrentSelected(day);
    if (!_currentDay)
        return;
    const GameItem& item = RewardItem(*_currentDay);
    ShowDetails(true);
    _dayREsultImage->SetSprite(SpriteOf(item.LoadIcon()));
    _dayRewardDescription->SetText(Format(Localize("daily_day_reward"), day));
    _resultCount->SetText(IntToStringCacher::GetString(int64_t{_currentDay->Reward.begin()->second}));
    _resultName->SetText(Localize(item.GetNameKey()));
    _resultDesc->SetText(Localize(item.GetDescriptionKey()));
    _resultStatusText->SetEnabled(true);
}

void DailyRewardsView::OnUpdate() {
    if (_currentSelected == 0)
        return;
    const auto day = static_cast<uint8_t>(_currentSelected);
    // Tested first, so a day already taken shows neither the button nor a countdown.
    if (_dailyRewardsModule->IsRewardGetted(day)) {
        _claimRewardButton->Object().SetActive(false);
        _resultStatusObject->SetActive(true);
        _resultStatusText->SetText(Localize("daily_reward_claimed"));
        return;
    }
    const int64_t left = _dailyRewardsModule->TimeToGetReward(day);
    // Both must hold. A day with no time left that the module still refuses goes on to the
    // countdown, which then reads zero.
    if (left == 0 && _dailyRewardsModule->CanGetReward(day)) {
        _claimRewardButton->Object().SetActive(true);
        _resultStatusObject->SetActive(false);
        return;
    }
    _claimRewardButton->Object().SetActive(false);
    _resultStatusObject->SetActive(true);
    // The time left is in milliseconds, and a negative one counts as zero. With 3,725,000 left
    // this gives 3725 seconds, shown as 1 hour, 02 minutes and 5 seconds. From a full day upwards
    // only whole days are shown, rounded down.
    const int64_t seconds = std::max<int64_t>(left, 0) / MsPerSecond;
    if (left < SharedTime::MsPerDay)
        _resultStatusText->SetText(
            Format(Localize("daily_reward_time"), seconds / 3600, Format("{0:00}", seconds / 60 % 60), seconds % 60));
    else
        _resultStatusText->SetText(Format(Localize("daily_reward_nextday"), left / SharedTime::MsPerDay));
}

}  // namespace Core
