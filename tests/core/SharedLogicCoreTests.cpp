#include <gtest/gtest.h>

#include "core/ModuleBase.h"
#include "support/Hex.h"

namespace {

using namespace SharedLogic;
using namespace Testing;

struct Counter {
    int32_t value = 0;

    static auto Members(auto& r) { return std::tie(r.value); }
};

struct Started {};

struct Plain : ModuleBase<Counter> {
    static constexpr std::string_view FullName = "Tests.Plain";
    using ModuleBase::ModuleBase;

    void MakeDefaultStateProtected() override {
        hooks += "default ";
        State.value = 1;
        SharedLogic.EventManager.PushEvent(Started{});
    }
    void AfterSetState() override { hooks += "after "; }
    void BeforeSerialize() override { hooks += "before "; }

    std::string hooks;
};

struct Meddler : ModuleBase<EmptyState> {
    static constexpr std::string_view FullName = "Tests.Meddler";
    using ModuleBase::ModuleBase;

    void BeforeSerialize() override { SharedLogic.Get<Plain>().State.value = 9; }
};

struct Circular : ModuleBase<EmptyState> {
    static constexpr std::string_view FullName = "Tests.Circular";
    explicit Circular(SharedLogicCore& core) : ModuleBase(core) { core.Get<Circular>(); }
};

SharedLogicCore MakeCore(SaveDocument states = {}) {
    static const ModuleType types[] = {ModuleType::Of<Plain>(), ModuleType::Of<Meddler>(), ModuleType::Of<Circular>()};
    return {{&types[0], &types[1], &types[2]}, nullptr, std::move(states), nullptr};
}

std::string SavedEntry(SharedLogicCore& core, int32_t key) {
    core.UpdateSerializedState();
    return ToHex(DecodeSaveDocument(core.SerializedState()).at(key));
}

TEST(SharedLogicCore, AModuleIsCreatedOnceFromItsSavedStateOrTheDefault) {
    SharedLogicCore fresh = MakeCore();
    EXPECT_EQ(ToHex(fresh.SerializedState()), "80");
    EXPECT_EQ(&fresh.Get<Plain>(), &fresh.GetByHash(ModuleKey<Plain>));
    EXPECT_EQ(fresh.Get<Plain>().hooks, "default after ");

    SharedLogicCore loaded = MakeCore({{ModuleKey<Plain>, FromHex("91 07")}});
    EXPECT_EQ(loaded.Get<Plain>().State.value, 7);
    EXPECT_EQ(loaded.Get<Plain>().hooks, "after ");
    EXPECT_THROW(loaded.GetByHash(5), ModuleNotFoundException);
}

TEST(SharedLogicCore, EntriesThatNobodyAskedForPassThroughByteForByte) {
    SharedLogicCore core = MakeCore({{ModuleKey<Plain>, FromHex("92 CC 07 C3 FF")}, {5, FromHex("C1")}});
    core.CheckSavedStates();
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "92 CC 07 C3 FF");
    core.Get<Plain>();
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "91 07");
    EXPECT_EQ(SavedEntry(core, 5), "C1");
}

TEST(SharedLogicCore, AModuleThatASavingHookCreatesIsPartOfThatSave) {
    SharedLogicCore core = MakeCore();
    core.Get<Meddler>();
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "91 09");
    EXPECT_EQ(core.Get<Plain>().hooks, "default after before ");
}

TEST(SharedLogicCore, AnUndecodableEntryFailsEveryRequestAndIsNotOverwritten) {
    SharedLogicCore core = MakeCore({{ModuleKey<Plain>, FromHex("91 A0")}});
    EXPECT_THROW(core.CheckSavedStates(), FormatError);
    EXPECT_THROW(core.Get<Plain>(), FormatError);
    EXPECT_THROW(core.Get<Plain>(), FormatError);
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "91 A0");
}

TEST(SharedLogicCore, AskingForAModuleWhileItIsMadeNeverMakesItTwice) {
    SharedLogicCore core = MakeCore();
    const Owner badge;
    int seen = 0;
    core.EventManager.SubscribeTo<Started>(badge, [&](const Started&) { seen += core.Get<Plain>().State.value; });
    EXPECT_EQ(core.Get<Plain>().hooks, "default after ");
    EXPECT_EQ(seen, 1);
    EXPECT_THROW(core.Get<Circular>(), ModuleCreatIngException);
}

}  // namespace
