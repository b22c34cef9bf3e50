#pragma once

#include "core/SafeValue.h"
#include "formats/SaveDocument.h"
#include "rules/islands/IslandObjectState.h"
#include "rules/items/EquipType.h"

/// The save migrations, with the old records that only they read. Each rewrites the entries that changed in its version
/// and passes over those that the document lacks. Version 3 changed nothing. An old record that holds nil where its
/// version never wrote one is a `FormatError`.
namespace ConcreteSharedLogic {

struct SavesMigrator {
    /// Runs every migration after `savedVersion`, in order.
    static void Migrate(SaveDocument& saves, uint16_t savedVersion);
};

/// The worn equipment moves into a storage of seven slots.
struct VersionOneMigrator {
    struct WithDurabilitySerializedItem {
        StoredText Id;  ///< nil or empty for an empty slot
        int32_t Durability = 0;
        Nilable<SafeByte> SafeCount;

        static auto Members(auto& r) { return std::tie(r.Id, r.Durability, r.SafeCount); }
    };

    struct EquipmentModuleStateOld {
        RecordMap<EquipType, WithDurabilitySerializedItem> Equips;
        std::shared_ptr<WithDurabilitySerializedItem> MainWeapon;
        std::shared_ptr<WithDurabilitySerializedItem> FastUsagSlot;
        StoredText BugSlot;  ///< the bag's item id

        static auto Members(auto& r) { return std::tie(r.Equips, r.MainWeapon, r.FastUsagSlot, r.BugSlot); }
    };

    static void Migrate(SaveDocument& saves);
};

struct SkillpointsStateOld {
    uint32_t Value = 0;

    static auto Members(auto& r) { return std::tie(r.Value); }
};

struct EnergyOld {
    int32_t CurrentEnergy = 0;
    int32_t MaxEnergy = 0;
    int64_t TimeToGetEnergy = 0;
    int64_t StartEnergyRefreshTime = 0;
    int64_t EnergyRewardTimerStart = 0;
    int32_t EnergyRewardCount = 0;

    static auto Members(auto& r) {
        return std::tie(r.CurrentEnergy, r.MaxEnergy, r.TimeToGetEnergy, r.StartEnergyRefreshTime,
                        r.EnergyRewardTimerStart, r.EnergyRewardCount);
    }
};

struct MailObjectOld {
    StoredText ItemId;
    int32_t Count = 0;
    int64_t StartTime = 0;
    int64_t lifeTime = 0;
    bool IsFromShop = false;
    bool IsLootBox = false;

    static auto Members(auto& r) {
        return std::tie(r.ItemId, r.Count, r.StartTime, r.lifeTime, r.IsFromShop, r.IsLootBox);
    }
};

struct MailStorageObjectOld {
    RecordList<MailObjectOld> MailObjects;

    static auto Members(auto& r) { return std::tie(r.MailObjects); }
};

/// Skill points, energy and the counts of mail become masked numbers. Skill points of 999 or more become 0.
struct VersionTwoMigrator {
    static void Migrate(SaveDocument& saves);
};

/// Island objects are no longer kept by area. Every island starts over, and the storages of its objects go.
struct VersionFourMigrator {
    struct IslandObjectOld {
        int32_t Id = 0;
        bool IsAlive = false;
        int32_t InventoryId = 0;
        std::optional<SharedVector3> DieCoords;
        bool AlreadyInteracted = false;

        static auto Members(auto& r) {
            return std::tie(r.Id, r.IsAlive, r.InventoryId, r.DieCoords, r.AlreadyInteracted);
        }
        static IslandObjectOld CreateById(int32_t id) { return {.Id = id, .IsAlive = true, .InventoryId = -1}; }
    };

    struct SphereInfoOld {
        int32_t Seed = 0;
        RecordList<IslandObjectOld> IslandObjects;

        static auto Members(auto& r) { return std::tie(r.Seed, r.IslandObjects); }
    };

    struct IslandObjectStateOld {
        StoredMap<std::string, RecordMap<int32_t, SphereInfoOld>> Info;
        StoredMap<std::string, int64_t> TimeStamps;
        std::optional<std::string> CurrentIsland;
        std::shared_ptr<PlayerDieInfo> DieInfo;
        bool FirstIslandExited = false;

        static auto Members(auto& r) {
            return std::tie(r.Info, r.TimeStamps, r.CurrentIsland, r.DieInfo, r.FirstIslandExited);
        }
    };

    static void Migrate(SaveDocument& saves);
};

/// A save from before the end of the tutorial is emptied, keys of no module included.
struct VersionFiveMigrator {
    static void Migrate(SaveDocument& saves);
    /// Whether the migration empties the document: its tutorial was not finished.
    static bool Empties(const SaveDocument& saves);
};

}  // namespace ConcreteSharedLogic
