#pragma once

#include "engine/ui/PointerEvents.h"
#include "rules/definitions/GameItem.h"
#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// One item of a reward. It shows the item's hint while it is pressed.
class RewardItemVsCount : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Setup(const GameItem* item, int count);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Image> _icon;
    Ref<Label> _count;

private:
    const GameItem* _currItem = nullptr;
};

/// The list of items that a reward gave.
class RewardWindow : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.RewardWindow;

    /// The texts are already localised.
    void ShowReward(const std::string& title, const std::string& rewardDescription, const SpritePtr& headImage,
                    const ItemCountMap& rewardItems, std::function<void()> okCallback);

    Ref<Button> _okButton;
    Ref<Image> _headImage;
    Ref<Label> _titleText, _descriptionText;
    Template<RewardItemVsCount> _sampleElement;
    Ref<SceneObject> _itemsParent;
    std::vector<Ref<Image>> _scrollImages;  ///< shown when there are more items than fit
};

}  // namespace Core
