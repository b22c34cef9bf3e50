#pragma once

#include "core/ModuleBase.h"
#include "rules/mail/MailStorageObject.h"

namespace ConcreteSharedLogic {

/// The mailbox, where what the player was given waits to be taken. Lifetimes are seconds. An expired entry stays until
/// `CheckAllItems` sweeps it away.
class MailStorageModule : public ModuleBase<MailStorageObject> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.MailStorageModule";
    static constexpr int64_t NeverExpires = -1;
    static constexpr int64_t ThirtyDays = 2'592'000;

    using ModuleBase::ModuleBase;

    /// Leaves out mail of an item that the game does not have.
    static void DropUnknownIds(StoredStates& states);

    /// Always makes a new entry. Coins and black marks are paid out instead.
    void AddItem(std::string_view itemId, int count, std::string_view source, bool isFromLootbox, int64_t lifeTime);
    /// Appends a prepared entry as arriving now, without an event.
    void AddItem(std::shared_ptr<MailObject> mailObject);
    /// Joins the first lootbox entry of that id, if there is one.
    void AddLootbox(std::string_view itemId, int count, std::string_view source, bool isLootbox, int64_t lifeTime);
    /// Puts items in the inventory and mails, for thirty days, those that do not fit.
    void Give(std::string_view itemId, int count, std::string_view source);

    /// The live list: copy it before changing the mailbox in a loop.
    const std::vector<std::shared_ptr<MailObject>>& GetAllItems() const { return State.MailObjects; }
    int GetItemCountByID(std::string_view itemId) const;

    void RemoveItem(const std::shared_ptr<MailObject>& mailObject);
    /// Takes from the oldest entries first. Raises when no entry holds the item.
    void RemoveItem(std::string_view itemId, int count);
    /// Removes the entry without an event.
    void RemoveObject(const std::shared_ptr<MailObject>& mailObject);
    void CheckAllItems();

    /// Whole seconds, or `NeverExpires`.
    static int64_t GetTimeLeft(const MailObject& mailObject);
    static int64_t GetTimeLeft(int64_t startTime, int64_t itemDurationSec);

    void OnMailStorageUpdate();

protected:
    void MakeDefaultStateProtected() override;
};

}  // namespace ConcreteSharedLogic
