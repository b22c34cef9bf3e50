#include <gtest/gtest.h>

#include <set>

#include "support/ShippedDataHost.h"
#include "support/StoredIds.h"
#include "support/TestSupport.h"

namespace {

using namespace Testing;

// The same table plays the real game; here each field is held to what the screens and scenes look up.
TEST(UnknownIds, EachIsLeftOutOrResetWhenTheSaveLoads) {
    // Kept as they are: every look-up of these passes over what it does not know.
    const std::set<std::string_view> kept = {
        "CraftModule.RecipeHash",
        "QuestModule.QuestId",
        "SpecialOfferModule.OfferId",
        "ShopModule.Id",
        "GlobalMapRegionModule.RegionName",
        "TutorialModule.CurrentStep",
        "TutorialModule.ExtentedStepData",
        "BuildModule.BuildParentID",
        "FabriquesModule.CurrentReciepeInProgress",
        "FabriquesModule.CurrentFuel",
        "IslandObjectsModule.CurrentIsland",
    };
    const ShippedDataHost host(ProjectFolder());
    for (const SpoiltId& spoilt : SpoiltIds()) {
        SCOPED_TRACE(spoilt.field);
        const auto spoiltCore = ConcreteSLCreater::CreateNewSharedLogic();
        const Bytes save = SpoiltSave(*spoiltCore, spoilt.spoil);
        EXPECT_EQ(UnresolvedIds(*spoiltCore).empty(), kept.contains(spoilt.field));

        const auto core = ConcreteSLCreater::CreateNewSharedLogic(save);
        core->CheckSavedStates();
        EXPECT_EQ(UnresolvedIds(*core), std::vector<std::string>());
        core->UpdateSerializedState();
    }
}

}  // namespace
