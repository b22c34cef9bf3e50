#pragma once

#include "rules/items/GameItemStorage.h"

namespace ConcreteSharedLogic {

/// What the inventory and the equipment have in common: slots that the player carries. Every unit that enters is stored
/// as collected, and those that were not are counted as obtained at that moment, so an item counts once however often
/// it is moved.
class CarriedStorage : public IStorage {
public:
    void SetAt(int index, std::string_view item, uint8_t count, uint8_t collectedCount, int durability) override;
    int Count(std::string_view id) override { return Slots().Count(id); }
    StackList& GetAllElements() override { return Slots().GetAllElements(); }
    StackPtr GetAt(int index) override { return Slots().GetAt(index); }
    void RemoveAt(int index, bool silence = false) override { Slots().RemoveAt(index, silence); }
    void RemoveOneAt(int index) override { Slots().RemoveOneAt(index); }
    int GetFreeStacksCount() override { return Slots().GetFreeStacksCount(); }
    int Add(std::string_view item, int count, int collectedCount = 0, float durabilityMult = 1) override;
    void Separate(int index) override { Slots().Separate(index); }
    void Remove(std::string_view id, int count) override { Slots().Remove(id, count); }
    int GetMaxCapacity() override { return Slots().GetMaxCapacity(); }
    int GetFreeStackIndex() override { return Slots().GetFreeStackIndex(); }
    int FreeCountFor(std::string_view id) override { return Slots().FreeCountFor(id); }

protected:
    virtual GameItemStorage& Slots() = 0;
    virtual void RecordObtained(std::string_view item, int count) = 0;

    void MarkAllCollected();
};

}  // namespace ConcreteSharedLogic
