/*
 * Finds stored ids that resolve to nothing, and makes saves that hold such ids. UnresolvedIds
 * walks the modules' State and collects a field name for each failed lookup, in the definitions or
 * in another module. SpoiltIds is a table of labelled edits, each a function that changes the
 * State of a live core. SpoiltSave grows a late game, applies one edit between the regular save
 * update and the final serialization, and returns the bytes. Many edits dereference a first record
 * without a check, so they need the game that SpoiltSave prepares.
 */
#pragma once

#include <functional>

#include "core/SharedTime.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "support/LateGame.h"

namespace Testing {

using namespace ConcreteSharedLogic;

/// Every stored id of a loaded game that the game data, or the rest of the save, cannot resolve, named by its field:
/// what a screen or a scene would stumble on. Empty for a sound game. Creates every module.
inline std::vector<std::string> UnresolvedIds(SharedLogicCore& core) {
    std::vector<std::string> unresolved;
    // The name is added once per failure, not once per field: three mails with unknown items give
    // three equal entries. It is also built when the lookup succeeds, because it is an ordinary
    // argument.
    const auto expect = [&](bool resolved, std::string field) {
        if (!resolved)
            unresolved.push_back(std::move(field));
    };
    const auto& items = Definitions::ItemsHashMap();
    // Looks islands up by Id. The record of a death stores a scene name instead and needs its own
    // lookup further down.
    const auto island = [](std::string_view id) {
        return Definitions::Get<Island>([&](const Island& row) { return row.Id == id; }) != nullptr;
    };
    // Has to come before the reads below, so that they cover modules that the caller has not used
    // yet.
    CreateEveryModule(core);

    // Both ends are looked up whether or not a trip is under way; StartTime plays no part here.
    const auto& trip = core.Get<RaftTravelModule>().State;
    expect(island(trip.From), "RaftTravelModule.From");
    expect(island(trip.To), "RaftTravelModule.To");

    auto& storages = core.Get<StoragesModule>();
    // The carried inventory and the equipment are read through GetAllElements under their fixed
    // ids, the other storages straight from State below. In both, a stack with hash 0 passes
    // without a lookup.
    for (const int carried : {PlayerInventoryModule::PlayerInventoryId, EquipmentModule::EquipModuleStorageIndex})
        for (const auto& stack : storages.GetAllElements(carried))
            expect(stack->ItemHash == 0 || items.contains(stack->ItemHash), Format("storage {0}: item", carried));
    for (const auto& [id, storage] : storages.State.Storages)
        for (const auto& stack : storage->Stacks)
            expect(stack->ItemHash == 0 || items.contains(stack->ItemHash), Format("storage {0}: item", id));

    for (const auto& mail : core.Get<MailStorageModule>().State.MailObjects)
        expect(Definitions::TryGet(mail->ItemId) != nullptr, "MailStorageModule.ItemId");

    // Without an active craft there is no id to check.
    if (const auto& craft = core.Get<CraftModule>().State.ActiveProcess)
        expect(CraftModule::GetDefinitionById(craft->ResultId), "CraftModule.ActiveProcess.ResultId");

    const auto& repairs = core.Get<BrokenFabriquesModule>().State;
    const auto& trades = core.Get<ItemsTradeModule>();
    // A contract has to hold in both directions. If fabrique 7 maps to trade 12, trade 12 must
    // exist and ReversedContracts must map 12 back to 7; a missing or different entry there is
    // reported under its own name.
    for (const auto& [fabrique, trade] : repairs.Contracts) {
        expect(trades.Exist(trade), "BrokenFabriquesModule.Contracts");
        const auto reversed = repairs.ReversedContracts.find(trade);
        expect(reversed != repairs.ReversedContracts.end() && reversed->second == fabrique,
               "BrokenFabriquesModule.ReversedContracts");
    }
    for (const auto& [id, fabrique] : core.Get<FabriquesModule>().State.Fabriques) {
        // The result can be null, so the kind is tested first. A known furniture of a type other
        // than oven or factory fails too.
        const FurnituresItems* kind = fabrique->FurnitureItem();
        expect(kind && (kind->Type == FurnitureType::oven || kind->Type == FurnitureType::factory),
               "FabriquesModule.FactoryId");
        expect(storages.Contains(fabrique->InventoryId), "FabriquesModule.InventoryId");
        // Being broken is only valid together with a repair contract under the same id; a fabrique
        // in another state passes without one.
        expect(fabrique->StateOfFabrique != FabriqueState::Broken || repairs.Contracts.contains(id),
               "FabriquesModule: a broken one's repair");
    }

    for (const auto& furniture : core.Get<FurnitureModule>().State.Containers) {
        // The stored number may match no enumerator, so IsDefined guards NameOf. An undefined
        // number leaves the item null, which is reported once as FurnitureModule.ID, and the two
        // IntID checks below are then skipped.
        const auto kind = static_cast<FurnIDEnum>(furniture->ID);
        const auto* item = IsDefined(kind) ? Definitions::TryGet<FurnituresItems>(NameOf(kind)) : nullptr;
        expect(item, "FurnitureModule.ID");
        // What IntID refers to depends on the type: a fabrique for an oven or factory, a storage
        // for a box. Other types have no check on it.
        if (item && (item->Type == FurnitureType::oven || item->Type == FurnitureType::factory))
            expect(core.Get<FabriquesModule>().Exist(furniture->IntID), "FurnitureModule.IntID: fabrique");
        if (item && item->Type == FurnitureType::box)
            expect(storages.Contains(furniture->IntID), "FurnitureModule.IntID: storage");
    }
    for (const auto& piece : core.Get<BuildModule>().State.Containers)
        expect(IsDefined(static_cast<BuildPathBad>(piece->BuildPath)), "BuildModule.BuildPath");

    const auto& islands = core.Get<IslandObjectsModule>().State;
    // An InventoryId below FirstContainerId passes without a lookup; from that bound on, the
    // storage must exist. Islands with a null state are skipped.
    for (const auto& [name, state] : islands.Info)
        if (state)
            for (const auto& [id, object] : state->Objects)
                expect(object->InventoryId < StoragesModule::FirstContainerId || storages.Contains(object->InventoryId),
                       "IslandObjectsModule: an object's InventoryId");
    // The island of a death is matched by SceneName, not by Id, so a valid island id would be
    // reported here unless it is also a scene name.
    if (const auto& death = islands.DieInfo) {
        expect(Definitions::Get<Island>([&](const Island& row) { return row.SceneName == death->IslandName; }),
               "IslandObjectsModule.DieInfo.IslandName");
        // While NotFinished is set, the InventoryId is not looked up.
        expect(death->NotFinished || storages.Contains(death->InventoryId), "IslandObjectsModule.DieInfo.InventoryId");
    }

    const auto& deal = core.Get<TradeIslandModule>().State;
    // A LastTradeId of 0 stands for no deal and skips both checks. Otherwise the trade must exist,
    // and the stored hash must equal the hash of some TradeConfig row's TradeId; the hash cannot
    // be turned back into an id, so the rows are hashed one by one.
    if (deal.LastTradeId != 0) {
        expect(trades.Exist(deal.LastTradeId), "TradeIslandModule.LastTradeId");
        expect(std::ranges::any_of(Definitions::GetAll<TradeConfig>(),
                                   [&](const TradeConfig* row) {
                                       return HashHelper::ComputeHash(row->TradeId) == deal.LastTradeIdHashName;
                                   }),
               "TradeIslandModule.LastTradeIdHashName");
    }
    // Outside the check on LastTradeId, so rewards are looked up even when that is 0.
    if (deal.Rewards)
        for (const auto& [hash, count] : *deal.Rewards)
            expect(items.contains(hash), "TradeIslandModule.Rewards");
    for (const auto& [id, lines] : trades.State.Trades)
        for (const auto& [hash, line] : *lines)
            expect(items.contains(hash), "ItemsTradeModule.Trades");

    for (const auto& [key, random] : core.Get<RandomIslandsGeneratorModule>().State.AllRandomIslands)
        expect(island(random->Name), "RandomIslandsGeneratorModule.Name");
    // A day number rather than an id: 31 passes and 32 is reported.
    expect(core.Get<DailyRewardsModule>().State.LastRewardDayGetted <= 31, "DailyRewardsModule.LastRewardDayGetted");
    return unresolved;
}

/// One stored id of a late game set to what the game does not know, as a flipped bit or an older game data would.
struct SpoiltId {
    // A label for the case, not always a bare field name: some add a condition, as in
    // "RaftTravelModule.To empty".
    const char* field;
    // Edits the State of a live core in place; SpoiltSave calls it once the late game is ready.
    std::function<void(SharedLogicCore&)> spoil;
    const char* lands = IslandObjectsModule::HomeScene.data();  ///< the scene that the raft then puts the player on
    /// It names what the save itself does not hold, rather than what the game does not have: the save has lost it.
    bool lost = false;
};

namespace Spoiling {

// Must not be the hash of any item, recipe, quest, shop element or trade, or the cases that use it
// would store a valid id.
constexpr int32_t UnknownHash = 0x5EED;
// Must be a storage that no game has, and no lower than FirstContainerId: UnresolvedIds accepts an
// island object's smaller InventoryId without a lookup.
constexpr int32_t UnknownStorage = 9999;

/// The first of a list, made when the game has none.
template <typename T>
T& First(RecordList<T>& list) {
    // A made record has default values, so a caller sets each field that its case depends on. The
    // list keeps ownership, and the reference lasts as long as the record stays in it.
    if (list.empty())
        list.push_back(std::make_shared<T>());
    return *list.front();
}

/// The first furniture of a kind, which a new game's house has.
inline FurnitureContainer& FurnitureOf(SharedLogicCore& core, FurnIDEnum kind) {
    // The stored ID is compared with the enumerator narrowed to a byte; the first match in list
    // order wins.
    for (const auto& furniture : core.Get<FurnitureModule>().State.Containers)
        if (furniture->ID == static_cast<uint8_t>(kind))
            return *furniture;
    // Throwing stops the case with a clear reason, where a silent return would leave the save
    // unspoilt.
    throw std::logic_error("a new game's house has no such furniture");
}

inline ConcreteFabriqueState& FirstFabrique(SharedLogicCore& core) {
    // Called for its effect alone, as the result is dropped: the furniture module is fetched
    // before the fabriques are read. The line after it takes begin() unchecked, so at least one
    // fabrique must exist.
    core.Get<FurnitureModule>();
    return *core.Get<FabriquesModule>().State.Fabriques.begin()->second;
}

// Replaces any earlier record of a death with one at the home scene, stamped with the current
// time. A caller then spoils a single field of it. The module's State owns the record.
inline PlayerDieInfo& Death(SharedLogicCore& core) {
    auto& death = core.Get<IslandObjectsModule>().State.DieInfo;
    death = std::make_shared<PlayerDieInfo>();
    death->IslandName = IslandObjectsModule::HomeScene;
    death->TimeStamp = SharedTime::GetTimestamp();
    return *death;
}

}  // namespace Spoiling

/// Each id that a save stores and the game looks up, spoilt.
inline const std::vector<SpoiltId>& SpoiltIds() {
    using namespace Spoiling;
    // Built once, at the first call; the functions capture nothing and can be used on any core.
    // They take auto&, which makes the type of core dependent, hence the word template before Get.
    // Many spoilt ids differ from a plausible one by the case of a letter, which is one bit: "m"
    // is 0x6D and "M" is 0x4D.
    static const std::vector<SpoiltId> cases = {
        {"RaftTravelModule.To", [](auto& core) { core.template Get<RaftTravelModule>().State.To = "region1_hoMe"; }},
        {"RaftTravelModule.To empty", [](auto& core) { core.template Get<RaftTravelModule>().State.To = ""; }},
        {"RaftTravelModule.To under way",
         [](auto& core) {
             // The start time is set along with the unknown destination, so the save holds a trip
             // that has just begun rather than a raft at rest.
             auto& trip = core.template Get<RaftTravelModule>().State;
             trip.To = "region9";
             trip.StartTime = SharedTime::GetTimestamp();
         }},
        {"RaftTravelModule.From",
         [](auto& core) {
             // Only the origin is unknown. The destination is a real one and the trip has just
             // begun, which is why this case expects the player at PalmCove instead of the home
             // scene.
             auto& trip = core.template Get<RaftTravelModule>().State;
             trip.From = "region1_hoMe";
             trip.To = "region1_palm_cove";
             trip.StartTime = SharedTime::GetTimestamp();
         },
         "PalmCove"},
        {"PlayerInventoryModule item",
         [](auto& core) { core.template Get<PlayerInventoryModule>().State.Items->Stacks[0]->ItemHash = UnknownHash; }},
        {"EquipmentModule item",
         [](auto& core) { core.template Get<EquipmentModule>().State.Equips->Stacks[0]->ItemHash = UnknownHash; }},
        {"StoragesModule item",
         [](auto& core) {
             core.template Get<StoragesModule>().State.Storages.begin()->second->Stacks[0]->ItemHash = UnknownHash;
         }},
        {"MailStorageModule.ItemId",
         [](auto& core) {
             // Adds a mail of its own and leaves the present ones as they are; the lootbox case
             // below changes the first mail instead.
             auto mail = std::make_shared<MailObject>();
             mail->ItemId = "res_wOod";
             mail->Count = SafeInt(3);
             mail->StartTime = SharedTime::GetTimestamp();
             core.template Get<MailStorageModule>().State.MailObjects.push_back(mail);
         }},
        {"MailStorageModule.ItemId of a lootbox",
         [](auto& core) {
             MailObject& mail = First(core.template Get<MailStorageModule>().State.MailObjects);
             mail.ItemId = "lootbox_nOne";
             mail.IsLootBox = true;
         }},
        {"CraftModule.RecipeHash",
         [](auto& core) { First(core.template Get<CraftModule>().State.RecipeStates).RecipeHash = UnknownHash; }},
        {"CraftModule.ActiveProcess.ResultId",
         [](auto& core) {
             // The end time is the present moment, so the craft is already due when the save is
             // read.
             core.template Get<CraftModule>().State.ActiveProcess =
                 ActiveCraft{.ResultId = "tool_aXe", .StartTimestamp = 0, .EndTimestamp = SharedTime::GetTimestamp()};
         }},
        {"QuestModule.QuestId",
         [](auto& core) {
             QuestContainerObj& quest = First(core.template Get<QuestModule>().State.AllQuests);
             quest.QuestId = UnknownHash;
             // The flags put the unknown quest in use; the record may be a fresh one with default
             // values.
             quest.IsTaken = quest.IsTracked = quest.IsSeen = true;
         }},
        {"SpecialOfferModule.OfferId",
         [](auto& core) {
             SpecialOffer& offer = First(core.template Get<SpecialOfferModule>().State.SpecialOfferObjets);
             offer.OfferId = "offer_nOne";
             offer.IsActiveOffer = true;
             offer.StartTime = offer.StartDelayTime = SharedTime::GetTimestamp();
         }},
        {"ShopModule.Id",
         [](auto& core) { First(core.template Get<ShopModule>().State.AllElements).Id = UnknownHash; }},
        {"RandomIslandsGeneratorModule.Name",
         [](auto& core) {
             // With no random island present, one is made under key 0. It is marked active and
             // started now, so that the unknown name belongs to a current island and not to a
             // dormant record.
             auto& islands = core.template Get<RandomIslandsGeneratorModule>().State.AllRandomIslands;
             if (islands.empty())
                 islands.emplace(0, std::make_shared<RandomGenIsland>());
             RandomGenIsland& island = *islands.begin()->second;
             island.Name = "event_nOne";
             island.IsActive = true;
             island.StartTime = SharedTime::GetTimestamp();
             island.LifeTime = 600;
         }},
        {"GlobalMapRegionModule.RegionName",
         [](auto& core) { First(core.template Get<GlobalMapRegionModule>().State.AllRegions).RegionName = "regiOn1"; }},
        {"TutorialModule.CurrentStep",
         [](auto& core) { core.template Get<TutorialModule>().State.CurrentStep = static_cast<TutorialStep>(99); }},
        {"TutorialModule.ExtentedStepData",
         [](auto& core) {
             core.template Get<TutorialModule>().State.ExtentedStepData.emplace(static_cast<TutorialStep>(99), 4);
         }},
        {"DailyRewardsModule.LastRewardDayGetted",
         [](auto& core) {
             auto& rewards = core.template Get<DailyRewardsModule>().State;
             // Above the limit of 31 that UnresolvedIds accepts.
             rewards.LastRewardDayGetted = 200;
             rewards.LastTimeRewardGetted = SharedTime::GetTimestamp();
         }},
        {"BuildModule.BuildPath",
         [](auto& core) { core.template Get<BuildModule>().State.Containers.front()->BuildPath = 200; }},
        {"BuildModule.Level",
         [](auto& core) { core.template Get<BuildModule>().State.Containers.front()->Level = 99; }},
        {"BuildModule.BuildParentID of itself",
         [](auto& core) {
             // The parent id does resolve here, but it leads back to the same piece, so following
             // parents upwards from it never reaches a root.
             BuildContainer& piece = *core.template Get<BuildModule>().State.Containers.front();
             piece.BuildParentID = piece.BuildID;
         }},
        {"BuildModule.BuildParentID",
         [](auto& core) { core.template Get<BuildModule>().State.Containers.back()->BuildParentID = 77777; }},
        {"FurnitureModule.ID",
         [](auto& core) { core.template Get<FurnitureModule>().State.Containers.front()->ID = 200; }},
        {"FurnitureModule.IntID of a chest",
         [](auto& core) { FurnitureOf(core, FurnIDEnum::furniture_box_copper).IntID = UnknownStorage; },
         IslandObjectsModule::HomeScene.data(), true},
        {"FurnitureModule.IntID of a workshop",
         [](auto& core) { FurnitureOf(core, FurnIDEnum::furniture_sawmill).IntID = 77; },
         IslandObjectsModule::HomeScene.data(), true},
        {"FabriquesModule.FactoryId", [](auto& core) { FirstFabrique(core).FactoryId = "furniture_sAwmill"; }},
        {"FabriquesModule.CurrentReciepeInProgress",
         [](auto& core) { FirstFabrique(core).CurrentReciepeInProgress = "res_plAnk"; }},
        {"FabriquesModule.CurrentFuel", [](auto& core) { FirstFabrique(core).CurrentFuel = "res_wOod"; }},
        {"FabriquesModule.InventoryId", [](auto& core) { FirstFabrique(core).InventoryId = UnknownStorage; },
         IslandObjectsModule::HomeScene.data(), true},
        {"BrokenFabriquesModule.Contracts",
         [](auto& core) {
             auto& repairs = core.template Get<BrokenFabriquesModule>().State;
             // Goes by iterator because value() gives write access to the mapped trade. Each
             // contract then names trade 4444, while ReversedContracts keeps the old numbers, so
             // the way back is broken as well.
             for (auto contract = repairs.Contracts.begin(); contract != repairs.Contracts.end(); ++contract)
                 contract.value() = 4444;
         }},
        {"BrokenFabriquesModule.ReversedContracts",
         [](auto& core) {
             auto& repairs = core.template Get<BrokenFabriquesModule>().State;
             // The pair is copied, not bound by reference, because erase removes the entry that it
             // came from and fabrique is still needed after it. The contract itself still names
             // the old trade, which now has no way back.
             const auto [trade, fabrique] = repairs.ReversedContracts.front();
             repairs.ReversedContracts.erase(trade);
             repairs.ReversedContracts.emplace(4444, fabrique);
         }},
        {"IslandObjectsModule.DieInfo.IslandName",
         [](auto& core) {
             PlayerDieInfo& death = Death(core);
             death.IslandName = "HomeLocatiOn";
             // Makes UnresolvedIds skip the InventoryId of this death, which leaves the island's
             // name as the one thing wrong with it.
             death.NotFinished = true;
         }},
        {"IslandObjectsModule.DieInfo.InventoryId", [](auto& core) { Death(core).InventoryId = UnknownStorage; },
         IslandObjectsModule::HomeScene.data(), true},
        {"IslandObjectsModule.CurrentIsland",
         [](auto& core) { core.template Get<IslandObjectsModule>().State.CurrentIsland = "HomeLocatiOn"; }},
        {"IslandObjectsModule: an object's InventoryId",
         [](auto& core) {
             auto& islands = core.template Get<IslandObjectsModule>();
             // Registers an object at the home scene first, so that the loop below has at least
             // one to spoil. The loop then changes the objects of each island.
             islands.RegisterObjectInfo(IslandObjectsModule::HomeScene.data(), 1, IslandObject::CreateById(1, 0), 0);
             for (const auto& [island, state] : islands.State.Info)
                 for (const auto& [id, object] : state->Objects)
                     object->InventoryId = UnknownStorage;
         },
         IslandObjectsModule::HomeScene.data(), true},
        {"TradeIslandModule",
         [](auto& core) {
             // Spoils the three parts of a deal together. The nonzero LastTradeId is also what
             // makes UnresolvedIds look at the hash.
             auto& deal = core.template Get<TradeIslandModule>().State;
             deal.LastTradeIdHashName = UnknownHash;
             deal.LastTradeId = 4444;
             deal.Rewards = InsertionMap<int32_t, int32_t>{{UnknownHash, 3}};
         }},
        {"ItemsTradeModule.Trades",
         [](auto& core) {
             auto lines = std::make_shared<TradeLines>();
             lines->emplace(UnknownHash, std::make_shared<TradeIteInfo>(TradeIteInfo{.Needed = 3, .Added = 1}));
             // Takes the place of whatever trade 1 held. Its single line has 1 of 3 added, so it
             // is still 2 short.
             core.template Get<ItemsTradeModule>().State.Trades.insert_or_assign(1, lines);
         }},
    };
    return cases;
}

/// Grows `core` to a late game, as a player far along would have it, spoils one id and answers its save. Written past
/// the modules' hooks before a save, which would stumble on the spoilt id themselves.
inline Bytes SpoiltSave(SharedLogicCore& core, const std::function<void(SharedLogicCore&)>& spoil) {
    MakeLateGame(core);
    // Set before the edit, so that a case on the tutorial or the islands can still overwrite these
    // values.
    core.Get<TutorialModule>().State.CurrentStep = TutorialStep::Completed;
    core.Get<IslandObjectsModule>().State.FirstIslandExited = true;
    // Runs while the ids are still valid. The edit follows it, and nothing calls it again
    // afterwards.
    core.UpdateSerializedState();
    spoil(core);
    // Starts from the sound save, so entries that belong to no module are carried over unchanged.
    SaveDocument document = DecodeSaveDocument(core.SerializedState());
    // Rewrites the entry of each available module, not just the spoilt one, as an edit is free to
    // touch several.
    for (const SharedLogic::ModuleType* type : core.AvailableTypes())
        document[type->Hash()] = core.GetByHash(type->Hash()).GetSerializedState();
    return Serializer::Serialize(document);
}

}  // namespace Testing
