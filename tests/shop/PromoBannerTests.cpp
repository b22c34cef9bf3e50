/*
 * Plays the promotion banner from download to click in a running game, with both remote sides
 * replaced by loopback sockets. The server hands out the configuration and pictures over HTTP,
 * while the listener takes the raw statistics reports. SetUp writes their addresses into the
 * settings, so a PlayDriver has to be made after it. Tests then pump frames until the controller
 * reports its load and follow the banner through the consent scene into the home scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "play/driver/PlayDriver.h"
#include "shell/boot/SceneNames.h"
#include "shop/promo/BannerController.h"
#include "shop/promo/BannersCache.h"
#include "shop/promo/PromoStatistic.h"
#include "support/Hex.h"
#include "support/http/LoopbackServer.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Toolkit::CrossPromo;
using Statistic::PromoStatistic;

/// The consent scene with a content server and a statistics server on the loopback.
class PromoBanner : public testing::Test {
protected:
    void SetUp() override {
        // Replaces the static check with one that always agrees, so reports go out even on a
        // machine without a network.
        PromoStatistic::NetworkCheck = [] { return true; };
        server.Serve("/img/lagoon.png", Engine::Texture(160, 90, {20, 90, 160, 255}).EncodePng());
        server.Serve("/img/reef.png", Engine::Texture(160, 90, {200, 90, 20, 255}).EncodePng());
        // The version is above 255 on purpose, to show how it is cut to a byte in the reports. The
        // reef banner is inactive: its picture is still fetched and cached, but lagoon is the one
        // shown.
        nlohmann::ordered_json config{
            {"Version", 259},
            {"Application_ID", 7},
            {"Banners",
             {
                 {{"Active", true},
                  {"Banner_ID", "lagoon"},
                  {"Banner_File", "img/lagoon.png"},
                  {"Banner_Link", "https://example.com/lagoon"},
                  {"Percent", 100}},
                 {{"Active", false},
                  {"Banner_ID", "reef"},
                  {"Banner_File", "img/reef.png"},
                  {"Banner_Link", "https://example.com/reef"},
                  {"Percent", 100}},
             }},
        };
        server.Serve("/CrossPromo/" + settings.build.freeAppId + ".json", config.dump());
        settings.build.contentServerUrl = server.Url("/");
        settings.build.promoStatisticsAddress = "127.0.0.1:" + std::to_string(listener.Port());
    }

    /// Plays frames while the loopback servers answer.
    static void Pump(PlayDriver& game, const std::function<bool()>& done) {
        // The servers answer in real time while the game moves in frames, so every round sleeps a
        // millisecond. The count ends a wait that would otherwise hang, and the check after it
        // tells success from giving up.
        for (int i = 0; i < 3000 && !done(); ++i) {
            game.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }

    // Dereferences the controller and its director unchecked, so call it after Loaded has turned
    // true.
    static PromoDirector& Director() { return *SceneObject::FindFirst<BannerController>()->Director(); }
    // Polled from the first frames on, when the controller or its director may not exist yet,
    // hence the checks at each level.
    static bool Loaded() {
        const auto* controller = SceneObject::FindFirst<BannerController>();
        return controller && controller->Director() && controller->Director()->BannersLoaded;
    }

    // Takes bytes off the listener, so read whole reports. Leaving part of one behind would shift
    // the next comparison.
    std::string Received(size_t count) {
        const std::string bytes = listener.Receive(count);
        return ToHex(SharedLogic::ByteView(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }

    LoopbackServer server;
    LoopbackListener listener;
    PlaySettings settings{.consented = false};
};

TEST_F(PromoBanner, IsFetchedCachedShownOnConsentAndReported) {
    PlayDriver game(settings);
    game.Launch();
    Pump(game, Loaded);
    EXPECT_EQ(BannersCache::GetCachedFilesNames(), (std::vector<std::string>{"lagoon", "reef"}));
    EXPECT_EQ(SceneNames::CurrentScene(), SceneNames::PrivacyPolicyScene);

    game.Agree();
    // Version 259 and application 7 go out as their low bytes.
    EXPECT_EQ(Received(19), "00 13 03 01 07 00 0C 00 6C 00 61 00 67 00 6F 00 6F 00 6E");
    game.AwaitScene(SceneNames::HomeScene);
}

TEST_F(PromoBanner, APressOpensItsLinkAndClosingBeforeConsentKeepsTheAgreement) {
    PlayDriver game(settings);
    game.Launch();
    Pump(game, Loaded);
    ASSERT_TRUE(Director().ShowBanner());
    game.Step();
    // Seventeen characters are the first 6 bytes in hex, 6 * 2 digits and 5 spaces. The fourth
    // byte tells the events apart: 01 here, 02 after the press.
    EXPECT_EQ(Received(19).substr(0, 17), "00 13 03 01 07 00");

    game.Tap(game.Find("BannerPicture"));
    EXPECT_EQ(game.Machine().openedUrls, std::vector<std::string>{"https://example.com/lagoon"});
    EXPECT_EQ(Received(19).substr(0, 17), "00 13 03 02 07 00");
    EXPECT_TRUE(game.Find("StartBannerRoot").IsActive());

    game.Tap(game.Find("BannerClose"));
    // Time for the closing to finish, and for a wrong change of scene to happen if closing were
    // taken for consent.
    game.Wait(2);
    EXPECT_EQ(SceneNames::CurrentScene(), SceneNames::PrivacyPolicyScene);
    EXPECT_FALSE(SceneObject::FindFirst<UI::BannerView>()->_bannerRoot->IsActive());
    EXPECT_TRUE(game.CanTouch(game.Find("AgreeToggle")));

    // The in-game banner took the picture and the link of the banner shown.
    Ref<BannerControllerRuntime> banner = *BannerControllerRuntime::Instance;
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Path(), "https://example.com/lagoon");
    game.Agree();
    game.AwaitScene(SceneNames::HomeScene);
    // Checked again after the change of scene, because the in-game banner must outlive the consent
    // scene it was set up in.
    ASSERT_TRUE(banner);
    banner->Show();
    game.Step();
    game.Tap(game.Find("BannerPicture"));
    EXPECT_EQ(game.Machine().openedUrls.size(), 2u);
    EXPECT_FALSE(banner->_rootGO->IsActive());
}

TEST_F(PromoBanner, WithoutAConfigurationTheFirstStartWaitsForConsent) {
    const struct {
        const char* what;
        std::string server;
    } cases[] = {
        {"no content server", ""},
        {"no document", server.Url("/nothing/")},
        {"a closed port", "http://127.0.0.1:" + std::to_string(LoopbackListener().Port())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlaySettings offline = settings;
        offline.build.contentServerUrl = c.server;
        PlayDriver game(offline);
        game.Launch();
        int loads = 0;
        // Success adds 100 and failure 1, so a total of 1 means exactly one answer, and that a
        // failure.
        BannerController::OnBannerLoad->Add([&](bool isSuccess) { loads += isSuccess ? 100 : 1; });
        Pump(game, [&] { return loads > 0; });
        EXPECT_EQ(loads, 1);
        game.Wait(2);
        EXPECT_EQ(SceneNames::CurrentScene(), SceneNames::PrivacyPolicyScene);
        EXPECT_TRUE(game.CanTouch(game.Find("AgreeToggle")));
        EXPECT_FALSE(*BannerControllerRuntime::Instance);
    }
}

TEST_F(PromoBanner, TheInGameBannerShowsAboutOneTimeInThreeAfterTheFirst) {
    PlayDriver game(settings);
    game.Launch();
    Pump(game, Loaded);
    Director().ShowBanner();
    game.Step(3);
    Ref<BannerControllerRuntime> banner = *BannerControllerRuntime::Instance;
    ASSERT_TRUE(banner);
    int shown = 0;
    // One in three of 300 is 100. The bounds of 70 and 130 lie more than three standard
    // deviations, about 8 each, away from it, so chance alone rarely fails the test.
    for (int i = 0; i < 300; ++i) {
        banner->Show();
        shown += banner->_rootGO->IsActive();
        // Hidden after each request, so the next reading of IsActive belongs to the next request
        // alone.
        banner->Hide();
    }
    EXPECT_EQ(Engine::Preferences::GetInt("ShowCount"), shown);
    EXPECT_GT(shown, 70);
    EXPECT_LT(shown, 130);

    // Without a banner shown, requests are counted but nothing appears, and a press opens nothing.
    banner->Init(nullptr, "null");
    const int before = banner->showCount;
    // Since about one request in three counts, a single call could leave the counter alone. With
    // 30 calls the chance of that is about five in a million.
    for (int i = 0; i < 30; ++i)
        banner->Show();
    EXPECT_GT(banner->showCount, before);
    EXPECT_FALSE(banner->_rootGO->IsActive());
    banner->ShowAdd();
    EXPECT_TRUE(game.Machine().openedUrls.empty());
}

}  // namespace
}  // namespace Testing
