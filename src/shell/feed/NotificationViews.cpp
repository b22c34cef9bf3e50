/*
 * Runs the feed's one-line notes and its quest banner on tweens. Each Show kills what still runs,
 * then starts the coming and, in the same call, a delayed leaving whose completion calls Cancel.
 * Cancel puts the object back in place and deactivates it, so a view ends by itself without a
 * timer of its own. IsShowing holds from Show to Cancel.
 */
#include "shell/feed/NotificationViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "rules/definitions/Definitions.h"
#include "rules/quests/Quest.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

void QuestRewardItem::SetQuestReward(const SpritePtr& image, const std::string& text) {
    _rewardItemImage->SetSprite(image);
    _rewardItemCounter->SetText(text);
}

void NotificationView::Show(const NotificationViewData& data, const std::string& text, const SpritePtr& icon) {
    Object().SetActive(true);
    // The fades of an earlier text must go first, or their completion would cancel the new text
    // halfway.
    StopAndClear();
    IsShowing = true;
    _label->SetText(text);
    _icon->SetSprite(icon);
    _icon->Object().SetActive(icon != nullptr);

    // Both fades are started at once, so the delay includes the fade-in. With the default times a
    // graphic is fully in at 0.25 s, begins to fade at 2 s and is gone at 2.4 s.
    const auto showAndHide = [&](Graphic& graphic, float alpha) {
        Tweens::Fade(graphic, alpha, data.ShowTime);
        return Tweens::Fade(graphic, 0, data.HideTime).SetDelay(data.DelayTime);
    };
    showAndHide(*_label, _labelShowedAlpha);
    showAndHide(*_icon, _iconShowedAlpha);
    // The three graphics share one timing, so a single completion is enough to end the whole view.
    showAndHide(*_bgImage, _bgImageShowedAlpha).OnComplete([this] { Cancel(); });
    Moved().SetLocalPosition(data.MovementStartPos);
    Tweens::LocalMove(Moved(), {}, data.MovementTime);
}

void NotificationView::Cancel() {
    if (!std::exchange(IsShowing, false))
        return;
    StopAndClear();
    Moved().SetLocalPosition({});
    Object().SetActive(false);
}

void NotificationView::StopAndClear() {
    Tweens::Kill(Moved());
    for (Graphic* graphic : std::initializer_list<Graphic*>{&*_label, &*_icon, &*_bgImage}) {
        Tweens::Kill(*graphic);
        graphic->SetAlpha(0);
    }
}

void QuestNotification::OnCreate() {
    _btnClose->OnClick.Add(*this, [this] { OnPointerClick(); });
}

void QuestNotification::Show(const NotificationViewData& data, const Quest& quest,
                             const std::string& titleLocalizationKey) {
    // Kept because Leave and Cancel need the start position after this call has returned.
    _data = data;
    StopAnimations();
    Group().SetAlpha(0);
    UpdateTexts(quest, titleLocalizationKey);
    SetQuestReward(quest);

    IsShowing = true;
    Object().SetActive(true);
    Moved().SetLocalPosition(data.MovementStartPos);
    Tweens::Fade(Group(), 1, data.ShowTime);
    // The banner moves in as long as it fades in; MovementTime counts only for the one-line notes.
    Tweens::LocalMove(Moved(), {}, data.ShowTime);
    Leave(data.DelayTime, data.HideTime);
}

void QuestNotification::UpdateTexts(const Quest& quest, const std::string& titleLocalizationKey) {
    _questName->SetText(Localize(quest.QuestKeyName));
    _title->SetText(Localize(titleLocalizationKey));
}

void QuestNotification::SetQuestReward(const Quest& quest) {
    std::vector<std::pair<Picture, int>> rewards;
    if (quest.QuestRewardExp != 0)
        rewards.emplace_back(GameItem::LoadIcon("exp_icon"), quest.QuestRewardExp);
    if (quest.QuestRewardMoney != 0)
        rewards.emplace_back(GameItem::LoadIcon("coins_icon"), quest.QuestRewardMoney);
    for (const auto& [id, count] : quest.QuestRewardItem)
        rewards.emplace_back(Definitions::Get(id)->LoadIcon(), count);

    const bool overflows = rewards.size() > _items.size();
    // With 4 cells, 6 rewards show 3 and the extra slot reads +3, while 4 rewards fill the cells
    // and the slot stays hidden.
    const size_t shown = overflows ? _items.size() - 1 : rewards.size();
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->Object().SetActive(i < shown);
        if (i < shown)
            _items[i]->SetQuestReward(SpriteOf(rewards[i].first), rewards[i].second);
    }
    _andAnotherSlot->Object().SetActive(overflows);
    _andAnotherSlot->SetQuestReward(nullptr, Format("+{0}", rewards.size() - shown));
}

void QuestNotification::OnPointerClick() {
    // Kills the delayed leaving that Show started, so that only the quick one below runs.
    StopAnimations();
    Leave(0, 0.27f);
}

void QuestNotification::Cancel() {
    if (!std::exchange(IsShowing, false))
        return;
    StopAnimations();
    Moved().SetLocalPosition(_data.MovementStartPos);
    Object().SetActive(false);
}

CanvasGroup& QuestNotification::Group() const {
    return Object().Require<CanvasGroup>();
}

void QuestNotification::StopAnimations() {
    Tweens::Kill(Group());
    Tweens::Kill(Moved());
}

void QuestNotification::Leave(float delay, float seconds) {
    Tweens::Fade(Group(), 0, seconds).SetDelay(delay);
    // The fade and the move end together, so the banner is already invisible when Cancel
    // deactivates it.
    Tweens::LocalMove(Moved(), _data.MovementStartPos, seconds).SetDelay(delay).OnComplete([this] { Cancel(); });
}

}  // namespace Core
