#pragma once

#include "rules/GameEvents.h"
#include "shell/screens/PopUp.h"
#include "shell/screens/ScreenNames.h"
#include "shop/ShopCommon.h"

namespace Core {

/// What the three currency cards show.
struct CurrencyCardParts {
    Ref<Label> _name, _description, _counter, _ribbonText, _buttonTitle;
    Ref<Image> _ribbonImage, _itemImage;
    Ref<SceneObject> _ribbonObject;
    Ref<Button> _button;

    void Fill(const ShopResource& resource, bool withCounterKey);
};

/// A coin pack on the Gold tab.
class GoldContentObject : public Component, public CurrencyCardParts {
public:
    void InitGoldResource(const ShopResource& resource);
    static void BuyItem(const ShopResource& resource);
};

/// An experience pack. It shows the first count and grants the sum.
class ExpContentObject : public Component, public CurrencyCardParts {
public:
    void InitExpResource(const ShopResource& resource);
    static void BuyItem(const ShopResource& resource);
};

/// A black-mark pack, refused when it would bring the marks to 100.
class BlackMarkContentObject : public Component, public CurrencyCardParts {
public:
    static constexpr int MarksLimit = 100;

    void InitGoldResource(const ShopResource& resource);
    static void BuyItem(const ShopResource& resource);
};

/// Opens whenever a payment in coins fails, and offers the one coin pack that best covers what was missing.
class CoinsShopUI : public PopUp {
public:
    static constexpr std::string_view TypeName = ScreenNames.CoinsShopUI;

    void Show(uint32_t neededMoney) { InitWindow(neededMoney); }
    void InitWindow(uint32_t neededMoney);
    void SpendMoneyFalseHandler(const SpendMoneyFalseEvent& event) { Show(event.NeededMoney); }
    /// The first of the fewest coins that cover `neededMoney`, else the first of the most; none without coin packs.
    static const ShopResource* ChoosePack(uint32_t neededMoney);
    void BuyItem(const ShopResource& resource);

    Ref<Label> _windowDescription, _buyButtonText;
    Ref<Button> _buyButton, _closeButton, _backdropButton;

protected:
    void OnCreate() override;
    /// Shown by name, as the money display does, it offers the smallest pack.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    SharedLogicCore* _subscribedCore = nullptr;
    bool _isFilling = false;
    bool _wasEnabled = false;
};

/// One pack of the black-mark window.
class BlackMarkObject : public Component {
public:
    void InitMarkObject(const ShopResource& markResource, std::function<void()> endAction);
    void BuyItem(const ShopResource& resource);

    Ref<Label> _counter;
    Ref<Image> _itemIcon;
    Ref<Button> _buyButton;

private:
    std::function<void()> _endAction;
};

/// The black-mark packs, for a player who has none left to revive with.
class BlackMarkPanel : public PopUp {
public:
    static constexpr std::string_view TypeName = ScreenNames.BlackMarkPanel;

    void InitWindow();
    void Show() { InitWindow(); }
    bool IsShown() const { return _state == PopUpState::Show; }

    Template<BlackMarkObject> _blackMarkObject;
    Ref<SceneObject> _marksParent;
    Ref<Label> _amountText;
    Ref<Button> _closeButton, _backdropButton;

private:
    std::vector<Ref<BlackMarkObject>> _marks;
};

}  // namespace Core
