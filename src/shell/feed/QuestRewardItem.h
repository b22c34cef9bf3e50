#pragma once

#include "shell/Shell.h"

namespace Core {

/// One reward of a quest, in the quest log or on the feed's banner.
class QuestRewardItem : public Component {
public:
    void SetQuestReward(const SpritePtr& image, int count) { SetQuestReward(image, std::to_string(count)); }
    void SetQuestReward(const SpritePtr& image, const std::string& text);

    Ref<Image> _rewardItemImage;
    Ref<Label> _rewardItemCounter;
};

}  // namespace Core
