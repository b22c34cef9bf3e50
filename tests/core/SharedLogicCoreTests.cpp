/*
 * Checks how the core creates modules, keeps their saved entries and writes them back. A module is
 * made when first asked for, from its stored bytes or from a default, and the hooks string of
 * Plain records which steps ran. MakeCore supplies stored entries by key, and SavedEntry runs a
 * save and shows one entry as hex. Together they tell an entry that was passed through untouched
 * from one that was encoded anew.
 */
#include <gtest/gtest.h>

#include "core/ModuleBase.h"
#include "support/Hex.h"

namespace {

using namespace SharedLogic;
using namespace Testing;

struct Counter {
    int32_t value = 0;

    // Lists the fields that are stored, in order. A value of 7 is thus saved as 91 07, an array of
    // one member.
    static auto Members(auto& r) { return std::tie(r.value); }
};

struct Started {};

struct Plain : ModuleBase<Counter> {
    static constexpr std::string_view FullName = "Tests.Plain";
    using ModuleBase::ModuleBase;

    void MakeDefaultStateProtected() override {
        hooks += "default ";
        State.value = 1;
        // Sent while the module is still being made, so a subscriber can ask the core for it
        // before creation has ended.
        SharedLogic.EventManager.PushEvent(Started{});
    }
    void AfterSetState() override { hooks += "after "; }
    void BeforeSerialize() override { hooks += "before "; }

    std::string hooks;
};

struct Meddler : ModuleBase<EmptyState> {
    static constexpr std::string_view FullName = "Tests.Meddler";
    using ModuleBase::ModuleBase;

    // Reaches for another module during a save, which creates that module if nobody had asked for
    // it yet.
    void BeforeSerialize() override { SharedLogic.Get<Plain>().State.value = 9; }
};

struct Circular : ModuleBase<EmptyState> {
    static constexpr std::string_view FullName = "Tests.Circular";
    // Asks for itself from its own constructor, when there is no finished object that the core
    // could hand out.
    explicit Circular(SharedLogicCore& core) : ModuleBase(core) { core.Get<Circular>(); }
};

SharedLogicCore MakeCore(SaveDocument states = {}, StoredStates::Check checkIds = nullptr) {
    // Static because the core is given pointers to these entries, which must outlive it.
    static const ModuleType types[] = {ModuleType::Of<Plain>(), ModuleType::Of<Meddler>(), ModuleType::Of<Circular>()};
    return {{&types[0], &types[1], &types[2]}, nullptr, std::move(states), nullptr, checkIds};
}

/// Takes a stored 7 for damage and makes it 8 once every check has looked; reads the meddler's state, which it keeps.
void MendSevens(StoredStates& states) {
    states.Get<Meddler>();
    if (Counter* counter = states.Find<Plain>(); counter && counter->value == 7)
        states.Later([counter] { counter->value = 8; });
}

// Saves first, so the BeforeSerialize hooks run as a side effect. It throws if the save has no
// entry under the key.
std::string SavedEntry(SharedLogicCore& core, int32_t key) {
    core.UpdateSerializedState();
    return ToHex(DecodeSaveDocument(core.SerializedState()).at(key));
}

TEST(SharedLogicCore, AModuleIsCreatedOnceFromItsSavedStateOrTheDefault) {
    SharedLogicCore fresh = MakeCore();
    // 80 is an empty MessagePack map: a core whose modules nobody asked for saves nothing.
    EXPECT_EQ(ToHex(fresh.SerializedState()), "80");
    EXPECT_EQ(&fresh.Get<Plain>(), &fresh.GetByHash(ModuleKey<Plain>));
    EXPECT_EQ(fresh.Get<Plain>().hooks, "default after ");

    SharedLogicCore loaded = MakeCore({{ModuleKey<Plain>, FromHex("91 07")}});
    EXPECT_EQ(loaded.Get<Plain>().State.value, 7);
    EXPECT_EQ(loaded.Get<Plain>().hooks, "after ");
    EXPECT_THROW(loaded.GetByHash(5), ModuleNotFoundException);
}

TEST(SharedLogicCore, EntriesThatNobodyAskedForPassThroughByteForByte) {
    // The entry holds 7 in a longer form than needed, a surplus member and a stray byte, none of
    // which would outlive decoding and encoding. Key 5 belongs to no module here, and C1 is not
    // valid MessagePack, yet it has to be kept too.
    SharedLogicCore core = MakeCore({{ModuleKey<Plain>, FromHex("92 CC 07 C3 FF")}, {5, FromHex("C1")}});
    core.CheckSavedStates();
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "92 CC 07 C3 FF");
    core.Get<Plain>();
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "91 07");
    EXPECT_EQ(SavedEntry(core, 5), "C1");
}

TEST(SharedLogicCore, ItsIdCheckRunsBeforeAnyModuleAndReencodesOnlyWhatItChanged) {
    const struct {
        std::string saved;  ///< with a surplus member, which encoding anew leaves out
        std::string checked;
    } cases[] = {{"92 07 C3", "91 08"}, {"92 05 C3", "92 05 C3"}};
    // The 7 is mended to 8 and encoded anew, which drops the surplus C3. The 5 is left alone, so
    // its bytes stay as they were although the check decoded them.
    for (const auto& [saved, checked] : cases) {
        SharedLogicCore core =
            MakeCore({{ModuleKey<Plain>, FromHex(saved)}, {ModuleKey<Meddler>, FromHex("91 C3")}}, MendSevens);
        EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), checked);
        EXPECT_EQ(SavedEntry(core, ModuleKey<Meddler>), "91 C3");
        EXPECT_EQ(core.Get<Plain>().hooks, "after ") << "made from the checked state, and only when asked for";
    }
    EXPECT_EQ(ToHex(MakeCore({}, MendSevens).SerializedState()), "80") << "a check adds no state that it leaves alone";
    EXPECT_THROW(MakeCore({{ModuleKey<Plain>, FromHex("91 A0")}}, MendSevens), FormatError);
}

TEST(SharedLogicCore, AModuleThatASavingHookCreatesIsPartOfThatSave) {
    SharedLogicCore core = MakeCore();
    core.Get<Meddler>();
    // Plain does not exist until the meddler's hook asks for it, so it starts from the default 1,
    // is set to 9, and still gets its own BeforeSerialize within the same save.
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "91 09");
    EXPECT_EQ(core.Get<Plain>().hooks, "default after before ");
}

TEST(SharedLogicCore, AnUndecodableEntryFailsEveryRequestAndIsNotOverwritten) {
    SharedLogicCore core = MakeCore({{ModuleKey<Plain>, FromHex("91 A0")}});
    EXPECT_THROW(core.CheckSavedStates(), FormatError);
    EXPECT_THROW(core.Get<Plain>(), FormatError);
    // The second request must fail like the first: a failed attempt leaves neither a half-made
    // module nor a default one, which the next save would write over the player's entry.
    EXPECT_THROW(core.Get<Plain>(), FormatError);
    EXPECT_EQ(SavedEntry(core, ModuleKey<Plain>), "91 A0");
}

TEST(SharedLogicCore, AskingForAModuleWhileItIsMadeNeverMakesItTwice) {
    SharedLogicCore core = MakeCore();
    const Owner badge;
    int seen = 0;
    // Runs inside Plain's default hook. The nested Get returns the module under construction,
    // whose value is already 1, and does not start the hooks again.
    core.EventManager.SubscribeTo<Started>(badge, [&](const Started&) { seen += core.Get<Plain>().State.value; });
    EXPECT_EQ(core.Get<Plain>().hooks, "default after ");
    EXPECT_EQ(seen, 1);
    EXPECT_THROW(core.Get<Circular>(), ModuleCreatIngException);
}

}  // namespace
