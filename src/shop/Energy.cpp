/*
 * Connects the map's energy display and the refill window to EnergyModule, which holds the actual
 * points. The manager and the widget keep no count of their own and ask the module each time. The
 * refill window pays either with coins, where it refills the energy itself, or with an advert,
 * where it leaves the reward to AdsManager.
 */
#include "shop/Energy.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/economy/MoneyModule.h"
#include "rules/travel/EnergyModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/YesNoDialog.h"
#include "shop/AdsManager.h"

namespace Core {

namespace {

EnergyModule& Energy() {
    return GetModule<EnergyModule>();
}

}  // namespace

// Manager

void EnergyManager::OnStart() {
    instance = this;
    Energy().GetCurrentEnergy();
}

// Does nothing when the energy is too low and does not report it, so callers should ask CanTravel
// first.
void EnergyManager::SpendEnergy(int energy) {
    if (Energy().GetCurrentEnergy() >= energy)
        Energy().SpendEnergy(energy);
}

int EnergyManager::GetMaxEnergy() const {
    return Energy().GetMaxEnergy();
}

int EnergyManager::GetEnergyCount() const {
    return Energy().GetCurrentEnergy();
}

int EnergyManager::GetTimeToEnergy() const {
    return Energy().GetTimeTillNextEnergy();
}

// Widget

void EnergyUI::OnStart() {
    // Until this is set, OnEnable starts nothing, so a new widget runs one refresh loop rather
    // than two.
    _started = true;
    StartRoutine(Refresh());
}

void EnergyUI::OnEnable() {
    // Routines end with the widget; a widget that comes back starts its own again.
    if (_started)
        StartRoutine(Refresh());
}

Routine EnergyUI::Refresh() {
    while (true) {
        co_await EndOfFrame{};
        EnergyModule& energy = Energy();
        _timeToNextEnergy = energy.GetTimeTillNextEnergy();
        // Minutes and seconds, both padded to two digits: 125 seconds show as 02:05.
        _timeLeft->SetText(Format("{0:00}:{1:00}", _timeToNextEnergy / 60 % 60, _timeToNextEnergy % 60));
        const int current = energy.GetCurrentEnergy();
        const int maximum = energy.GetMaxEnergy();
        // With full energy there is no next point to wait for, so the time is hidden.
        _timeLeft->Object().SetActive(current != maximum);
        // Divides as float, as 3 of 4 would give 0 in integers instead of 0.75. A maximum of 0
        // gives an empty bar instead of a division by zero.
        _fillImage->SetFillAmount(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0);
        _counter->SetText(Format("{0}/{1}", current, maximum));
        co_await Seconds{0.1f};
    }
}

// Changes the colour alone; whether the button accepts presses is set elsewhere.
void StartTripButtonUI::State(bool canUse) {
    _cover->SetColor(canUse ? _activeColor : _inactiveColor);
}

// Refill window

void EnergyRecovery::Show() {
    Object().SetActive(true);
    _buyButton->OnClick.Clear();
    _buyButton->OnClick.Add(*this, [this] { ButtonBuyClick(); });
    _watchAdButton->OnClick.Clear();
    _watchAdButton->OnClick.Add(*this, [this] { ButtonEnergyClick(); });

    const bool ready = AdsManager::Instance()->IsReady("energy");
    _watchAdButton->SetInteractable(ready);
    if (!ready)
        LoadAD();
    // Separate from the button's own state: a loaded advert keeps it pressable when no reward is
    // left, and the press then explains why.
    _watchAdButtonActiveIndicator->State(Energy().CanGetBuyEnergyReward());

    for (const Ref<Button>& button : {_modalBlockerButton, _closeButton}) {
        button->OnClick.Clear();
        button->OnClick.Add(*this, [this] {
            DisableWindow();
            PlayClickSound();
        });
    }
    ShowWindow();
}

// The callback holds the button, not the window, and tests it, since loading may end after both
// are gone.
void EnergyRecovery::LoadAD() {
    AdsManager::Instance()->Load("energy", [button = _watchAdButton](bool loaded) {
        if (button)
            button->SetInteractable(loaded);
    });
}

// The payment is the last condition, so a closing window takes no coins. If it fails, the window
// stays open and nothing is refilled.
void EnergyRecovery::ButtonBuyClick() {
    if (IsHiding() || !GetModule<MoneyModule>().SpendMoney(RefillPrice))
        return;
    EnergyModule& energy = Energy();
    // Read before the refill: afterwards nothing is missing.
    const int missing = energy.GetMaxEnergy() - energy.GetCurrentEnergy();
    energy.BuyEnergy(energy.GetMaxEnergy());
    AnalManager::InAppPurchase("EnergyReplenish", "energy", 1, static_cast<int>(RefillPrice), "Coin");
    AnalManager::OnFastTravelForMoney(missing, energy.GetCurrentEnergy());
    DisableWindow();
    PlayClickSound();
}

void EnergyRecovery::ButtonEnergyClick() {
    if (IsHiding())
        return;
    PlayClickSound();
    if (Energy().CanGetBuyEnergyReward()) {
        // The energy is not added here: the reward kind tells AdsManager what to give, and the
        // window closes without waiting for the advert to end.
        AdsManager::Instance()->ShowRewardedAd(AdsManager::VideoReward::Energy, "energy", {});
        DisableWindow();
        return;
    }
    YesNoDialog::Show(Localize("ended_ad_energy_title"), Localize("ended_ad_energy_descr"), Localize("ok_key"), [] {});
}

}  // namespace Core
