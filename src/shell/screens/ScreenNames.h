#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Core {

/// The name of every screen that `SimpleUI` makes, which is also its template's, "UI/<name>". Each screen's
/// `TypeName` is its name here; code in a layer that does not see the screen's own, and so cannot name its type, names
/// it here.
struct ScreenNameList {
    std::string_view HUDView = "HUDView";
    std::string_view InventoryView = "InventoryView";
    std::string_view HintView = "HintView";
    std::string_view CraftView = "CraftView";
    std::string_view ReciepesView = "ReciepesView";
    std::string_view QuestManagerUI = "QuestManagerUI";
    std::string_view QuestHintPanelUI = "QuestHintPanelUI";
    std::string_view WaitingPopUp = "WaitingPopUp";
    std::string_view ShowDamageUI = "ShowDamageUI";
    std::string_view LongInteractionUI = "LongInteractionUI";
    std::string_view SettingsUI = "SettingsUI";
    std::string_view FadeView = "FadeView";
    std::string_view ModalBlockerUI = "ModalBlockerUI";
    std::string_view RewardWindow = "RewardWindow";
    std::string_view EventIslandShow = "EventIslandShow";
    std::string_view ShopManagerUI = "ShopManagerUI";
    std::string_view CoinsShopUI = "CoinsShopUI";
    std::string_view BlackMarkPanel = "BlackMarkPanel";
    std::string_view DeadPopUp = "DeadPopUp";
    std::string_view AdPlaceholder = "AdPlaceholder";

    /// Every name above. The binding takes one name for each member, no more and no fewer, and the array one type for
    /// all of them, so a member that is missed, or that is not a name, does not compile; nor, below, does one that the
    /// array holds twice.
    constexpr auto All() const {
        const auto& [hud, inventory, hint, craft, recipes, quests, questHint, waiting, damage, longInteraction,
                     settings, fade, blocker, reward, eventIsland, shop, coins, blackMarks, dead, advert] = *this;
        return std::array{hud,    inventory,       hint,     craft, recipes, quests, questHint,   waiting,
                          damage, longInteraction, settings, fade,  blocker, reward, eventIsland, shop,
                          coins,  blackMarks,      dead,     advert};
    }
};

inline constexpr ScreenNameList ScreenNames;

static_assert(
    [] {
        const auto names = ScreenNames.All();
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (names[i] == names[j])
                    return false;
        return true;
    }(),
    "a screen's name is in All twice, or two screens have one name");

}  // namespace Core
