#pragma once

#include <tsl/ordered_map.h>

#include "rules/statistics/ConfigUtils.h"
#include "shell/screens/PopUp.h"
#include "shop/ShopCommon.h"

namespace Core {

class SpecialOfferUI;

/// The window of one special offer: what it gives, how long it lasts, and a button that takes it.
class SpecialOfferUI : public PopUp {
public:
    void Show(const std::string& offerId);
    /// The items that the offer gives, each id once with its counts summed.
    static ItemCountMap GetLoot(const std::string& offerId, const std::vector<std::string>& dropId);
    void BuyProcess(const std::string& offerId, const std::vector<std::string>& dropId);
    static void PlayGUISound() { PlayClickSound(); }

    Ref<Label> _name, _description, _discount, _timer;
    Ref<Image> _picture, _background;
    Ref<Button> _buyButton, _okButton, _closeButton;
    Ref<SceneObject> _contentList, _cellsParent;
    Template<> _itemCell;

protected:
    void OnUpdate() override;

private:
    void Grant(const SpecialOfferConfig& config);
    bool IsHiding() const { return _state == PopUpState::Hide; }

    std::string _specialOfferId;
    std::vector<Ref<SceneObject>> _gameItems;
};

/// One offer's icon on the map: its picture, discount and time left. It goes when the time is up.
class SpecialOfferItemHUD : public Component {
public:
    void StartOnHUDOffer(const std::string& offerId, std::function<void()> endAction);

    Ref<Image> _picture;
    Ref<Label> _timer, _discount;
    Ref<Button> _button;
    Ref<SpecialOfferUI> _window;

protected:
    void OnUpdate() override;

private:
    void End();

    int64_t _timeLeft = 0;
    std::string _offerId;
    bool _hudOfferInitied = false;
    std::function<void()> _endAction;
};

/// Starts at most one special offer whose conditions hold each time the world map opens, puts an icon on the map for
/// every offer on show, and opens the window of an offer that is shown for the first time.
class SpecialOfferManager : public Component {
public:
    enum class SpecialOfferConditionType {
        BlueprintOpen,
        PlayerLevel,
        ItemEquipped,
        InventorySlotsAvaliable,
        SpecialOfferShowed,
        CurrentIsland,
        IslandEntered,
        TimerBetweenShow,
        SpecialOfferActive,
        SpecialOfferBought,
        IsDeadLastTime,
    };
    friend constexpr auto EnumNames(SpecialOfferConditionType) {
        using enum SpecialOfferConditionType;
        return std::to_array<EnumEntry<SpecialOfferConditionType>>(
            {{BlueprintOpen, "BlueprintOpen"},
             {PlayerLevel, "PlayerLevel"},
             {ItemEquipped, "ItemEquipped"},
             {InventorySlotsAvaliable, "InventorySlotsAvaliable"},
             {SpecialOfferShowed, "SpecialOfferShowed"},
             {CurrentIsland, "CurrentIsland"},
             {IslandEntered, "IslandEntered"},
             {TimerBetweenShow, "TimerBetweenShow"},
             {SpecialOfferActive, "SpecialOfferActive"},
             {SpecialOfferBought, "SpecialOfferBought"},
             {IsDeadLastTime, "IsDeadLastTime"}});
    }

    struct Condition {
        SpecialOfferConditionType ConditionType{};
        ConfigUtils::CompareType CompareType{};
        std::string CompareId;
        int CompareCounter = 0;
    };
    struct SpecialOfferCondition {
        std::vector<Condition> Conditions;
        void AddToList(SpecialOfferConditionType conditionType, ConfigUtils::CompareType compareType,
                       std::string compareId, int compareCounter);
    };

    static inline Global<Ref<SpecialOfferManager>> Instance;

    /// Whether an offer was started.
    bool SetSpecialOffers();
    bool CheckAllConditions();
    void CreateCorrectSpecialOffers();
    void ShowOffer(const std::string& offerId);
    void LoadAllConditions();
    static bool CheckConditionByType(SpecialOfferConditionType conditionType, ConfigUtils::CompareType compareType,
                                     const std::string& compareId, int compareCounter, const std::string& offerId);

    Ref<SceneObject> _specialOfferContent;
    Template<SpecialOfferItemHUD> _specialOfferObject;
    Ref<SpecialOfferUI> _offerWindow;

protected:
    void OnCreate() override { Instance = this; }

private:
    tsl::ordered_map<std::string, SpecialOfferCondition> _specialOfferConditions;
};

}  // namespace Core
