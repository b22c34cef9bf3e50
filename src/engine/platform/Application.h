#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/BuildSettings.h"
#include "base/Rng.h"
#include "engine/platform/Machine.h"

namespace Engine {

/// Everything that sets one run of the game apart from another.
struct RunSettings {
    Machine* machine = nullptr;        ///< outlives the run
    std::filesystem::path dataFolder;  ///< none: the run reads and writes no file of the player's
    std::filesystem::path resourceFolder;
    BuildSettings build;
    uint64_t seed = 0;
    glm::ivec2 screenSize{1280, 720};  ///< pixels
    bool sound = false;                ///< whether to open a sound device
};

/// The running game's view of its surroundings.
namespace Application {

const RunSettings& Settings();
const BuildSettings& Build();
Machine& Device();
const std::filesystem::path& DataFolder();
/// A random id that is kept in the preferences.
std::string DeviceId();
/// An empty address opens nothing.
void OpenUrl(const std::string& url);

/// In pixels. Screen positions count from the lower left corner.
Vec2 ScreenSize();
void SetScreenSize(glm::ivec2 pixels);

/// Ends the game when this frame is over. A signal from the system does so at once.
void Quit();
bool IsQuitting();
/// The player asks to close the game, as the desktop's close button does. Without a handler the game ends; with one,
/// the handler decides, and may ask the player first.
void AskToClose();
/// An empty handler lets closing end the game at once.
void SetCloseHandler(std::function<void()> handler);

/// For the runtime.
void Begin(RunSettings settings);

}  // namespace Application

/// The run's seeded generator.
namespace Random {

Rng& Generator();
/// In [0, 1).
float Value();
/// Without `max`.
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace Random

}  // namespace Engine
