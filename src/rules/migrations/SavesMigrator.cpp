/*
 * Brings an old save document up to the current format, one version step after another. A step
 * decodes an entry in its old layout, builds the new record and stores it under the same key; an
 * entry that is absent is left absent. The last step may throw the whole document away. Data that
 * breaks the old format raises `FormatError`, whereas worn items that the game no longer has are
 * only logged and dropped.
 */
#include "rules/migrations/SavesMigrator.h"

#include "base/Log.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/tutorial/TutorialModule.h"

namespace ConcreteSharedLogic {

namespace {

/// The entry of `Module` read as a `T`; none when the document has no such entry.
template <typename Module, typename T>
std::optional<T> ReadEntry(const SaveDocument& saves) {
    const auto found = saves.find(ModuleKey<Module>);
    if (found == saves.end())
        return std::nullopt;
    return Serializer::Deserialize<T>(found->second);
}

// Would add the key if it were missing. The migrations write only entries they have read, and
// `SavesMigrationModule::KeysOnceMigrated` relies on that.
template <typename Module>
void WriteEntry(SaveDocument& saves, const decltype(Module::State)& state) {
    saves[ModuleKey<Module>] = Serializer::Serialize(state);
}

void Require(bool condition, const char* fault) {
    if (!condition)
        throw FormatError(fault);
}

void Wear(GameItemStorage& equips, EquipType slot, const std::string& id, uint8_t count, int durability) {
    // Checked before the id, so an unknown slot is a fault even when nothing is worn in it.
    Require(IsDefined(slot), "the old equipment names an unknown slot");
    if (id.empty())
        return;
    if (Definitions::TryGet(id))
        equips.SetAt(static_cast<int>(slot), id, count, count, durability);
    else
        Log::Warning("The worn item {0} is no longer in the game", id);
}

// Copies the entries in their order, which is the order of arrival. Only the type of `Count`
// changes.
void MaskMail(SaveDocument& saves, const MailStorageObjectOld& old) {
    Require(!old.MailObjects.IsNil, "the old mailbox has no list");
    MailStorageObject mailbox;
    for (const auto& mail : old.MailObjects) {
        Require(mail != nullptr, "the old mailbox holds a nil entry");
        mailbox.MailObjects.push_back(std::make_shared<MailObject>(MailObject{
            mail->ItemId, SafeInt(mail->Count), mail->StartTime, mail->lifeTime, mail->IsFromShop, mail->IsLootBox}));
    }
    WriteEntry<MailStorageModule>(saves, mailbox);
}

void RemoveStoragesOf(const VersionFourMigrator::SphereInfoOld& sphere, const std::string& island,
                      StoragesModuleState& state) {
    for (const auto& object : sphere.IslandObjects) {
        // The storages 0 and 1 are the player's own.
        if (!object || object->InventoryId <= 1)
            continue;
        Log::Info("migrate object {0} with inventory id {1} for island {2}", object->Id, object->InventoryId, island);
        state.Storages.erase(object->InventoryId);
    }
}

}  // namespace

// `savedVersion` is the last version the document already conforms to. A save of version 2 or 3
// runs steps four and five, and one of version 5 runs none.
void SavesMigrator::Migrate(SaveDocument& saves, uint16_t savedVersion) {
    if (savedVersion < 1)
        VersionOneMigrator::Migrate(saves);
    if (savedVersion < 2)
        VersionTwoMigrator::Migrate(saves);
    if (savedVersion < 4)
        VersionFourMigrator::Migrate(saves);
    if (savedVersion < 5)
        VersionFiveMigrator::Migrate(saves);
}

void VersionOneMigrator::Migrate(SaveDocument& saves) {
    const auto old = ReadEntry<EquipmentModule, EquipmentModuleStateOld>(saves);
    if (!old)
        return;
    Require(!old->Equips.IsNil, "the old equipment has no map");

    const EquipmentModuleState state;
    if (const auto& item = old->FastUsagSlot; item && !item->Id.empty()) {
        // The fast slot alone carries a count of its own; everything else worn is a single item.
        Require(!item->SafeCount.IsNil, "the old fast slot has no count");
        Wear(*state.Equips, EquipType::fastslot, item->Id, item->SafeCount.Value(), item->Durability);
    }
    // Bare hands are an empty slot today.
    if (const auto& item = old->MainWeapon; item && item->Id != "weapon_hand")
        Wear(*state.Equips, EquipType::weapon, item->Id, 1, item->Durability);
    // The old record kept only an id for the bag, so there is no durability to carry over.
    Wear(*state.Equips, EquipType::bag, old->BugSlot, 1, 0);
    // Comes last, so an item in the map is set over one placed from the separate fields when both
    // name the same slot. An empty id leaves the slot as it is.
    for (const auto& [slot, item] : old->Equips)
        if (item)
            Wear(*state.Equips, slot, item->Id, 1, item->Durability);
    WriteEntry<EquipmentModule>(saves, state);
}

void VersionTwoMigrator::Migrate(SaveDocument& saves) {
    if (const auto old = ReadEntry<SkillpointsModule, SkillpointsStateOld>(saves))
        WriteEntry<SkillpointsModule>(saves, {SafeInt(old->Value < 999 ? static_cast<int32_t>(old->Value) : 0)});
    if (const auto old = ReadEntry<EnergyModule, EnergyOld>(saves))
        WriteEntry<EnergyModule>(
            saves, {SafeInt(old->CurrentEnergy), old->MaxEnergy, old->TimeToGetEnergy, old->StartEnergyRefreshTime,
                    old->EnergyRewardTimerStart, old->EnergyRewardCount});
    if (const auto old = ReadEntry<MailStorageModule, MailStorageObjectOld>(saves))
        MaskMail(saves, *old);
}

void VersionFourMigrator::Migrate(SaveDocument& saves) {
    const auto old = ReadEntry<IslandObjectsModule, IslandObjectStateOld>(saves);
    if (!old)
        return;
    // Written before the early returns below, so the entry has the new layout even when there are
    // no areas or storages to go through. `Info` is what gets left behind.
    WriteEntry<IslandObjectsModule>(saves, {.TimeStamps = old->TimeStamps,
                                            .CurrentIsland = old->CurrentIsland,
                                            .DieInfo = old->DieInfo,
                                            .FirstIslandExited = old->FirstIslandExited});
    if (old->Info.IsNil)
        return;

    // The ids of the storages to delete are known only from the old `Info`, so this is the last
    // chance to find them.
    auto storages = ReadEntry<StoragesModule, StoragesModuleState>(saves);
    if (!storages)
        return;
    for (const auto& [island, spheres] : old->Info) {
        Log::Info("migrate island objects for island {0}", island);
        for (const auto& [number, sphere] : spheres)
            if (sphere)
                RemoveStoragesOf(*sphere, island, *storages);
    }
    WriteEntry<StoragesModule>(saves, *storages);
}

void VersionFiveMigrator::Migrate(SaveDocument& saves) {
    const auto tutorial = ReadEntry<TutorialModule, TutorialState>(saves);
    // Without a tutorial entry the document is kept as it is.
    if (!tutorial)
        return;
    if (tutorial->CurrentStep == TutorialStep::Completed)
        return WriteEntry<TutorialModule>(saves, *tutorial);
    // Clears every key, the entries rewritten by the earlier steps included.
    saves.clear();
    Log::Info("$$$$$$$$$$$$$$$$$$$$ MIGRATION");
}

// Must test the same condition as `Migrate` above, or the keys foretold for a document would
// differ from those it ends up with.
bool VersionFiveMigrator::Empties(const SaveDocument& saves) {
    const auto tutorial = ReadEntry<TutorialModule, TutorialState>(saves);
    return tutorial && tutorial->CurrentStep != TutorialStep::Completed;
}

}  // namespace ConcreteSharedLogic
