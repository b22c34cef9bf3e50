/*
 * Runs a complete SharedLogicOwner against a LoopbackGameServer in one thread. ServerMode holds
 * both and moves them on in turn through RunUntil, so a test sets up the server, starts the owner,
 * runs frames until a condition holds and then inspects requests, log lines, preferences and
 * coins. Launching again acts as a restart, because app and server outlive the owner. A new game
 * has 30 coins, and most tests follow the coins they add to see which save won.
 */
#include <gtest/gtest.h>

#include "core/delta/SaveDeltaFile.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/economy/MoneyModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/saves/LoopbackGameServer.h"
#include "support/Hex.h"
#include "support/ShippedDataHost.h"
#include "support/TestOwnerHost.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Networking;
using namespace Testing;

TEST(ServerMessages, HaveTheirWireForms) {
    TestHost host;
    host.ticks = 123'456'789;
    // 0x075BCD15 is 123'456'789. The next request carries one more although the test sets no new
    // tick, so two requests made in the same tick still differ in their time.
    EXPECT_EQ(Encode(CmdRequest::Init(CommandsCodes::DateTimeSync, "", 5)), "95 CE 07 5B CD 15 A0 05 01 C4 00");
    EXPECT_EQ(Encode(CmdRequest::Init(CommandsCodes::LoadData, "", 5)), "95 CE 07 5B CD 16 A0 05 04 C4 00");
    EXPECT_EQ(ToHex(CmdRegistrationData::CreateData("abc", "")), "93 01 A3 61 62 63 A0");
    EXPECT_EQ(Encode(CmdResponse{.Time = 1,
                                 .Token = "a",
                                 .Version = 5,
                                 .Command = CommandsCodes::SaveData,
                                 .Status = ResponseStatus::NetworkError}),
              "96 01 A1 61 05 03 CC FF C4 00");
    // A response may end early: with status and data left out, it reads as Success with no data.
    EXPECT_EQ(Decode<CmdResponse>("94 01 C0 05 01").Status, ResponseStatus::Success);
}

// The owner is declared last and so destroyed first, while the app and the server it works with
// still exist. After each test the destructor checks that the token was never logged.
struct ServerMode : testing::Test {
    ~ServerMode() override { EXPECT_EQ(CountLogged(LoopbackGameServer::Token), 0); }

    // Destroys the running owner before it builds the next one. Preferences, data folder and the
    // server's stored save stay, as on a real restart.
    void Launch(std::optional<NetworkConfig> config = std::nullopt) {
        owner.reset();
        owner.emplace(app, config.value_or(NetworkConfig{"127.0.0.1", server.Port(), "WRAK"}));
        owner->Start();
    }

    // Server and owner take turns, half a second of game time per frame, for at most 10'000
    // frames. The condition is checked before each frame, so one that already holds runs none, and
    // once more at the end because the last frame may have met it.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 10'000 && !done(); ++frame) {
            server.Poll();
            owner->Update(0.5f);
        }
        return done();
    }

    [[nodiscard]] bool StartGame() {
        Launch();
        return RunUntil([this] { return owner->IsInitialized; });
    }

    // Stops at the first dialog of any kind and then compares its title. A dialog left open from
    // before ends the wait at once.
    [[nodiscard]] bool RunUntilDialog(const std::string& title) {
        return RunUntil([this] { return app.dialog.has_value(); }) && app.DialogTitle() == title;
    }

    // Lines logged before the call count too, so waiting for a second occurrence needs times = 2.
    [[nodiscard]] bool RunUntilLogged(const std::string& line, int times = 1) {
        return RunUntil([&] { return CountLogged(line) >= times; });
    }

    int64_t Coins() { return owner->SharedLogic->Get<MoneyModule>().GetMoneyAmount(); }

    // Save only begins the upload. It completes in later frames, which is why callers wait for
    // "Save done".
    void EarnAndSave(uint32_t coins) {
        owner->SharedLogic->Get<MoneyModule>().AddMoney(coins);
        owner->Save();
    }

    // Loads the stored document into a separate core, so the owner's state is not touched. The
    // server must already hold a save.
    int64_t CoinsOnServer() const {
        const auto save = Serializer::Deserialize<StructSaveData>(server.stored);
        return ConcreteSLCreater::CreateNewSharedLogic(save.DataByteArray)->Get<MoneyModule>().GetMoneyAmount();
    }

    // Adds the matching hash, so a bad document gets past the hash check and fails for its
    // content.
    void StoreOnServer(const std::string& hex) {
        server.stored =
            SharedLogicCore::ComputeSerialisedStateData(FromHex(hex), HashHelper::ComputeHash(FromHex(hex)));
    }

    // A star marks a request that carried a token.
    std::string Requests() const {
        std::vector<std::string> names;
        for (const CmdRequest& request : server.requests)
            names.push_back(NameOf(request.Command) + (request.Token.empty() ? "" : "*"));
        return Join(names, " ");
    }

    ShippedDataHost host{ProjectFolder()};
    TestOwnerHost app;
    LoopbackGameServer server;
    std::optional<SharedLogicOwner> owner;
};

TEST_F(ServerMode, AFirstStartSetsTheClockAndRegistersTwice) {
    // The first clock answer is empty, so the owner has to ask again, which explains the two
    // DateTimeSync requests below.
    server.emptyClockAnswers = 1;
    Launch();
    EXPECT_EQ(owner->InfoStatus, "Connecting To Server");
    bool announced = false;
    owner->OnSlInitialized.Add([&] { announced = true; });
    ASSERT_TRUE(RunUntil([&] { return announced; }));

    // The first Registration has no token and obtains one; LoadData then carries it, and both
    // requests are repeated with it.
    EXPECT_EQ(Requests(), "DateTimeSync DateTimeSync Registration LoadData* Registration* LoadData*");
    // The letters of "WRAK" as one number, first letter highest: 57 52 41 4B.
    EXPECT_EQ(server.connectionKey, 0x5752414Bu);
    EXPECT_EQ(app.preferences.at("NetworkToken"), LoopbackGameServer::Token);
    EXPECT_TRUE(owner->CanSave);
    EXPECT_EQ(Coins(), 30);
    // After the sync, time runs on from the server's clock: 1000 later the timestamp is Clock +
    // 1000, give or take 1.
    host.Advance(1000);
    EXPECT_NEAR(SharedTime::GetTimestamp() - LoopbackGameServer::Clock, 1000, 1);
}

TEST_F(ServerMode, UploadsWhatChangedAndLoadsItAtTheNextStart) {
    ASSERT_TRUE(StartGame());
    EarnAndSave(5);
    ASSERT_TRUE(RunUntilLogged("Save done"));
    // Nothing changed since the upload, so this save sends nothing.
    owner->Save();
    EXPECT_EQ(CountLogged("not need to send save"), 1);
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "save.bin"));

    // Leaves just the requests of the second start. It already has a token, so a single
    // registration is enough.
    server.requests.clear();
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Requests(), "DateTimeSync* Registration* LoadData*");
    EXPECT_EQ(Coins(), 35);
}

TEST_F(ServerMode, AnOfflineSaveComesBackThroughTheDelta) {
    ASSERT_TRUE(StartGame());
    EarnAndSave(5);
    ASSERT_TRUE(RunUntilLogged("Save done"));
    server.DropClient();
    // The owner notices the loss only while frames run, and the next save has to happen after
    // that.
    ASSERT_TRUE(RunUntil([this] { return owner->GetConnectionState() != ConnectionState::Connected; }));
    EXPECT_GT(owner->WithoutInternetTime(), 0);
    EarnAndSave(7);
    EXPECT_EQ(CountLogged("Try to save without internet"), 1);

    ASSERT_TRUE(StartGame());
    // The server still has 30 + 5, and the 7 earned offline come from the local delta on top of
    // it.
    EXPECT_EQ(CoinsOnServer(), 35);
    EXPECT_EQ(Coins(), 42);
}

TEST_F(ServerMode, ASaveMadeDuringAnUploadSurvivesThatUploadsAnswer) {
    ASSERT_TRUE(StartGame());
    EarnAndSave(5);
    // No frame runs between the two saves, so the second one is made while the first still waits
    // for its answer. That answer confirms 35 coins and must not discard the other 7, which the
    // restart brings back from the delta.
    EarnAndSave(7);
    ASSERT_TRUE(RunUntilLogged("Save done"));
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(CoinsOnServer(), 35);
    EXPECT_EQ(Coins(), 42);
}

TEST_F(ServerMode, UploadsResumeAfterTheConnectionWasLostWithOnePending) {
    ASSERT_TRUE(StartGame());
    // The server stays silent and then drops the client, so the upload never gets its answer. If
    // the owner went on waiting for it, the later save would never be sent.
    server.answering = false;
    EarnAndSave(5);
    server.Poll();
    server.DropClient();
    server.answering = true;
    // The first of the two lines comes from StartGame, the second from the reconnection.
    ASSERT_TRUE(RunUntilLogged("SuccesfullConnected", 2));
    EXPECT_EQ(owner->WithoutInternetTime(), 0);
    EarnAndSave(7);
    ASSERT_TRUE(RunUntilLogged("Save done"));
    EXPECT_EQ(CoinsOnServer(), 42);
}

TEST_F(ServerMode, ARefusedUploadIsNotTakenForDone) {
    ASSERT_TRUE(StartGame());
    ExpectError("error in SaveData  ServerIsBusy");
    server.refusals[CommandsCodes::SaveData] = ResponseStatus::ServerIsBusy;
    EarnAndSave(5);
    ASSERT_TRUE(RunUntilLogged("ServerIsBusy"));
    EXPECT_EQ(CountLogged("Save done"), 0);
    // No coins were added since, but the refused state still counts as unsent, so it goes out
    // again. The refusal was used up by the first attempt.
    owner->Save();
    ASSERT_TRUE(RunUntilLogged("Save done"));
    EXPECT_EQ(CoinsOnServer(), 35);
}

TEST_F(ServerMode, ARefusalDuringTheStartEndsItWithADialog) {
    // The order matters: the first case registers and stores the token that the following ones
    // expect to find. BadToken comes last because it alone clears the token, leaving an empty
    // string in the preferences.
    const struct {
        CommandsCodes command;
        ResponseStatus status;
        std::string title, action, token;
    } cases[] = {
        {CommandsCodes::LoadData, ResponseStatus::ServerError, "server_interaction_error_title", "quit",
         LoopbackGameServer::Token},
        {CommandsCodes::Registration, ResponseStatus::BadUserData, "server_interaction_error_title", "quit",
         LoopbackGameServer::Token},
        {CommandsCodes::DateTimeSync, ResponseStatus::BadVersion, "wrong_version_title", "store",
         LoopbackGameServer::Token},
        {CommandsCodes::LoadData, ResponseStatus::OtherGameStarted, "game_in_progress_title", "quit",
         LoopbackGameServer::Token},
        {CommandsCodes::Registration, ResponseStatus::BadToken, "bad_token_title", "reload", ""},
    };
    ExpectError("error in ");
    for (const auto& refusal : cases) {
        server.refusals[refusal.command] = refusal.status;
        Launch();
        ASSERT_TRUE(RunUntilDialog(refusal.title)) << NameOf(refusal.status);
        EXPECT_FALSE(owner->SharedLogic || owner->CanSave);
        EXPECT_EQ(app.preferences.at("NetworkToken"), refusal.token);
        app.PressYes();
        EXPECT_EQ(app.requested, refusal.action);
    }

    // NoSaveData is no failure but the answer for a new player, so the game starts.
    server.refusals[CommandsCodes::LoadData] = ResponseStatus::NoSaveData;
    EXPECT_TRUE(StartGame());
}

TEST_F(ServerMode, ADocumentThatCannotBeUsedBuildsNoCore) {
    const auto expectFailedStart = [this](const std::string& title, const std::string& error) {
        ExpectError(error);
        Launch();
        EXPECT_TRUE(RunUntilDialog(title)) << error;
        EXPECT_FALSE(owner->IsInitialized || owner->CanSave);
        app.PressYes();
    };
    // A document of one byte, 80, with 7 as its hash, which does not match.
    server.stored = FromHex("92 C4 01 80 07");
    expectFailedStart("server_interaction_error_title", "bad hash");
    server.stored = FromHex("C0");
    expectFailedStart("server_interaction_error_title", "typecode is null");
    // A well-formed save of version 6, newer than the 5 this code knows, which gets its own
    // dialog.
    StoreOnServer("81 D2 98 A8 64 DE C4 02 91 06");
    expectFailedStart("deprecated_cient_title", "newer version");
    StoreOnServer("01");
    expectFailedStart("ERROR", "code is invalid");
    // The status ends in the first ten characters of "code is invalid".
    EXPECT_EQ(owner->InfoStatus, "Initializing failed code is in");
    EXPECT_EQ(owner->GetConnectionState(), ConnectionState::Disconnected);
}

TEST_F(ServerMode, ADeltaThatYieldsNoDocumentIsIgnored) {
    // This delta turns an empty document into the single byte 01, which is no map. The start must
    // go on with the server's data.
    SaveDeltaFile(app.DataFolder() / "localData.d").CreateNewDelta({}, FromHex("01"));
    ExpectError("Patch is invalid");
    EXPECT_TRUE(StartGame());
}

TEST_F(ServerMode, StrayMessagesChangeNothing) {
    ASSERT_TRUE(StartGame());
    ExpectError("Recieve unhandled message");
    ExpectError("the input ends inside a value");
    // C1 is a byte that MessagePack never uses. The next message announces an array of
    // 2'147'483'647 elements and then ends, so the announced length must not be believed. The
    // third is a well-formed SaveData response to a request that was never made.
    server.Send(FromHex("C1 C1 C1 C1"));
    server.Send(FromHex("DD 7F FF FF FF"));
    server.Send(FromHex("96 01 C0 05 03 00 C0"));
    EarnAndSave(5);
    EXPECT_TRUE(RunUntilLogged("Save done"));
}

TEST_F(ServerMode, AFileInTheDataFolderOverridesTheAddressUnlessItIsBroken) {
    const auto writePort = [this](const std::string& port) {
        Files::WriteDurably(app.DataFolder() / "serverconfig.json", R"({"ip": "127.0.0.1", "port": ")" + port + "\"}");
    };
    // The default configuration names no server, so without a file the owner stays disconnected.
    // With the file in place the same configuration connects.
    Launch(NetworkConfig());
    EXPECT_EQ(owner->GetConnectionState(), ConnectionState::Disconnected);

    writePort(std::to_string(server.Port()));
    Launch(NetworkConfig());
    EXPECT_TRUE(RunUntil([this] { return owner->IsInitialized; }));

    ExpectError("Failed to deserialize serverconfig.json");
    // One port is not a number, and two lie just outside 1 to 65535. The file is then ignored and
    // the address passed by StartGame is used, with one logged error per start.
    for (const char* port : {"80x", "0", "65536"}) {
        writePort(port);
        EXPECT_TRUE(StartGame());
    }
    EXPECT_EQ(CountLogged("Failed to deserialize serverconfig.json"), 3);
}

TEST_F(ServerMode, AFailedSignInCanBeRepeatedOrSkipped) {
    app.preferences["UsingSocialFlag"] = "1";
    Launch();
    ASSERT_TRUE(RunUntilDialog("gp_failed_title"));
    app.PressYes();
    // The second attempt fails within PressYes itself, so the dialog is back without running a
    // frame. PressNo goes on without signing in.
    ASSERT_EQ(app.DialogTitle(), "gp_failed_title");
    app.PressNo();
    EXPECT_TRUE(RunUntil([this] { return owner->IsInitialized; }));
}

TEST_F(ServerMode, SigningInHoldsSavesBackUntilThePlayerHasChosenOne) {
    ASSERT_TRUE(StartGame());
    owner->ProceedSocialSignOut();
    EXPECT_FALSE(owner->CanSave);
    // Signing out closes saving until the owner has started over.
    ASSERT_TRUE(RunUntil([this] { return owner->CanSave; }));

    EarnAndSave(5);
    // These 7 coins are not saved, so the device has 42 while the account has 35, and the two
    // saves differ.
    owner->SharedLogic->Get<MoneyModule>().AddMoney(7);
    std::string choice;
    app.onSaveDifference = [&](SharedLogicCore& device, SharedLogicCore& account, bool signingIn) {
        choice = Format("{0} {1} {2}", device.Get<MoneyModule>().GetMoneyAmount(),
                        account.Get<MoneyModule>().GetMoneyAmount(), signingIn);
    };
    owner->ProceedSocialConnection();
    ASSERT_TRUE(RunUntil([&] { return !choice.empty(); }));
    EXPECT_EQ(choice, "42 35 True");
    // The callback only notes the amounts and chooses neither save, so saving has to stay closed.
    EXPECT_FALSE(owner->CanSave);
}

TEST_F(ServerMode, AResetForgetsTokenAndDeltaOnlyOnceTheServerHasAgreed) {
    ASSERT_TRUE(StartGame());
    EarnAndSave(5);
    ASSERT_TRUE(RunUntilLogged("Save done"));
    const auto delta = app.DataFolder() / "localData.d";

    ExpectError("error in SaveData");
    // The first reset is refused, and the token and the delta must both still be there. Erasing
    // them before the server agrees would lose local progress while the old save lives on there.
    server.refusals[CommandsCodes::SaveData] = ResponseStatus::ServerError;
    owner->DeleteSave();
    app.PressYes();
    ASSERT_TRUE(RunUntilDialog("server_interaction_error_title"));
    EXPECT_TRUE(app.preferences.contains("NetworkToken") && std::filesystem::exists(delta));

    // The error dialog was never answered, so it is cleared before the reset is tried again.
    app.dialog.reset();
    owner->DeleteSave();
    app.PressYes();
    ASSERT_TRUE(RunUntil([this] { return app.requested == "quit"; }));
    EXPECT_FALSE(app.preferences.contains("NetworkToken") || std::filesystem::exists(delta));
    // The server now holds a new game with its 30 coins instead of the 35 from before.
    EXPECT_EQ(CoinsOnServer(), 30);
}

}  // namespace
