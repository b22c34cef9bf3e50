#include <gtest/gtest.h>

#include <set>

#include "support/ShippedDataHost.h"
#include "support/StoredIds.h"
#include "support/TestSupport.h"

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
    const ShippedDataHost host(ProjectFolder());
    for (const SpoiltId& spoilt : SpoiltIds()) {
        SCOPED_TRACE(spoilt.field);
        const auto spoiltCore = ConcreteSLCreater::CreateNewSharedLogic();
        const Bytes save = SpoiltSave(*spoiltCore, spoilt.spoil);
        EXPECT_EQ(UnresolvedIds(*spoiltCore).empty(), unchecked.contains(spoilt.field));

        const auto core = ConcreteSLCreater::CreateNewSharedLogic(save);
        core->CheckSavedStates();
        EXPECT_EQ(UnresolvedIds(*core), std::vector<std::string>());
        core->UpdateSerializedState();
    }
}

}  // namespace
