#include <gtest/gtest.h>

#include <set>

#include "base/Log.h"
#include "base/Text.h"
#include "support/ShippedDataHost.h"
#include "support/StoredIds.h"
#include "support/TestSupport.h"
#include "support/Unmasked.h"

namespace {

using namespace Testing;

// The same table plays the real game; here each field is held to what the screens and scenes look up, once spoilt
// and once loaded.
TEST(UnknownIds, EachIsLeftOutOrResetWhenTheSaveLoads) {
    // Not held to a look-up: the recipes are rebuilt from the game data as they load; the building side alone knows a
    // piece's levels and passes over what it cannot restore; the tutorial's steps are read back as they were stored;
    // every look-up of the others passes over what it does not know.
    const std::set<std::string_view> unchecked = {
        "CraftModule.RecipeHash",
        "BuildModule.Level",
        "BuildModule.BuildParentID of itself",
        "BuildModule.BuildParentID",
        "TutorialModule.CurrentStep",
        "TutorialModule.ExtentedStepData",
        "QuestModule.QuestId",
        "SpecialOfferModule.OfferId",
        "ShopModule.Id",
        "GlobalMapRegionModule.RegionName",
        "FabriquesModule.CurrentReciepeInProgress",
        "FabriquesModule.CurrentFuel",
        "IslandObjectsModule.CurrentIsland",
    };
    // What is rebuilt, read back as it was or restored by the building side is not for the load to tell of; every other
    // id that the game does not have, quests, shop entries and offers included, is named in a warning as the save
    // loads.
    std::set<std::string_view> unwarned = unchecked;
    for (const std::string_view passedOver : {"QuestModule.QuestId", "SpecialOfferModule.OfferId", "ShopModule.Id"})
        unwarned.erase(passedOver);
    const OneSeedHost host(ProjectFolder());
    for (const SpoiltId& spoilt : SpoiltIds()) {
        SCOPED_TRACE(spoilt.field);
        const auto spoiltCore = ConcreteSLCreater::CreateNewSharedLogic();
        const Bytes save = SpoiltSave(*spoiltCore, spoilt.spoil);
        EXPECT_EQ(UnresolvedIds(*spoiltCore).empty(), unchecked.contains(spoilt.field));

        // Whichever module is made first, the save loads as the same game.
        std::vector<std::map<std::string, std::string>> loaded;
        for (const bool backwards : {false, true}) {
            std::vector<std::string> warnings;
            const Log::Sink previous = Log::Redirect([&](LogLevel level, std::string_view message) {
                if (level == LogLevel::Warning)
                    warnings.emplace_back(message);
            });
            const auto core = ConcreteSLCreater::CreateNewSharedLogic(save);
            Log::Redirect(previous);
            EXPECT_EQ(warnings.empty(), unwarned.contains(spoilt.field)) << Join(warnings, "\n");
            core->CheckSavedStates();
            ModuleTypes types = core->AvailableTypes();
            if (backwards)
                std::ranges::reverse(types);
            for (const ModuleType* type : types)
                core->GetByHash(type->Hash());
            EXPECT_EQ(UnresolvedIds(*core), std::vector<std::string>());
            core->UpdateSerializedState();
            loaded.push_back(UnmaskedStates(*core));
        }
        ExpectSameStates(loaded[0], loaded[1]);
    }
}

}  // namespace
