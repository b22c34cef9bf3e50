/*
 * Keeps the count of marks between 0 and `MaxMarks` by refusing a change that would leave that
 * range.
 */
#include "rules/economy/BlackMarkModule.h"

namespace ConcreteSharedLogic {

uint8_t BlackMarkModule::GetMarksAmount() const {
    return State.AmountOfMarks.Value();
}

void BlackMarkModule::AddMark(uint8_t amount) {
    // As an int, 250 + 10 is 260 and is refused; a byte would wrap to 4.
    const int total = GetMarksAmount() + amount;
    if (total <= MaxMarks)
        State.AmountOfMarks.SetValue(static_cast<uint8_t>(total));
}

bool BlackMarkModule::SpendMarks(uint8_t amount) {
    const int left = GetMarksAmount() - amount;
    if (left < 0)
        return false;
    State.AmountOfMarks.SetValue(static_cast<uint8_t>(left));
    return true;
}

}  // namespace ConcreteSharedLogic
