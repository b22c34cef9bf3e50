/*
 * Changes the coin balance, and reports a refused payment as an event.
 */
#include "rules/economy/MoneyModule.h"

#include "rules/GameEvents.h"

namespace ConcreteSharedLogic {

int64_t MoneyModule::GetMoneyAmount() const {
    return State.AmountOfMoney.Value();
}

void MoneyModule::AddMoney(uint32_t amount) {
    // Unsigned addition wraps on overflow, where signed addition would be undefined.
    State.AmountOfMoney.SetValue(static_cast<int64_t>(static_cast<uint64_t>(GetMoneyAmount()) + amount));
}

bool MoneyModule::SpendMoney(uint32_t amount) {
    const int64_t balance = GetMoneyAmount();
    if (balance < amount) {
        // With 30 coins and a price of 50, the event carries 20.
        SharedLogic.EventManager.PushEvent(SpendMoneyFalseEvent{amount - static_cast<uint32_t>(balance)});
        return false;
    }
    State.AmountOfMoney.SetValue(balance - amount);
    return true;
}

}  // namespace ConcreteSharedLogic
