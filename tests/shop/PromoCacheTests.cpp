/*
 * Runs the configuration and picture loaders against a loopback content server and checks what
 * ends up in the cache and the preferences. Run builds new loaders each time, so whatever carries
 * over from one run to the next has gone through the stored files, picture sizes and version. The
 * server lives for the whole test and its request counts add up over the runs. They show whether a
 * picture was downloaded again or taken from the cache.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "shop/promo/BannerLoaders.h"
#include "shop/promo/BannersCache.h"
#include "support/EngineTest.h"
#include "support/http/LoopbackServer.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Toolkit::CrossPromo;
using Engine::Preferences::GetString;

// Makes a PNG that really decodes, so a refusal comes from the rule under test and not from bad
// data.
std::string Picture(int width, int height) {
    return Engine::Texture(width, height, {200, 40, 40, 255}).EncodePng();
}

// The defaults let a test write {"sea"} for an ordinary active banner and name the other fields
// when they matter.
struct Banner {
    std::string id;
    bool active = true;
    int percent = 50;
};

std::string ConfigJson(int version, const std::vector<Banner>& banners) {
    // The application number is fixed at 7, which is why the tests pass 7 as the second argument
    // of CompareVersion.
    nlohmann::ordered_json json{
        {"Version", version}, {"Application_ID", 7}, {"Banners", nlohmann::ordered_json::array()}};
    for (const Banner& banner : banners)
        json["Banners"].push_back({{"Active", banner.active},
                                   {"Banner_ID", banner.id},
                                   {"Banner_File", "img/" + banner.id + ".png"},
                                   {"Banner_Link", "https://example.com/" + banner.id},
                                   {"Percent", banner.percent}});
    return json.dump();
}

/// A content server on the loopback, and one run of the loaders against it at a time.
class PromoCache : public EngineTest {
protected:
    // Serving the same id again replaces the earlier answer. Tests use this to change a picture or
    // repair a broken one between runs.
    void ServePicture(const std::string& id, std::string bytes, int status = 200) {
        server.Serve("/img/" + id + ".png", std::move(bytes), status);
    }

    /// Loads the configuration and, when it came, the pictures. Answers whether the configuration came.
    bool Run(const std::string& configUrl) {
        // The loaders are kept as members, so a test can still question them after Run has
        // returned.
        configLoader = std::make_shared<BannerConfigLoader>(configUrl, false, "");
        loader = std::make_shared<BannerLoader>(configLoader, server.Url("/"));
        std::optional<bool> configured;
        bool complete = false;
        configLoader->Load([&](bool isSuccess) {
            configured = isSuccess;
            if (isSuccess)
                loader->Load([&] { complete = true; });
        });
        // An empty optional means that the configuration has not answered yet. A failure ends the
        // wait at once, since no pictures will follow, and a success waits for complete as well. A
        // picture that fails still lets complete come, so Run can answer true with banners
        // missing.
        Pump([&] { return configured && (!*configured || complete); });
        return configured.value_or(false);
    }

    bool RunWith(std::string config) {
        server.Serve("/config.json", std::move(config));
        return Run(server.Url("/config.json"));
    }

    void Pump(const std::function<bool()>& done) {
        // Steps frames so that callbacks can arrive, with a real pause for the server's side.
        // After 3000 rounds the wait is given up and fails in the check below.
        for (int i = 0; i < 3000 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }

    int Requests(const std::string& id) const { return server.RequestCount("/img/" + id + ".png"); }

    LoopbackServer server;
    std::shared_ptr<BannerConfigLoader> configLoader;
    std::shared_ptr<BannerLoader> loader;
};

TEST_F(PromoCache, FetchesEveryBannerOnceAndThenOnlyWhatIsMissing) {
    for (const char* id : {"sea", "sky", "off"})
        ServePicture(id, Picture(64, 36));
    const std::string first = ConfigJson(3, {{"sea"}, {"sky"}, {"off", false}});

    ASSERT_TRUE(RunWith(first));
    // The inactive banner is fetched like the others, so it is in the cache if a later document
    // turns it on.
    for (const char* id : {"sea", "sky", "off"}) {
        EXPECT_EQ(Requests(id), 1) << id;
        EXPECT_TRUE(loader->IsBannerLoaded(id)) << id;
        EXPECT_TRUE(BannersCache::IsImageCached(id)) << id;
    }
    EXPECT_EQ(GetString("BannersCacheDatasea"), R"({"Width":64,"Height":36})");
    EXPECT_TRUE(ConfigurationVerify::CompareVersion(3, 7));

    // The same version with everything cached asks for no picture.
    ASSERT_TRUE(RunWith(first));
    // The counts add up over both runs: a sum of 3 is what the first run asked for, so the second
    // asked for nothing.
    EXPECT_EQ(Requests("sea") + Requests("sky") + Requests("off"), 3);
    EXPECT_TRUE(loader->IsBannerLoaded("off"));

    // A file deleted by hand is fetched alone.
    std::filesystem::remove(BannersCache::GetFullPath("sky"));
    ASSERT_TRUE(RunWith(first));
    EXPECT_EQ(std::tuple(Requests("sea"), Requests("sky"), Requests("off")), std::tuple(1, 2, 1));

    // A new version fetches and replaces all of them.
    ServePicture("sea", Picture(32, 32));
    ASSERT_TRUE(RunWith(ConfigJson(4, {{"sea"}, {"sky"}, {"off", false}})));
    // Each count goes up by one from 1, 2 and 1, although the files were all in place: the new
    // version alone makes them stale.
    EXPECT_EQ(std::tuple(Requests("sea"), Requests("sky"), Requests("off")), std::tuple(2, 3, 2));
    EXPECT_EQ(GetString("BannersCacheDatasea"), R"({"Width":32,"Height":32})");
    EXPECT_TRUE(ConfigurationVerify::CompareVersion(4, 7));
}

TEST_F(PromoCache, ABadAnswerIsAFailedDownloadAndKeepsTheOldVersion) {
    ServePicture("good", Picture(16, 9));
    ASSERT_TRUE(RunWith(ConfigJson(1, {{"good"}})));

    const struct {
        const char* what;
        std::string body;
        int status;
    } answers[] = {
        {"missing", "", 404},
        {"no picture", "<html>", 200},
        {"too many pixels", Picture(BannerLimits::MaxImageSide + 1, 1), 200},
        {"too many bytes", std::string(BannerLimits::MaxImageBytes + 1, 'x'), 200},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.what);
        ServePicture("bad", answer.body, answer.status);
        // Run answers for the configuration alone, so it is true here although one of the pictures
        // fails.
        ASSERT_TRUE(RunWith(ConfigJson(2, {{"good"}, {"bad"}})));
        EXPECT_TRUE(loader->IsBannerLoaded("good"));
        EXPECT_FALSE(loader->IsBannerLoaded("bad"));
        EXPECT_FALSE(BannersCache::IsImageCached("bad"));
        EXPECT_FALSE(Engine::Preferences::Has("BannersCacheDatabad"));
        // Only a pass in which every picture came stores its version, so the next run tries them all again.
        EXPECT_TRUE(ConfigurationVerify::CompareVersion(1, 7));
    }
    const int before = Requests("good");
    ServePicture("bad", Picture(16, 9));
    ASSERT_TRUE(RunWith(ConfigJson(2, {{"good"}, {"bad"}})));
    // The good picture is cached, but the stored version is still 1 while the document says 2, so
    // it is fetched once more along with the repaired one.
    EXPECT_EQ(Requests("good"), before + 1);
    EXPECT_TRUE(loader->IsBannerLoaded("bad"));
    EXPECT_TRUE(ConfigurationVerify::CompareVersion(2, 7));
}

TEST_F(PromoCache, RefusesIdsThatAreNoShortPlainNames) {
    ServePicture("fine-1_A", Picture(8, 8));
    // Made of permitted letters, so its length of 65 is the one reason to refuse it.
    const std::string tooLong(65, 'a');
    for (const std::string& id : {std::string("../escape"), std::string("a/b"), std::string("a b"), std::string(""),
                                  std::string("dot.png"), tooLong}) {
        // Pictures are offered under the bad names too. A request count of 0 then shows that the
        // loader never asked, and not that the server had nothing to give.
        server.Serve("/img/" + id + ".png", Picture(8, 8));
    }
    // Bad ids are passed over one by one. The document is still accepted and its last banner, with
    // a hyphen, digit, underscore and capital, loads.
    ASSERT_TRUE(RunWith(ConfigJson(1, {{"../escape"}, {"a/b"}, {"a b"}, {""}, {"dot.png"}, {tooLong}, {"fine-1_A"}})));
    for (const std::string& id : {std::string("../escape"), std::string("a/b"), std::string("a b"), std::string(""),
                                  std::string("dot.png"), tooLong}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(loader->IsBannerLoaded(id));
        EXPECT_EQ(server.RequestCount("/img/" + id + ".png"), 0);
    }
    EXPECT_TRUE(loader->IsBannerLoaded("fine-1_A"));
    // The place the first id would reach by climbing one folder up from the cached pictures.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "Promo" / "escape.png"));
    EXPECT_EQ(BannersCache::GetCachedFilesNames(), std::vector<std::string>{"fine-1_A"});
}

TEST_F(PromoCache, AConfigurationThatDoesNotComeFetchesNothing) {
    ServePicture("sea", Picture(8, 8));
    // Fills the cache first, so that the failing runs have something they could wrongly delete or
    // fetch again.
    ASSERT_TRUE(RunWith(ConfigJson(1, {{"sea"}})));
    const auto cached = BannersCache::GetCachedFilesNames();

    // One byte over the limit, and made of spaces.
    server.Serve("/huge.json", std::string(BannerLimits::MaxConfigBytes + 1, ' '));
    // The listener closes at the end of the expression and leaves a port where nobody answers.
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackListener().Port()) + "/config.json";
    for (const std::string& url : {closed, server.Url("/absent.json"), server.Url("/huge.json"), std::string()}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Run(url));
    }
    // In turn: text that breaks off, a list in place of an object, a version that is no number,
    // and a banner that is no object. The last two are valid JSON, so parsing alone does not catch
    // them.
    for (const std::string& text : {std::string("{\"Version\": "), std::string("[1, 2]"),
                                    std::string(R"({"Version": "one"})"), std::string(R"({"Banners": [3]})")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RunWith(text));
    }
    EXPECT_EQ(Requests("sea"), 1);
    EXPECT_EQ(BannersCache::GetCachedFilesNames(), cached);
}

TEST_F(PromoCache, ADocumentWithoutBannersOrWithARepeatedIdLoadsEachIdOnce) {
    ASSERT_TRUE(RunWith(R"({"Version": 5})"));
    // With no banners there is no picture whose arrival could end the load, so the loader has to
    // report completion for an empty list by itself.
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_TRUE(configLoader->Config()->Banners.empty());

    ServePicture("twin", Picture(8, 8));
    ASSERT_TRUE(RunWith(ConfigJson(6, {{"twin"}, {"twin"}})));
    // The repeated id must share one download, and the load must still complete although the
    // document lists two entries.
    EXPECT_EQ(Requests("twin"), 1);
    EXPECT_TRUE(loader->IsBannerLoaded("twin"));
}

TEST_F(PromoCache, CleaningDeletesOnlyBannersThatLeftTheDocument) {
    for (const char* id : {"stays", "asleep", "gone"})
        ServePicture(id, Picture(8, 8));
    ASSERT_TRUE(RunWith(ConfigJson(1, {{"stays"}, {"asleep"}, {"gone"}})));
    ASSERT_TRUE(RunWith(ConfigJson(2, {{"stays"}, {"asleep", false}})));
    // Loading never removes anything here: the banner that left the document stays cached until
    // CleanUnused is called.
    EXPECT_TRUE(BannersCache::IsImageCached("gone"));
    loader->CleanUnused();
    // What counts is being listed, not being active, so asleep survives. The names come back in
    // alphabetical order and not in that of the document.
    EXPECT_EQ(BannersCache::GetCachedFilesNames(), (std::vector<std::string>{"asleep", "stays"}));
    EXPECT_FALSE(Engine::Preferences::Has("BannersCacheDatagone"));
    EXPECT_TRUE(Engine::Preferences::Has("BannersCacheDatastays"));
}

TEST_F(PromoCache, ACachedFileThatNoLongerDecodesGivesNoSprite) {
    ServePicture("torn", Picture(20, 10));
    ASSERT_TRUE(RunWith(ConfigJson(1, {{"torn"}})));
    const SpritePtr sprite = BannersCache::GetSprite("torn");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 20);

    // Breaks the file behind the cache's back while its stored size stays. The second GetSprite
    // must read the file again and not return the sprite made before.
    Toolkit::Files::WriteDurably(BannersCache::GetFullPath("torn"), "not a picture");
    EXPECT_FALSE(BannersCache::GetSprite("torn"));
    EXPECT_EQ(CountLogged("Failed to load sprite : "), 1);
}

TEST_F(PromoCache, ASlowAnswerHoldsUpNoFrame) {
    // The answer is held back for 60 seconds. If Load or a frame waited for it, the 30 frames
    // below would far exceed the 5 seconds allowed.
    server.Serve("/slow.json", "{}", 200, 60s);
    configLoader = std::make_shared<BannerConfigLoader>(server.Url("/slow.json"), false, "");
    bool answered = false;
    configLoader->Load([&](bool) { answered = true; });
    // The real clock is needed here, as game time moves with the frames and would not show a
    // blocked one.
    const auto start = std::chrono::steady_clock::now();
    Step(30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Testing
