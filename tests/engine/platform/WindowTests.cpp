#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/platform/Window.h"

namespace Engine {
namespace {

struct Fit {
    const char* display;
    glm::ivec2 usable;
    WindowFrame frame;
    glm::ivec2 expected;
};

TEST(Window, OpensAtItsSizeOrTheLargestOfItsShapeThatTheDisplayHasRoomFor) {
    const Fit fits[] = {
        {"a large display", {1920, 1040}, {}, {1280, 720}},
        {"exactly the size", {1280, 720}, {}, {1280, 720}},
        {"a small wide one, height bound", {800, 480}, {}, {800, 450}},
        {"the same with a title bar", {800, 480}, {.top = 30, .left = 2, .bottom = 2, .right = 2}, {796, 447}},
        {"a tall one, width bound", {600, 1000}, {}, {600, 337}},
        {"high but narrow for the frame", {1280, 1000}, {.top = 28, .left = 4, .bottom = 4, .right = 4}, {1272, 715}},
        {"a short wide one, height bound", {2560, 400}, {.top = 40}, {640, 360}},
        {"nothing known", {0, 0}, {}, {1280, 720}},
        {"a frame larger than the display", {100, 100}, {.top = 120}, {1280, 720}},
    };
    for (const auto& [display, usable, frame, expected] : fits)
        EXPECT_EQ(FitWindow({1280, 720}, usable, frame), expected) << display;
}

TEST(Window, TheDataFolderFollowsTheBaseDirectoryRules) {
    const struct {
        const char* what;
        const char* dataHome;
        const char* home;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"the data home given", "/data", "/home/ann", "/data/wrackholt"},
        {"with a slash at its end", "/data/", "/home/ann", "/data/wrackholt"},
        {"none given", nullptr, "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"an empty one", "", "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"a relative one", "data", "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"a relative one starting with a dot", "./data", "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"neither", nullptr, nullptr, std::nullopt},
        {"a relative home alone", "", "ann", std::nullopt},
    };
    for (const auto& [what, dataHome, home, expected] : cases)
        EXPECT_EQ(DataFolderIn("wrackholt", dataHome, home), expected) << what;
}

TEST(Window, NamesNoSessionBusOnlyWhereTheEnvironmentWouldHaveOneLaunched) {
    const std::filesystem::path folder = testing::TempDir() + "session_bus";
    std::filesystem::remove_all(folder);
    const std::filesystem::path withBus = folder / "with_bus", withFile = folder / "with_file",
                                empty = folder / "empty";
    for (const auto& made : {withBus, withFile, empty})
        std::filesystem::create_directories(made);
    std::ofstream(withFile / "bus") << "not a socket";
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string socketPath = (withBus / "bus").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* what;
        const char* named;
        std::string runtimeFolder;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a bus that the environment names", "unix:path=/run/user/1000/bus", empty.string(), std::nullopt},
        {"the user's own bus", nullptr, withBus.string(), std::nullopt},
        {"an empty name and the user's own bus", "", withBus.string(), std::nullopt},
        {"no runtime folder", nullptr, "", "disabled:"},
        {"a runtime folder without a bus", nullptr, empty.string(), "disabled:"},
        {"a file where the bus would be", "", withFile.string(), "disabled:"},
    };
    for (const auto& [what, named, runtimeFolder, expected] : cases)
        EXPECT_EQ(SessionBusToName(named, runtimeFolder.empty() ? nullptr : runtimeFolder.c_str()), expected) << what;
    close(listening);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
