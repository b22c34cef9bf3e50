/*
 * Fills the reward window from a map of item counts and shows it through `SimpleUI`. Each entry
 * becomes one element, which keeps its item so that a press can show the hint and a release hide
 * it.
 */
#include "shell/screens/RewardWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "shell/ShellHooks.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

void RewardItemVsCount::Setup(const GameItem* item, int count) {
    // The item is not owned and must outlive this element. Null gives no icon and no hint, but the
    // count is still shown.
    _currItem = item;
    _icon->SetSprite(item ? SpriteOf(item->LoadIcon()) : nullptr);
    _count->SetText(std::to_string(count));
}

void RewardItemVsCount::OnPointerDown(const PointerEvent&) {
    if (_currItem)
        shellHooks->ShowHint(*_currItem, Object().Position(), 1);
}

void RewardItemVsCount::OnPointerUp(const PointerEvent&) {
    shellHooks->HideHint();
}

void RewardWindow::ShowReward(const std::string& title, const std::string& rewardDescription,
                              const SpritePtr& headImage, const ItemCountMap& rewardItems,
                              std::function<void()> okCallback) {
    constexpr size_t VisibleItems = 5;
    _itemsParent->DestroyChildren();
    _headImage->SetSprite(headImage);
    _titleText->SetText(title);
    _descriptionText->SetText(rewardDescription);
    for (const auto& [id, count] : rewardItems)
        _sampleElement.Instantiate(_itemsParent.Get()).Setup(Definitions::Get(id), count);
    // Five items leave the scroll hints off; six turn them on.
    for (const Ref<Image>& hint : _scrollImages)
        hint->SetEnabled(rewardItems.size() > VisibleItems);

    // The window is kept between rewards, so an earlier reward's callback would otherwise run
    // again.
    _okButton->OnClick.Clear();
    if (okCallback)
        _okButton->OnClick.Add(std::move(okCallback));
    _okButton->OnClick.Add([] { SimpleUI::Instance()->Hide<RewardWindow>(); });
    SimpleUI::Instance()->Show<RewardWindow>();
}

}  // namespace Core
