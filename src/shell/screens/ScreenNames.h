#pragma once

#include <array>
#include <string_view>

namespace Core {

/// The name of every screen that `SimpleUI` makes, which is also its template's, "UI/<name>". Each screen's
/// `TypeName` is its name here; code in a layer that does not see the screen's own, and so cannot name its type, names
/// it here.
struct ScreenNames {
    static constexpr std::string_view HUDView = "HUDView";
    static constexpr std::string_view InventoryView = "InventoryView";
    static constexpr std::string_view HintView = "HintView";
    static constexpr std::string_view CraftView = "CraftView";
    static constexpr std::string_view ReciepesView = "ReciepesView";
    static constexpr std::string_view QuestManagerUI = "QuestManagerUI";
    static constexpr std::string_view QuestHintPanelUI = "QuestHintPanelUI";
    static constexpr std::string_view WaitingPopUp = "WaitingPopUp";
    static constexpr std::string_view ShowDamageUI = "ShowDamageUI";
    static constexpr std::string_view LongInteractionUI = "LongInteractionUI";
    static constexpr std::string_view SettingsUI = "SettingsUI";
    static constexpr std::string_view FadeView = "FadeView";
    static constexpr std::string_view ModalBlockerUI = "ModalBlockerUI";
    static constexpr std::string_view RewardWindow = "RewardWindow";
    static constexpr std::string_view EventIslandShow = "EventIslandShow";
    static constexpr std::string_view ShopManagerUI = "ShopManagerUI";
    static constexpr std::string_view CoinsShopUI = "CoinsShopUI";
    static constexpr std::string_view BlackMarkPanel = "BlackMarkPanel";
    static constexpr std::string_view DeadPopUp = "DeadPopUp";
    static constexpr std::string_view AdPlaceholder = "AdPlaceholder";

    static constexpr std::array All = {
        HUDView,        InventoryView,    HintView,       CraftView,    ReciepesView,
        QuestManagerUI, QuestHintPanelUI, WaitingPopUp,   ShowDamageUI, LongInteractionUI,
        SettingsUI,     FadeView,         ModalBlockerUI, RewardWindow, EventIslandShow,
        ShopManagerUI,  CoinsShopUI,      BlackMarkPanel, DeadPopUp,    AdPlaceholder,
    };
};

}  // namespace Core
