// game_bench: measures the release build at 1280 x 720, prints a table and writes build/bench.json.
// Run it from the repository's root (`./dev bench` does).

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "base/Files.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "play/driver/PlayDriver.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/Mobs.h"
#include "player/movement/FirstPersonControl.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/IslandMap.h"
#include "rules/definitions/NamedDefinitions.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/PrivacyPolicy.h"
#include "shell/boot/SceneNames.h"
#include "shell/minimap/MiniMap.h"
#include "support/LargeSave.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"
#include "worldmap/island/IslandMapTool.h"

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Keeps this thread on the processor it is on while it lives, so that two measurements to be compared are not made on
/// processors of different speeds: the scheduler may move a thread to one shared with a busy neighbour at any time.
class OnOneProcessor {
public:
    OnOneProcessor() {
        sched_getaffinity(0, sizeof(_before), &_before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    OnOneProcessor(const OnOneProcessor&) = delete;
    ~OnOneProcessor() { sched_setaffinity(0, sizeof(_before), &_before); }

private:
    cpu_set_t _before;
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

/// Peak resident memory of this process, in megabytes.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// The islands that can be entered, by scene name.
std::vector<std::string> IslandScenes() {
    std::vector<std::string> scenes;
    for (const auto& island : Definitions::GetAll<Island>())
        if (island->SceneName != "UnderConstr" && !island->SceneName.empty() &&
            std::ranges::find(scenes, island->SceneName) == scenes.end())
            scenes.push_back(island->SceneName);
    return scenes;
}

SceneObject& Player() {
    return *SceneObject::FindWithTag("Player");
}

void KeepAlive() {
    GetModule<PlayerStatsModule>().Refill();
}

/// Wall-clock time of each of `frames` frames, without drawing.
std::vector<double> LogicFrames(PlayDriver& game, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        if (i % 30 == 0)
            KeepAlive();
        const auto start = Clock::now();
        game.Step();
        times.push_back(Milliseconds(Clock::now() - start));
    }
    return times;
}

/// Puts the player a few metres from the island's first creature that fights, so that it comes to fight, and answers
/// its name; an island with none answers nothing.
std::optional<std::string> StartAFight(PlayDriver& game) {
    game.Wait(1);
    for (IslandMob* mob : SceneObject::FindAll<IslandMob>()) {
        // A beast that fights is aggressive only once alarmed; a pirate always is.
        const bool fights = mob->IsAgressive() || mob->Object().GetInChildren<UnSafetyInput>();
        if (!fights || mob->IsDead)
            continue;
        const Vec3 at = mob->Object().Position() + Vec3(3, 0, 0);
        if (const auto ground = Physics::Raycast({at + Vec3(0, 30, 0), Axis::Down}, 60, AllLayers, Triggers::Ignore))
            Player().SetPosition(ground->point + Vec3(0, 0.05f, 0));
        game.Wait(2);
        return std::string(mob->Object().Name());
    }
    return std::nullopt;
}

/// The objects that the island's map placed, and any added since.
std::set<SceneObject*> IslandObjects() {
    std::set<SceneObject*> objects;
    for (IslandGeneration::IIslandObject* object : SceneObject::FindAll<IslandGeneration::IIslandObject>())
        objects.insert(&dynamic_cast<Component&>(*object).Object());
    return objects;
}

/// Nine more of every tree and stone, spread round the first. Answers the copies.
std::vector<SceneObject*> MultiplyHarvestables() {
    const std::set<SceneObject*> before = IslandObjects();
    auto* tool = SceneObject::FindFirst<IslandGeneration::IslandMapTool>();
    const auto map = InslandsMapping::GetMap(SceneNames::CurrentScene());
    int nextId = 1'000'000;
    for (const auto& [id, entry] : map.Objects) {
        if (!entry.IsActive || !Definitions::GetIIslandSpawnable(entry.ConfigID)->AsKind<IslandTemplates>())
            continue;
        for (int copy = 1; copy < 10; ++copy) {
            IslandObjectConfig more = entry;
            more.ObjectID = nextId++;
            const float angle = static_cast<float>(copy) * 0.7f;
            more.SpawnPosition.X += std::cos(angle) * 6 * static_cast<float>(copy % 3 + 1);
            more.SpawnPosition.Z += std::sin(angle) * 6 * static_cast<float>(copy % 3 + 1);
            tool->SpawnIslandObject(more);
        }
    }
    std::vector<SceneObject*> copies;
    std::ranges::set_difference(IslandObjects(), before, std::back_inserter(copies));
    return copies;
}

/// The median logic frame with the copies there, over that with them put away. The two are measured in many short
/// turns, so that both see the same stretches of the fight, which changes as it goes on, and of the machine's speed.
double LogicGrowth(PlayDriver& game, const std::vector<SceneObject*>& copies) {
    std::vector<double> plain, many;
    for (int turn = 0; turn < 16; ++turn) {
        const bool there = turn % 2 == 1;
        for (SceneObject* copy : copies) {
            copy->SetActive(there);
            // A receiver makes its marker as it starts, and again only when asked to.
            if (there)
                for (MiniMapReceiver* receiver : copy->GetAllInChildren<MiniMapReceiver>())
                    receiver->Reset();
        }
        game.Wait(1);
        std::ranges::copy(LogicFrames(game, 100), std::back_inserter(there ? many : plain));
    }
    std::cout << "logic: " << Median(plain) << " ms, and with " << copies.size() << " more trees and stones "
              << Median(many) << " ms\n";
    return Median(many) / Median(plain);
}

struct DrawFigures {
    int draws = 0;
    int triangles = 0;
};

/// The most that any view of any island sends: from its spawn point, a few steps out, and the middle of all that the
/// island holds, each all round.
DrawFigures WorstView(PlayDriver& game, const std::vector<std::string>& scenes, int quality) {
    DrawFigures worst;
    for (const std::string& scene : scenes) {
        game.GoTo(scene);
        Quality::SetLevel(quality);
        SceneObject& player = Player();
        const Vec3 spawn = player.Position();
        Vec3 middle(0);
        const auto& objects = InslandsMapping::GetMap(scene).Objects;
        for (const auto& [id, entry] : objects)
            middle += Vec3(entry.SpawnPosition.X, spawn.y, entry.SpawnPosition.Z) / static_cast<float>(objects.size());
        for (const Vec3& place : {spawn, spawn + Vec3(15, 0, 0), spawn + Vec3(-15, 0, 10), spawn + Vec3(0, 0, -15),
                                  objects.empty() ? spawn : middle}) {
            if (const auto ground =
                    Physics::Raycast({place + Vec3(0, 40, 0), Axis::Down}, 80, AllLayers, Triggers::Ignore))
                player.SetPosition(ground->point + Vec3(0, 0.05f, 0));
            for (int turn = 0; turn < 8; ++turn) {
                player.SetRotation(Euler({0, 45.0f * static_cast<float>(turn), 0}));
                game.DrawFrame();
                const FrameStatistics figures = Display::Statistics();
                worst.draws = std::max(worst.draws, figures.drawCalls);
                worst.triangles = std::max(worst.triangles, figures.triangles);
            }
        }
    }
    return worst;
}

/// The median whole frame, drawn, while the player walks across the home island by the stick.
double WalkFrame(PlayDriver& game, int quality) {
    game.GoTo(SceneNames::HomeScene);
    Quality::SetLevel(quality);
    SceneObject& stick = PlayDriver::Find("Joystick");
    const Vec2 middle = PlayDriver::CenterOf(stick);
    game.Press(middle);
    game.Move(middle + Vec2(0, 60));
    std::vector<double> times;
    for (int i = 0; i < 240; ++i) {
        const auto start = Clock::now();
        game.DrawFrame();
        times.push_back(Milliseconds(Clock::now() - start));
        if (i == 120)
            game.Move(middle + Vec2(50, 40));
    }
    game.Release();
    return Median(times);
}

/// From the start of the program to the first drawn frame of the home island, with the agreement given and a save.
double LaunchSeconds(const std::string& program, const std::filesystem::path& dataFolder) {
    const std::filesystem::path log = dataFolder / "launch.log";
    // The last start's log, which may end with the line awaited, goes before the clock starts.
    std::filesystem::remove(log);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (!freopen(log.c_str(), "w", stderr))
            _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    double seconds = -1;
    const std::string marker = program.ends_with("wrackholt") ? "scene HomeLocation ready" : "first frame";
    while (Milliseconds(Clock::now() - start) < 60'000) {
        std::ifstream file(log);
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        if (text.find(marker) != std::string::npos) {
            seconds = Milliseconds(Clock::now() - start) / 1000;
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The game saves when it is asked to quit; the bare window has nothing to keep.
    kill(child, program.ends_with("wrackholt") ? SIGTERM : SIGKILL);
    waitpid(child, nullptr, 0);
    return seconds;
}

/// A player's game at 1280 x 720 and the quality that it chose, in a process of its own, so that neither this
/// benchmark's larger context and finest frames nor its extra trees count: every island is entered and looked round,
/// then the map. Answers the peak resident memory.
double VisitEveryIsland() {
    PlayDriver game({.context = {1280, 720}});
    game.Start();
    for (const std::string& scene : IslandScenes()) {
        game.GoTo(scene);
        for (int turn = 0; turn < 8; ++turn) {
            Player().SetRotation(Euler({0, 45.0f * static_cast<float>(turn), 0}));
            game.DrawFrame();
        }
    }
    game.GoTo(SceneNames::WorldMap);
    game.DrawFrame();
    return PeakResidentMegabytes();
}

/// Runs this program again to measure the memory of a game that only plays.
double PeakResidentMegabytesOfAPlayer() {
    const TemporaryFolder folder;
    const std::filesystem::path answer = folder.Path() / "peak";
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "game_bench", "--visit", answer.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream file(answer);
    double megabytes = -1;
    file >> megabytes;
    return megabytes;
}

/// A returning player's data folder: the agreement was given. The first start in it leaves a save.
std::filesystem::path ReturningPlayer(const std::filesystem::path& data) {
    const int version = AgreementConfig::FromJson(Resources::LoadText("Configs/PrivacyPolicy")).Version;
    std::filesystem::create_directories(data / "wrackholt");
    std::ofstream(data / "wrackholt/preferences.json") << "{\"PrivacyPolicyVersion\": " << version << "}\n";
    return data;
}

double LaunchRatio() {
    const TemporaryFolder folder;
    const std::filesystem::path data = ReturningPlayer(folder.Path());
    // The first of each also warms the disk cache.
    LaunchSeconds("build/release/wrackholt", data);
    LaunchSeconds("build/release/bare_window", data);
    std::vector<double> game, bare;
    for (int run = 0; run < 5; ++run) {
        game.push_back(LaunchSeconds("build/release/wrackholt", data));
        bare.push_back(LaunchSeconds("build/release/bare_window", data));
    }
    const double ratio = Median(game) / Median(bare);
    std::cout << "launch: " << Median(game) << " s, a bare window " << Median(bare) << " s\n";
    return ratio;
}

/// The start from a save just under the largest that the game reads, against the start from a usual one, in turns, each
/// beside the save before it.
double LargestSaveRatio() {
    const TemporaryFolder folder;
    const std::filesystem::path usual = ReturningPlayer(folder.Path() / "usual");
    const std::filesystem::path large = ReturningPlayer(folder.Path() / "large");
    const std::filesystem::path largest = folder.Path() / "largest.bin";
    // Made by a process of its own, whose rules have a host of their own.
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "game_bench", "--largest-save", largest.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    waitpid(child, nullptr, 0);
    // Each start sweeps the mail and saves as it quits, so each begins from the same file, with the same one beside it
    // as the save before it, as every returning player has one.
    const auto launchLarge = [&] {
        for (const char* name : {"save.bin", "save.bin.previous"})
            std::filesystem::copy_file(largest, large / "wrackholt" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return LaunchSeconds("build/release/wrackholt", large);
    };
    LaunchSeconds("build/release/wrackholt", usual);
    launchLarge();
    std::vector<double> usualStarts, largeStarts;
    for (int run = 0; run < 5; ++run) {
        largeStarts.push_back(launchLarge());
        usualStarts.push_back(LaunchSeconds("build/release/wrackholt", usual));
    }
    std::cout << "launch: from a save of " << std::filesystem::file_size(largest) << " bytes " << Median(largeStarts)
              << " s, from a usual one " << Median(usualStarts) << " s\n";
    return Median(largeStarts) / Median(usualStarts);
}

}  // namespace
}  // namespace Testing

int main(int argc, char** argv) {
    using namespace Testing;
    Log::Redirect([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            std::cerr << message << '\n';
    });
    if (argc == 3 && argv[1] == std::string_view("--visit")) {
        std::ofstream(argv[2]) << VisitEveryIsland() << '\n';
        return 0;
    }
    if (argc == 3 && argv[1] == std::string_view("--largest-save")) {
        // On the game's clock, so that the mail that is to be fresh is.
        ShippedDataHost host(".");
        host.now = SharedTime::UnixEpoch + SystemTimer::GetUnixTimeMs();
        Toolkit::Files::WriteDurably(argv[2], LargestSave());
        return 0;
    }
    nlohmann::ordered_json results;

    PlayDriver game;
    game.Start();
    results["launch_ratio"] = LaunchRatio();
    results["largest_save_ratio"] = LargestSaveRatio();
    const std::vector<std::string> scenes = IslandScenes();

    // A change of scene from the map to the largest island.
    std::string largest;
    size_t most = 0;
    for (const std::string& scene : scenes)
        if (const size_t count = InslandsMapping::GetMap(scene).Objects.size(); count > most)
            most = count, largest = scene;
    std::vector<double> changes;
    for (int run = 0; run < 3; ++run) {
        game.GoTo(SceneNames::WorldMap);
        const auto start = Clock::now();
        game.GoTo(largest);
        changes.push_back(Milliseconds(Clock::now() - start));
    }
    results["scene_change_ms"] = Median(changes);

    // Logic alone, on the busiest island where a creature comes to fight; then with ten times the trees and stones.
    std::vector<std::string> busiest = scenes;
    std::ranges::stable_sort(busiest, std::greater(),
                             [](const std::string& scene) { return InslandsMapping::GetMap(scene).Objects.size(); });
    for (const std::string& scene : busiest) {
        game.GoTo(scene);
        if (const auto foe = StartAFight(game)) {
            std::cout << "logic: on " << scene << ", in a fight with " << *foe << '\n';
            break;
        }
    }
    {
        const OnOneProcessor pinned;
        const std::vector<double> logic = LogicFrames(game, 900);
        results["logic_ms_median"] = Median(logic);
        results["logic_ms_p99"] = Percentile(logic, 0.99);
        results["logic_growth"] = LogicGrowth(game, MultiplyHarvestables());
    }

    for (const int quality : {0, 2, 5}) {
        const DrawFigures worst = WorstView(game, scenes, quality);
        results[Format("draws_q{0}", quality)] = worst.draws;
        results[Format("triangles_q{0}", quality)] = worst.triangles;
    }
    results["frame_ms_q0"] = WalkFrame(game, 0);
    results["frame_ms_q2"] = WalkFrame(game, 2);

    results["peak_rss_mb"] = PeakResidentMegabytesOfAPlayer();
    std::cout << "memory: a player's game " << results["peak_rss_mb"].get<double>() << " MB; this benchmark, with its "
              << "finest frames, larger context and extra trees, " << PeakResidentMegabytes() << " MB\n";

    // A late-game save, encoded and durably written.
    MakeLateGame(EngineSharedLogic::Instance()->SharedLogic());
    std::vector<double> saves;
    for (int run = 0; run < 50; ++run) {
        const auto start = Clock::now();
        EngineSharedLogic::Instance()->Save();
        saves.push_back(Milliseconds(Clock::now() - start));
    }
    results["save_ms"] = Median(saves);

    for (const auto& [key, value] : results.items())
        std::cout << std::left << std::setw(20) << key << value.dump() << '\n';
    Toolkit::Files::WriteDurably("build/bench.json", results.dump(2) + "\n");
    return 0;
}
