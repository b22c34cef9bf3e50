#pragma once

#include <algorithm>

#include "core/SafeValue.h"
#include "rules/Rules.h"
#include "rules/definitions/GameItem.h"

namespace ConcreteSharedLogic {

/// The operations that change a stack. They notify nobody, so they are for the storages and the rule modules only.
class IGameItemStackInternal {
public:
    /// An empty id names no item.
    virtual void SetItemId(std::string_view id) = 0;
    virtual void SetItem(const GameItem* item) = 0;
    virtual void SetCount(uint8_t count) = 0;
    virtual void SetCollectedCount(uint8_t count) = 0;
    /// Clamps to what a stack can hold.
    virtual void SetDurability(int durability) = 0;

    /// Adds one unit; false when the stack is full.
    virtual bool Push(bool collected) = 0;
    /// Adds as many units as fit, the first `collectedCount` of them as collected.
    virtual void Add(uint8_t count, uint8_t collectedCount) = 0;
    /// Collected units go first, and the last unit clears the stack. Removing more than there is raises.
    virtual void RemoveOne() = 0;
    virtual void RemoveCount(uint8_t count) = 0;
    virtual void Clear() = 0;

protected:
    ~IGameItemStackInternal() = default;
};

/// One slot of a storage. An empty slot holds an empty stack, never none. Emptying or exchanging a slot puts a new
/// stack there, and whoever holds the old one still reads what it held.
class GameItemsStack final : private IGameItemStackInternal {
public:
    static constexpr int MaxCount = 255;
    static constexpr int MaxDurability = 255;

    /// An item that wears comes one to a stack, and new.
    static std::shared_ptr<GameItemsStack> Create(const GameItem& item, uint8_t startSize);

    /// Empty when the stack names no item. The text belongs to the game data and outlives the stack.
    const std::string& ItemId() const;
    /// Never null: raises when the stack names no item.
    const GameItem* Item() const;
    uint8_t Count() const { return SafeCount.Value(); }
    int Durability() const { return DurabilityValue; }

    /// Also true of a stack that names an item but holds none of it.
    bool IsEmpty() const { return ItemHash == 0 || Count() == 0; }
    bool IsFilled() const;
    bool Holds(std::string_view id) const { return !IsEmpty() && ItemId() == id; }

    /// Null when the stack is empty or holds another kind.
    template <typename T>
    const T* ItemAs() const {
        return IsEmpty() ? nullptr : Item()->As<T>();
    }

    IGameItemStackInternal& Internal() { return *this; }
    /// Empties a loaded stack whose item has left the game data.
    void ClearIfUnknown();

    int32_t ItemHash = 0;  ///< of the item's id; 0 for none
    Nilable<SafeByte> SafeCount;
    int32_t DurabilityValue = 0;  ///< 0 to 255
    uint8_t CollectedCount = 0;   ///< units that the statistics have already counted as obtained

    static auto Members(auto& r) { return std::tie(r.ItemHash, r.SafeCount, r.DurabilityValue, r.CollectedCount); }
    void OnAfterDeserialize() { SetDurability(DurabilityValue); }

private:
    void SetItemId(std::string_view id) override;
    void SetItem(const GameItem* item) override { _item = item; }
    void SetCount(uint8_t count) override { SafeCount.SetValue(count); }
    void SetCollectedCount(uint8_t count) override { CollectedCount = count; }
    void SetDurability(int durability) override { DurabilityValue = std::clamp(durability, 0, MaxDurability); }
    bool Push(bool collected) override;
    void Add(uint8_t count, uint8_t collectedCount) override;
    void RemoveOne() override { RemoveCount(1); }
    void RemoveCount(uint8_t count) override;
    void Clear() override;

    mutable const GameItem* _item = nullptr;
};

using StackPtr = std::shared_ptr<GameItemsStack>;
using StackList = std::vector<StackPtr>;

}  // namespace ConcreteSharedLogic
