/*
 * Holds the state of the current run and answers the game's questions about settings, device,
 * screen and closing from it. Begin must come first, as it supplies the settings and seeds the
 * generator behind Random. Quitting merely raises a flag for others to read.
 */
#include "engine/platform/Application.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "base/Global.h"
#include "engine/platform/Preferences.h"

namespace Engine {

namespace {

Global<RunSettings> run;
Global<bool> quitting;
Global<std::function<void()>> closeHandler;
Global<Rng> generator;

}  // namespace

namespace Application {

const RunSettings& Settings() {
    return *run;
}
const BuildSettings& Build() {
    return run->build;
}

Machine& Device() {
    if (!run->machine)
        throw std::logic_error("The engine is not running");
    return *run->machine;
}

const std::filesystem::path& DataFolder() {
    return run->dataFolder;
}

// Drawn from the system's source rather than the run's generator, so equal seeds do not give equal
// ids. Four padded numbers make 32 hex digits.
std::string DeviceId() {
    constexpr std::string_view Key = "DeviceId";
    if (!Preferences::Has(Key)) {
        std::random_device random;
        Preferences::SetString(Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::GetString(Key);
}

void OpenUrl(const std::string& url) {
    if (!url.empty())
        Device().OpenUrl(url);
}

Vec2 ScreenSize() {
    return run->screenSize;
}
void SetScreenSize(glm::ivec2 pixels) {
    // Each side is at least 1, so dividing by it is possible: (0, 720) becomes (1, 720).
    run->screenSize = glm::max(pixels, 1);
}
void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return *quitting;
}
void AskToClose() {
    // A copy: the handler may replace itself.
    if (const std::function<void()> handler = *closeHandler)
        handler();
    else
        Quit();
}
void SetCloseHandler(std::function<void()> handler) {
    closeHandler = std::move(handler);
}

void Begin(RunSettings settings) {
    generator = Rng(settings.seed);
    run = std::move(settings);
}

}  // namespace Application

namespace Random {

Rng& Generator() {
    return *generator;
}
float Value() {
    return generator->Value();
}
int Range(int min, int max) {
    return generator->Range(min, max);
}
float Range(float min, float max) {
    return generator->Range(min, max);
}

// The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which encloses a
// quarter of the disc.
Vec2 InsideUnitCircle() {
    const float angle = Value() * 2 * Pi;
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

// Draws from the enclosing cube until a point falls inside, about two tries on average, so the
// number of values consumed varies.
Vec3 InsideUnitSphere() {
    Vec3 point;
    do {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    } while (SqrLength(point) > 1);
    return point;
}

}  // namespace Random

}  // namespace Engine
