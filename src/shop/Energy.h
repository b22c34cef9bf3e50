#pragma once

#include "shell/screens/PopUp.h"

namespace Core {

/// The world map's access to the energy that pays for fast trips. It must be in every scene that shows the widget.
class EnergyManager : public Component {
public:
    static inline Global<Ref<EnergyManager>> instance;

    bool CanTravel(int energy) const { return GetEnergyCount() >= energy; }
    void SpendEnergy(int energy);
    int GetMaxEnergy() const;
    /// After the points that came back meanwhile.
    int GetEnergyCount() const;
    /// Whole seconds to the next point.
    int GetTimeToEnergy() const;
    void DebugSpend() { SpendEnergy(10); }

protected:
    void OnStart() override;
};

/// The energy widget of the map: the count, a bar and the time to the next point.
class EnergyUI : public Component {
public:
    Ref<Label> _counter, _timeLeft;
    Ref<Image> _fillImage;
    Ref<Button> _button;  ///< opens the refill window

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Routine Refresh();

    int _timeToNextEnergy = 0;
    bool _started = false;
};

/// A cover that shows whether its button can be used.
class StartTripButtonUI : public Component {
public:
    void State(bool canUse);

    Ref<Image> _cover;
    Color _activeColor = Color::White();
    Color _inactiveColor = Color::White().WithAlpha(0.35f);
};

/// Refills the energy for 25 coins, or for an advert a few times a day.
class EnergyRecovery : public PopUp {
public:
    static constexpr uint32_t RefillPrice = 25;

    void Show();
    void ButtonBuyClick();
    void ButtonEnergyClick();

    Ref<Button> _buyButton, _watchAdButton, _modalBlockerButton, _closeButton;
    Ref<StartTripButtonUI> _watchAdButtonActiveIndicator;
    Ref<Label> _adsLeftText;

private:
    void LoadAD();
    bool IsHiding() const { return _state == PopUpState::Hide; }
};

}  // namespace Core
