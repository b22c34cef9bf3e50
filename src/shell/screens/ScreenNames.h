#pragma once

#include <array>
#include <bit>
#include <string_view>

namespace Core {

/// The name of every screen that `SimpleUI` makes, which is also its template's, "UI/<name>". Each screen's
/// `TypeName` is its name here; code in a layer that does not see the screen's own, and so cannot name its type, names
/// it here. Every member is a name and nothing else, so that `All` reads them as one array.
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

    /// Every name above, in order.
    auto All() const {
        static_assert(sizeof(ScreenNameList) % sizeof(std::string_view) == 0, "a member that is not a name");
        return std::bit_cast<std::array<std::string_view, sizeof(ScreenNameList) / sizeof(std::string_view)>>(*this);
    }
};

inline constexpr ScreenNameList ScreenNames;

}  // namespace Core
