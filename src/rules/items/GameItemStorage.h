#pragma once

#include "base/Signal.h"
#include "rules/items/GameItemsStack.h"

namespace ConcreteSharedLogic {

/// A row of slots: the inventory, the equipment or a container. An operation that cannot be done raises before it
/// changes anything. Listeners run inside the operation and may change the storage again.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// Fills a slot, which should be empty.
    virtual void SetAt(int index, std::string_view item, uint8_t count, uint8_t collectedCount, int durability) = 0;
    virtual int Count(std::string_view id) = 0;
    /// The live list.
    virtual StackList& GetAllElements() = 0;
    virtual StackPtr GetAt(int index) = 0;
    /// Destroys what the slot holds.
    virtual void RemoveAt(int index, bool silence = false) = 0;
    virtual void RemoveOneAt(int index) = 0;
    virtual int GetFreeStacksCount() = 0;
    /// Tops up stacks of the item, then takes empty slots. Answers how many units fitted.
    virtual int Add(std::string_view item, int count, int collectedCount = 0, float durabilityMult = 1) = 0;
    /// `action` is called after every change, for as long as `owner` lives.
    virtual void AddListener(const Owner& owner, std::function<void()> action) = 0;
    virtual void RemoveListener(const Owner& owner) = 0;
    virtual void InvokeChange() = 0;
    /// Moves the smaller half of a stack to the first empty slot.
    virtual void Separate(int index) = 0;
    /// Takes the most worn units, or those of the smallest stacks.
    virtual void Remove(std::string_view id, int count) = 0;
    virtual int GetMaxCapacity() = 0;
    /// -1 when no slot is empty.
    virtual int GetFreeStackIndex() = 0;
    /// How many more units of the item would fit.
    virtual int FreeCountFor(std::string_view id) = 0;
};

/// The plain storage, as it is saved.
class GameItemStorage final : public IStorage {
public:
    static std::shared_ptr<GameItemStorage> CreateByCapacity(int capacity);

    void SetAt(int index, std::string_view item, uint8_t count, uint8_t collectedCount, int durability) override;
    int Count(std::string_view id) override;
    StackList& GetAllElements() override { return Stacks; }
    StackPtr GetAt(int index) override { return Stacks.at(index); }
    void RemoveAt(int index, bool silence = false) override;
    void RemoveOneAt(int index) override;
    int GetFreeStacksCount() override;
    int Add(std::string_view item, int count, int collectedCount = 0, float durabilityMult = 1) override;
    void AddListener(const Owner& owner, std::function<void()> action) override {
        OnStorageChange.Add(owner, std::move(action));
    }
    void RemoveListener(const Owner& owner) override { OnStorageChange.Remove(owner); }
    void InvokeChange() override { OnStorageChange(); }
    void Separate(int index) override;
    void Remove(std::string_view id, int count) override;
    int GetMaxCapacity() override { return MaxCapacity; }
    int GetFreeStackIndex() override;
    int FreeCountFor(std::string_view id) override;

    /// Shrinking destroys what the last slots hold. Growing adds no slots until `FillUp`.
    void Resize(int newSize);
    void FillUp();
    /// Empties a slot without telling anybody.
    void ClearAt(int index);
    void ClearUnknownItems();

    Signal<> OnStorageChange;
    /// The item and the number of units. `Remove` does not report here, nor `SetAt` to `OnItemAdd`.
    Signal<const std::string&, int> OnItemRemoved;
    Signal<const std::string&, int> OnItemAdd;

    RecordList<GameItemsStack> Stacks;
    int32_t MaxCapacity = 0;

    static auto Members(auto& r) { return std::tie(r.Stacks, r.MaxCapacity); }
    /// Gives every slot a stack.
    void OnLoaded();
};

}  // namespace ConcreteSharedLogic
