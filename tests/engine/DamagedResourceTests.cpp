/*
 * Checks what happens when a resource is missing or cannot be decoded: a DamagedFile error names
 * the file, and some kinds of resource are then done without. Each case fills a folder of its own,
 * starts a fresh Runtime over it and reads through the real loaders. Later tests cover the lookups
 * that return nothing without raising, errors that repeat every frame, and damage found on another
 * thread. Files have to be written before Start, and the run counter raised before either.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/Files.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/Sprite.h"
#include "support/SteppedMachine.h"
#include "support/TestSupport.h"

namespace Engine {
namespace {

/// A run over a resource folder of the test's own making. What the program comes with does not change while it runs,
/// so each run has a folder of its own.
class DamagedResource : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view bytes) {
        std::filesystem::create_directories((Folder() / file).parent_path());
        Toolkit::Files::WriteDurably(Folder() / file, bytes);
    }

    // Follows the current value of runs, so a path taken before the counter is raised points into
    // the last case's folder.
    std::filesystem::path Folder() const { return resources.Path() / std::to_string(runs); }

    /// What `read` raised, or none.
    static std::optional<DamagedFile> Raised(const std::function<void()>& read) {
        // Catches DamagedFile and nothing else, so an error of another kind leaves the helper and
        // fails the test.
        try {
            read();
        } catch (const DamagedFile& damaged) {
            return damaged;
        }
        return std::nullopt;
    }

    /// A new run, which has forgotten what the last one read.
    Runtime& Start() {
        // Ends the old run before the next one is built, so that two never exist side by side.
        runtime.reset();
        std::filesystem::create_directories(Folder());
        return runtime.emplace(RunSettings{.machine = &machine, .dataFolder = data.Path(), .resourceFolder = Folder()});
    }

    // The machine and the folders come before the runtime, so they are destroyed after it and stay
    // valid while it shuts down.
    Testing::SteppedMachine machine;
    Testing::TemporaryFolder data, resources;
    std::optional<Runtime> runtime;
    int runs = 0;
};

TEST_F(DamagedResource, IsRaisedNamingTheFileWhenFirstReadAndDoneWithoutAfterwards) {
    // A real picture from the project. Whole, it lets a case fail on its table alone; cut to 100
    // bytes, it is a picture that starts properly and cannot be decoded.
    const std::string picture =
        Toolkit::Files::ReadText(Testing::ProjectFolder() / "resources/Sprites/aim.png").value();
    const std::string sound =
        Toolkit::Files::ReadText(Testing::ProjectFolder() / "tests/engine/audio/resources/Sounds/Tone/half_second.ogg")
            .value();
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  ///< what the folder holds
        std::function<void()> read;
        const char* damaged;  ///< the file that the error names
        // Where this is true, a second read must not raise, so one bad picture or sound does not
        // interrupt play again and again. Cases with false are read just once.
        bool doesWithout;     ///< whether a second read goes on without it
    } cases[] = {
        {"missing picture", {}, [] { Sprite::Load("Sprites/aim"); }, "Sprites/aim.png", true},
        {"picture that does not decode",
         {{"Sprites/aim.png", picture.substr(0, 100)}},
         [] { Sprite::Load("Sprites/aim")->GetTexture(); },
         "Sprites/aim.png",
         true},
        {"picture beside a table that is no JSON",
         {{"Sprites/aim.png", picture}, {"Sprites/sprites.json", R"({"aim": {"border": [1, 2)"}},
         [] { Sprite::Load("Sprites/aim"); },
         "Sprites/sprites.json",
         true},
        {"picture whose frame has no density",
         {{"Sprites/aim.png", picture}, {"Sprites/sprites.json", R"({"aim": {"border": [1, 2, 3, 4]}})"}},
         [] { Sprite::Load("Sprites/aim"); },
         "Sprites/sprites.json",
         true},
        {"sound group with no takes", {}, [] { Audio::Play2D("Splash"); }, "Sounds/Splash", true},
        {"take that is no sound",
         {{"Sounds/Splash/1.ogg", "<html>Not Found</html>"}, {"Sounds/Splash/2.ogg", sound}},
         [] { Audio::Play2D("Splash"); },
         "Sounds/Splash/1.ogg",
         true},
        {"playlist with no takes",
         {},
         [] { SceneObject::Create("Ambience").Add<PlaylistController>().ChangePlaylist("Ambient"); },
         "Playlists/Ambient",
         true},
        {"missing text", {}, [] { Resources::LoadText("Map/chart"); }, "Map/chart.json", false},
        {"text that its reader cannot use",
         {{"Map/chart.json", R"({"Islands": )"}},
         [] {
             const std::string text = Resources::LoadText("Map/chart");
             // Reading ties the parser to the file: the JSON error raised inside it comes out as a
             // DamagedFile that names Map/chart.json, though loading the text itself went well.
             Resources::Reading("Map/chart", ".json", [&] { return nlohmann::json::parse(text); });
         },
         "Map/chart.json",
         false},
        {"model cut short", {{"Models/hut.glb", "glTF"}}, [] { Model::Load("Models/hut"); }, "Models/hut.glb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Raised first, so the files below land in a new folder and no case sees what another
        // left.
        ++runs;
        for (const auto& [file, bytes] : c.files)
            Write(file, bytes);
        Start();
        const std::optional<DamagedFile> first = Raised(c.read);
        // The checks below use the error, so the test stops here if there is none.
        ASSERT_TRUE(first) << "nothing was raised";
        EXPECT_EQ(first->File(), c.damaged);
        // The message has to name the file as well, since it is what a log shows.
        EXPECT_THAT(first->what(), testing::HasSubstr(c.damaged));
        if (c.doesWithout) {
            EXPECT_FALSE(Raised(c.read)) << "the second read raised again";
        }
    }
}

TEST_F(DamagedResource, ThatAPartDoesWithoutIsNoneWithoutRaising) {
    Start();
    // Find is the counterpart of Load for optional resources: it gives a null or empty result
    // where Load would raise.
    EXPECT_EQ(Sprite::Find("Atlasses/GameItems/res_gold_icon"), nullptr);
    EXPECT_EQ(Audio::FindClip("Sounds/Splash/1"), nullptr);
    EXPECT_FALSE(Resources::FindText("Configs/Absent"));
}

struct Failing : Component {
    void OnUpdate() override { throw std::logic_error("Use of an object that is not set"); }
};

TEST_F(DamagedResource, AnErrorThatRepeatsEveryFrameIsLoggedOnce) {
    Testing::ExpectError("Use of an object that is not set");
    Runtime& run = Start();
    SceneObject::Create("Button").Add<Failing>();
    // The component throws in each of the five frames and the loop still completes, so an error in
    // one update does not end the run.
    for (int i = 0; i < 5; ++i)
        run.Step(0.02f);
    EXPECT_EQ(Testing::CountLogged("Use of an object that is not set"), 1);
}

TEST_F(DamagedResource, FoundOutsideTheFrameIsToldInTheNextFrame) {
    Testing::ExpectError("Sprites/window_icon.png");
    Runtime& run = Start();
    std::vector<std::string> told;
    OnDamagedFile([&](const DamagedFile& damaged) { told.push_back(damaged.File()); });
    // Raises the error on a thread of its own, where it is caught and handed over for later.
    // Joining at once means that the report is already waiting when the checks below run.
    std::thread([] {
        try {
            Sprite::Load("Sprites/window_icon");
        } catch (const DamagedFile& damaged) {
            ReportDamagedLater(damaged);
        }
    }).join();
    // Still empty, because the handler is not called from the reporting thread but by the next
    // frame.
    EXPECT_TRUE(told.empty());
    run.Step(0.02f);
    // A second frame shows that the report is given once and then dropped.
    run.Step(0.02f);
    EXPECT_EQ(told, std::vector<std::string>{"Sprites/window_icon.png"});
}

}  // namespace
}  // namespace Engine
