/*
 * Fetches a JSON server list over loopback HTTP and checks which servers and versions Verify reads
 * from it. Start adds the component and records every OnJsonLoaded result in outcomes, and Pump
 * steps the run until the wanted number of results is there. A document must be served before the
 * fetch that is to read it starts.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Runtime.h"
#include "shop/promo/Verify.h"
#include "support/SteppedMachine.h"
#include "support/TestSupport.h"
#include "support/http/LoopbackServer.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Core;

constexpr const char* Document = R"({
  "Servers": {
    "MultiplayerServer": {"JsonDict": {"Primary": {"IPAdress": "10.0.0.1", "Port": 7000},
                                       "Secondary": {"IPAdress": "10.0.0.2", "Port": 7001}}},
    "Ratings": {"JsonDict": {"Primary": {"IPAdress": "10.0.0.3", "Port": 7002}}, "Extra": 1}
  },
  "Versions": {"Android": {"Current": [1, 4, 2], "Update": [1, 0], "UpdateUrl": "https://example.com/u"},
               "iOS": {"Current": [2]}},
  "Unknown": true
})";

/// A game run whose server list lies on the loopback.
class PromoServerList : public testing::Test {
protected:
    static BuildSettings WithList(const std::string& url) {
        BuildSettings build;
        build.serverListUrl = url;
        return build;
    }

    Verify& Start() {
        Verify& verify = SceneObject::Create("Verify").Add<Verify>();
        Verify::OnJsonLoaded->Add([this](bool loaded) { outcomes.push_back(loaded); });
        return verify;
    }

    void Pump(size_t count) {
        // The short sleep gives the real socket time to answer while game time moves on; 3000
        // turns bound the wait at 100 game seconds.
        for (int i = 0; i < 3000 && outcomes.size() < count; ++i) {
            machine.Advance(1.0 / 30);
            runtime.Step(1.0f / 30);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(outcomes.size(), count);
    }

    LoopbackServer server;
    SteppedMachine machine;
    TemporaryFolder dataFolder;
    // Its initializer reads server, machine and dataFolder, so it must be declared after them.
    Engine::Runtime runtime{
        {&machine, dataFolder.Path(), ProjectFolder() / "resources", WithList(server.Url("/servers.json")), 1}};
    std::vector<bool> outcomes;
};

TEST_F(PromoServerList, ReadsTheServersAndVersionsOfEachFetch) {
    server.Serve("/servers.json", Document);
    Verify& verify = Start();
    // std::out_of_range derives from std::logic_error, so this check is the looser one; after a
    // good fetch a missing entry has to throw std::out_of_range.
    EXPECT_THROW(verify.PrimaryMultiplayerServer(), std::logic_error);
    Pump(1);
    ASSERT_TRUE(verify.JsonLoaded());
    EXPECT_EQ(verify.SecondaryMultiplayerServer().IPAdress, "10.0.0.2");
    EXPECT_EQ(verify.PrimaryRatingServer().Port, 7002);
    EXPECT_THROW(verify.SecondaryRatingServer(), std::out_of_range);
    EXPECT_THROW(verify.PrimaryBundleServer(), std::out_of_range);
    EXPECT_EQ(verify.SupportedAppVersions().Current, (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(verify.SupportedAppVersions().UpdateUrl, "https://example.com/u");

    // A failed fetch keeps what the last good one read.
    server.Serve("/servers.json", R"({"Servers": {"Ratings": {"JsonDict": {"Primary": {"Port": "x"}}}}})");
    verify.StartVerify();
    Pump(2);
    // An empty server list still counts as a good fetch and replaces all that was read before,
    // versions included.
    server.Serve("/servers.json", R"({"Servers": {}})");
    verify.StartVerify();
    Pump(3);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, true}));
    EXPECT_THROW(verify.PrimaryMultiplayerServer(), std::out_of_range);
    EXPECT_TRUE(verify.SupportedAppVersions().Current.empty());
}

TEST_F(PromoServerList, ABadOrMissingDocumentIsAFailedFetch) {
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {404, "{}"}, {200, "not json"}, {200, "[]"}, {200, std::string(Verify::MaxDocumentBytes + 1, ' ')}}) {
        SCOPED_TRACE(status);
        server.Serve("/servers.json", body, status);
        outcomes.clear();
        Verify& verify = Start();
        Pump(1);
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_FALSE(verify.JsonLoaded());
        verify.Object().DestroyNow();
        // The event is static and Start adds a handler in each round, so without this the next
        // result would be recorded twice.
        Verify::OnJsonLoaded->Clear();
    }
}

}  // namespace
}  // namespace Testing
