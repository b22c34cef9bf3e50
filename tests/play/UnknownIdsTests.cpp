#include <gtest/gtest.h>

#include "base/Files.h"
#include "core/SharedTime.h"
#include "play/driver/PlayDriver.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/crafting/CraftModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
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
#include "shell/boot/SceneNames.h"
#include "support/LateGame.h"

namespace Testing {
namespace {

constexpr int32_t UnknownHash = 0x5EED;
constexpr int32_t UnknownStorage = 9999;

/// The first of a list, made when the late game has none.
template <typename T>
T& First(RecordList<T>& list) {
    if (list.empty())
        list.push_back(std::make_shared<T>());
    return *list.front();
}

/// The first furniture of a kind, which a new game's house has.
FurnitureContainer& FurnitureOf(SharedLogicCore& core, FurnIDEnum kind) {
    for (const auto& furniture : core.Get<FurnitureModule>().State.Containers)
        if (furniture->ID == static_cast<uint8_t>(kind))
            return *furniture;
    throw std::logic_error("a new game's house has no such furniture");
}

ConcreteFabriqueState& FirstFabrique(SharedLogicCore& core) {
    core.Get<FurnitureModule>();
    return *core.Get<FabriquesModule>().State.Fabriques.begin()->second;
}

// Each case spoils one stored id of a late game's save, as a flipped bit or an older game data would.
const struct {
    const char* field;
    std::function<void(SharedLogicCore&)> spoil;
    const char* lands = SceneNames::HomeScene;  ///< where the raft puts the player ashore
} Spoilt[] = {
    {"RaftTravelModule.To", [](auto& core) { core.template Get<RaftTravelModule>().State.To = "region1_hoMe"; }},
    {"RaftTravelModule.To empty", [](auto& core) { core.template Get<RaftTravelModule>().State.To = ""; }},
    {"RaftTravelModule.From",
     [](auto& core) {
         auto& trip = core.template Get<RaftTravelModule>().State;
         trip.From = "region1_hoMe";
         trip.To = "region1_palm_cove";
         trip.StartTime = SharedTime::GetTimestamp();
     },
     "PalmCove"},
    {"RaftTravelModule.To under way",
     [](auto& core) {
         auto& trip = core.template Get<RaftTravelModule>().State;
         trip.To = "region9";
         trip.StartTime = SharedTime::GetTimestamp();
     }},
    {"PlayerInventoryModule item",
     [](auto& core) { core.template Get<PlayerInventoryModule>().State.Items->Stacks[0]->ItemHash = UnknownHash; }},
    {"MailStorageModule.ItemId",
     [](auto& core) {
         auto mail = std::make_shared<MailObject>();
         mail->ItemId = "res_wOod";
         mail->Count = SafeInt(3);
         mail->StartTime = SharedTime::GetTimestamp();
         core.template Get<MailStorageModule>().State.MailObjects.push_back(mail);
     }},
    {"CraftModule.RecipeHash",
     [](auto& core) { First(core.template Get<CraftModule>().State.RecipeStates).RecipeHash = UnknownHash; }},
    {"CraftModule.ActiveProcess",
     [](auto& core) {
         core.template Get<CraftModule>().State.ActiveProcess =
             ActiveCraft{.ResultId = "tool_aXe", .StartTimestamp = 0, .EndTimestamp = SharedTime::GetTimestamp()};
     }},
    {"QuestModule.QuestId",
     [](auto& core) {
         QuestContainerObj& quest = First(core.template Get<QuestModule>().State.AllQuests);
         quest.QuestId = UnknownHash;
         quest.IsTaken = quest.IsTracked = quest.IsSeen = true;
     }},
    {"SpecialOfferModule.OfferId",
     [](auto& core) {
         SpecialOffer& offer = First(core.template Get<SpecialOfferModule>().State.SpecialOfferObjets);
         offer.OfferId = "offer_nOne";
         offer.IsActiveOffer = true;
         offer.StartTime = offer.StartDelayTime = SharedTime::GetTimestamp();
     }},
    {"ShopModule.Id", [](auto& core) { First(core.template Get<ShopModule>().State.AllElements).Id = UnknownHash; }},
    {"RandomIslandsGeneratorModule.Name",
     [](auto& core) {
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
     [](auto& core) { core.template Get<DailyRewardsModule>().State.LastRewardDayGetted = 200; }},
    {"BuildModule.BuildPath",
     [](auto& core) { core.template Get<BuildModule>().State.Containers.front()->BuildPath = 200; }},
    {"BuildModule.BuildParentID",
     [](auto& core) { core.template Get<BuildModule>().State.Containers.back()->BuildParentID = 77777; }},
    {"FurnitureModule.ID", [](auto& core) { core.template Get<FurnitureModule>().State.Containers.front()->ID = 200; }},
    {"FurnitureModule.IntID of a chest",
     [](auto& core) { FurnitureOf(core, FurnIDEnum::furniture_box_copper).IntID = UnknownStorage; }},
    {"FurnitureModule.IntID of a workshop",
     [](auto& core) { FurnitureOf(core, FurnIDEnum::furniture_sawmill).IntID = 77; }},
    {"FabriquesModule.FactoryId", [](auto& core) { FirstFabrique(core).FactoryId = "furniture_sAwmill"; }},
    {"FabriquesModule.CurrentReciepeInProgress",
     [](auto& core) { FirstFabrique(core).CurrentReciepeInProgress = "res_plAnk"; }},
    {"FabriquesModule.CurrentFuel", [](auto& core) { FirstFabrique(core).CurrentFuel = "res_wOod"; }},
    {"FabriquesModule.InventoryId", [](auto& core) { FirstFabrique(core).InventoryId = UnknownStorage; }},
    {"BrokenFabriquesModule contract",
     [](auto& core) {
         auto& contracts = core.template Get<BrokenFabriquesModule>().State;
         contracts.Contracts.insert_or_assign(55, 66);
         contracts.ReversedContracts.insert_or_assign(66, 55);
     }},
    {"IslandObjectsModule.DieInfo",
     [](auto& core) {
         auto& islands = core.template Get<IslandObjectsModule>().State;
         islands.DieInfo = std::make_shared<PlayerDieInfo>();
         islands.DieInfo->IslandName = "HomeLocatiOn";
         islands.DieInfo->InventoryId = UnknownStorage;
         islands.DieInfo->TimeStamp = SharedTime::GetTimestamp();
         islands.DieInfo->NotFinished = true;
     }},
    {"IslandObjectsModule.DieInfo.InventoryId",
     [](auto& core) {
         auto& islands = core.template Get<IslandObjectsModule>().State;
         islands.DieInfo = std::make_shared<PlayerDieInfo>();
         islands.DieInfo->IslandName = SceneNames::HomeScene;
         islands.DieInfo->InventoryId = UnknownStorage;
         islands.DieInfo->TimeStamp = SharedTime::GetTimestamp();
     }},
    {"IslandObjectsModule.CurrentIsland",
     [](auto& core) { core.template Get<IslandObjectsModule>().State.CurrentIsland = "HomeLocatiOn"; }},
    {"IslandObjectsModule object's InventoryId",
     [](auto& core) {
         for (const auto& [island, state] : core.template Get<IslandObjectsModule>().State.Info)
             for (const auto& [id, object] : state->Objects)
                 object->InventoryId = UnknownStorage;
     }},
    {"TradeIslandModule",
     [](auto& core) {
         auto& trade = core.template Get<TradeIslandModule>().State;
         trade.LastTradeIdHashName = UnknownHash;
         trade.LastTradeId = 4444;
         trade.Rewards = InsertionMap<int32_t, int32_t>{{UnknownHash, 3}};
     }},
    {"ItemsTradeModule line",
     [](auto& core) {
         auto lines = std::make_shared<TradeLines>();
         lines->emplace(UnknownHash, std::make_shared<TradeIteInfo>(TradeIteInfo{.Needed = 3, .Added = 1}));
         core.template Get<ItemsTradeModule>().State.Trades.insert_or_assign(1, lines);
     }},
};

void PlayWith(const std::function<void(SharedLogicCore&)>& spoil, const std::string& lands) {
    PlayDriver game;
    game.Start();
    // The rules need the running game's host to make the save.
    const std::filesystem::path save = game.DataFolder() / "save.bin";
    const auto core = ConcreteSLCreater::CreateNewSharedLogic(Files::Read(save));
    MakeLateGame(*core);
    core->Get<IslandObjectsModule>().State.FirstIslandExited = true;
    core->UpdateSerializedState();
    // Written past the modules' hooks before a save, which would stumble on the spoilt id themselves.
    spoil(*core);
    SaveDocument document = DecodeSaveDocument(core->SerializedState());
    for (const ModuleType* type : core->AvailableTypes())
        document[type->Hash()] = core->GetByHash(type->Hash()).GetSerializedState();
    game.Quit();
    Files::WriteDurably(save, Serializer::Serialize(document));

    game.Start();
    ASSERT_EQ(SceneNames::CurrentScene(), SceneNames::WorldMap);
    EXPECT_FALSE(GetModule<RaftTravelModule>().GetIsTravel());
    game.Tap(game.Find("IslandButton"));
    game.AwaitScene(lands);
    // Playable: the HUD takes touches, and play goes on.
    game.Tap(game.Find("InventoryButton"));
    game.Wait(1);
    game.Quit();
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "save.bin.damaged-1"));
}

TEST(DamagedSave, AnUnknownIdIsLeftOutAndTheIslandIsPlayed) {
    for (const auto& spoilt : Spoilt) {
        SCOPED_TRACE(spoilt.field);
        try {
            PlayWith(spoilt.spoil, spoilt.lands);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace Testing
