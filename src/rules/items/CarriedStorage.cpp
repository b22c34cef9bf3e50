/*
 * Puts items into the carried slots and reports the units that were not collected before to
 * RecordObtained. Both ways in pass the full count as the collected count too, so a later move
 * finds nothing new to report.
 */
#include "rules/items/CarriedStorage.h"

#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

void CarriedStorage::SetAt(int index, std::string_view item, uint8_t count, uint8_t collectedCount, int durability) {
    const GameItem* definition = Definitions::Get<GameItem>(item);
    if (count > definition->StackSize)
        throw std::out_of_range("item");
    if (collectedCount > count)
        throw std::out_of_range("collectedCount");
    // The slot is filled first: counting can complete a quest, whose reward would take the slot while it is free.
    Slots().SetAt(index, item, count, count, durability);
    // With a count of 5, of which 2 were collected, 3 are recorded.
    if (count > collectedCount)
        RecordObtained(definition->Id, count - collectedCount);
}

int CarriedStorage::Add(std::string_view item, int count, int collectedCount, float durabilityMult) {
    if (collectedCount > count)
        throw std::out_of_range("collectedCount");
    // Fewer may fit than were offered. If 4 of 5 fit and 2 were collected, 2 are recorded: the
    // collected units are taken to go in first.
    const int added = Slots().Add(item, count, count, durabilityMult);
    if (added > collectedCount)
        RecordObtained(item, added - collectedCount);
    return added;
}

void CarriedStorage::MarkAllCollected() {
    for (const StackPtr& stack : GetAllElements())
        stack->Internal().SetCollectedCount(stack->Count());
}

}  // namespace ConcreteSharedLogic
