/*
 * Keeps the mailbox as a list in order of arrival, each entry with its arrival time and lifetime.
 * New mail is stamped and appended at the end, which is what lets removal by id take the oldest
 * first. Public changes finish with `OnMailStorageUpdate`, while `RemoveObject` and the `AddItem`
 * for prepared entries stay silent so that callers can send one event for a whole operation.
 * Nothing here expires by itself: `CheckAllItems` has to be called.
 */
#include "rules/mail/MailStorageModule.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Host.h"
#include "core/SharedTime.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/UnknownIds.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"

namespace ConcreteSharedLogic {

namespace {

std::shared_ptr<MailObject> MakeEntry(std::string_view itemId, int count, int64_t lifeTime, bool isLootbox) {
    auto entry = std::make_shared<MailObject>();
    entry->ItemId = itemId;
    entry->Count.SetValue(count);
    entry->lifeTime = lifeTime;
    // The flag follows from the lifetime alone, and the expiry checks read the flag. `StartTime`
    // stays 0 until `AddItem` stamps it.
    entry->IsFromShop = lifeTime == MailStorageModule::NeverExpires;
    entry->IsLootBox = isLootbox;
    return entry;
}

}  // namespace

void MailStorageModule::DropUnknownIds(StoredStates& states) {
    // A lootbox in the mail is an item too. Read first, as nearly every mailbox holds only known items and may be long.
    const auto itemOf = [](const std::shared_ptr<MailObject>& entry) -> std::string_view { return entry->ItemId; };
    if (const MailStorageObject* mail = states.Read<MailStorageModule>();
        mail && HoldsUnknownItems(mail->MailObjects, itemOf))
        DropUnknownItems(states.Find<MailStorageModule>()->MailObjects, "The mail", itemOf);
}

void MailStorageModule::MakeDefaultStateProtected() {
    // Cleared first, so the two gifts are the whole mailbox. They take the normal way in, events
    // and host report included.
    State = {};
    AddItem("res_wood", 10, "startState", false, ThirtyDays);
    AddItem("res_grass", 4, "startState", false, ThirtyDays);
}

void MailStorageModule::AddItem(std::string_view itemId, int count, std::string_view source, bool isFromLootbox,
                                int64_t lifeTime) {
    // Currencies never become entries: they are credited at once, with no mailbox event and no
    // report to the host.
    if (itemId == "coins") {
        SharedLogic.Get<MoneyModule>().AddMoney(static_cast<uint32_t>(count));
        return;
    }
    if (itemId == "blackMark") {
        SharedLogic.Get<BlackMarkModule>().AddMark(static_cast<uint8_t>(count));
        return;
    }
    // `isFromLootbox` tells where the item came from, not that it is a lootbox, so the entry's own
    // flag is false.
    const std::shared_ptr<MailObject> entry = MakeEntry(itemId, count, lifeTime, false);
    AddItem(entry);
    OnMailStorageUpdate();
    // Contents of a lootbox are not reported to the host one by one, though the mailbox event
    // above is still sent.
    if (!isFromLootbox)
        Host().MailObjectAdded(entry->ItemId, count, std::string(source), SharedLogic.Get<ExperienceModule>().GetLvl());
}

void MailStorageModule::AddItem(std::shared_ptr<MailObject> mailObject) {
    if (!mailObject)
        throw std::invalid_argument("mailObject");
    // Overwrites any earlier value, so the lifetime runs from now.
    mailObject->StartTime = SharedTime::GetTimestamp();
    State.MailObjects.push_back(std::move(mailObject));
}

void MailStorageModule::AddLootbox(std::string_view itemId, int count, std::string_view /*source*/, bool isLootbox,
                                   int64_t lifeTime) {
    const auto pile = std::ranges::find_if(
        State.MailObjects, [&](const auto& entry) { return entry->IsLootBox && entry->ItemId == itemId; });
    if (pile != State.MailObjects.end())
        (*pile)->Count.SetValue((*pile)->Count.Value() + count);
    else
        AddItem(MakeEntry(itemId, count, lifeTime, isLootbox));
    OnMailStorageUpdate();
}

// Sums all entries of the id, lootboxes and expired mail not yet swept included.
int MailStorageModule::GetItemCountByID(std::string_view itemId) const {
    int count = 0;
    for (const auto& entry : State.MailObjects)
        if (entry->ItemId == itemId)
            count += entry->Count.Value();
    return count;
}

void MailStorageModule::RemoveItem(const std::shared_ptr<MailObject>& mailObject) {
    RemoveObject(mailObject);
    OnMailStorageUpdate();
}

void MailStorageModule::RemoveItem(std::string_view itemId, int count) {
    // A copy of the pointers, because `RemoveObject` erases from the live list during the loop.
    std::vector<std::shared_ptr<MailObject>> entries = State.MailObjects;
    std::erase_if(entries, [&](const auto& entry) { return entry->ItemId != itemId; });
    if (entries.empty())
        throw std::out_of_range("Sequence contains no matching element");

    for (const auto& entry : entries) {
        // Taking 4 from entries of 3 and 5: the first gives -1 and is removed, 1 is still owed,
        // and the second is left with 4. Asking for more than there is empties all entries of the
        // id without raising.
        const int left = entry->Count.Value() - count;
        if (left > 0) {
            entry->Count.SetValue(left);
            break;
        }
        RemoveObject(entry);
        count = -left;
    }
    OnMailStorageUpdate();
}

void MailStorageModule::RemoveObject(const std::shared_ptr<MailObject>& mailObject) {
    // Compares pointers, not contents, so an equal copy matches nothing. An entry that is already
    // gone is ignored.
    const auto found = std::ranges::find(State.MailObjects, mailObject);
    if (found != State.MailObjects.end())
        State.MailObjects.erase(found);
}

void MailStorageModule::CheckAllItems() {
    // In one pass, at one moment, and told once: a mailbox kept for years holds hundreds of thousands of entries, and
    // each telling has the shop list them all again.
    const int64_t now = SharedTime::GetTimestamp();
    const size_t expired = std::erase_if(State.MailObjects, [now](const std::shared_ptr<MailObject>& entry) {
        // Shop mail is ruled out first, as its lifetime of -1 would otherwise count as run out.
        return !entry->IsFromShop && SharedTime::SecondsLeft(entry->StartTime, entry->lifeTime, now) <= 0;
    });
    if (expired > 0)
        OnMailStorageUpdate();
}

// For shop mail the result is -1, which is no remaining time: compare with `NeverExpires` before
// testing for zero or less.
int64_t MailStorageModule::GetTimeLeft(const MailObject& mailObject) {
    return mailObject.IsFromShop ? NeverExpires : GetTimeLeft(mailObject.StartTime, mailObject.lifeTime);
}

int64_t MailStorageModule::GetTimeLeft(int64_t startTime, int64_t itemDurationSec) {
    return SharedTime::SecondsLeft(startTime, itemDurationSec);
}

void MailStorageModule::OnMailStorageUpdate() {
    SharedLogic.EventManager.PushEvent(MailStorageUpdatedEvent{});
}

// If 7 of 10 fit, the other 3 are mailed, and only those 3 are reported to the host as mail.
void MailStorageModule::Give(std::string_view itemId, int count, std::string_view source) {
    const int added = SharedLogic.Get<PlayerInventoryModule>().Add(itemId, count);
    if (added < count)
        AddItem(itemId, count - added, source, false, ThirtyDays);
}

}  // namespace ConcreteSharedLogic
