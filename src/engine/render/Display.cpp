#include "engine/render/Display.h"

#include <string_view>
#include <utility>

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/frame/Collector.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace Engine {
namespace {

Global<std::unique_ptr<GraphicsDevice>> device;
Global<bool> hasDrawn;

/// The shader switches of the first frame of a run. The next run's preparing makes its programs with them, since the
/// scene that sets the switches starts only as the preparing ends, and programs with other switches go unused.
constexpr std::string_view FirstSwitches = "FirstFrameShaderSwitches";

GraphicsDevice& Device() {
    if (!*device)
        device = std::make_unique<GraphicsDevice>();
    return **device;
}

}  // namespace

void Display::Draw(const OverlayBatch& overlay) {
    GraphicsDevice& graphics = Device();
    const glm::ivec2 size = glm::max(glm::ivec2(Application::ScreenSize()), 1);
    graphics.BeginFrame(size.x, size.y);
    if (!std::exchange(*hasDrawn, true))
        Preferences::SetInt(FirstSwitches, static_cast<int>(graphics.Switches()));

    std::vector<Camera*> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
        FrameStatistics spent = graphics.Statistics();
        spent.drawCalls += static_cast<int>(overlay.Runs().size());
        spent.triangles += static_cast<int>(overlay.Indices().size() / 3);
        graphics.Draw(Collector::Plan(*camera, spent));
    }
    graphics.Draw(overlay);
}

void Display::Prepare(const std::function<bool()>& enough) {
    Device().Prepare(enough, static_cast<unsigned>(Preferences::GetInt(FirstSwitches)));
}

FrameStatistics Display::Statistics() {
    return *device ? (*device)->Statistics() : FrameStatistics();
}

TexturePtr Display::Screenshot() {
    if (!*device)
        throw std::logic_error("No frame has been drawn");
    return (*device)->ReadScreen();
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Files::WriteDurably(file, Screenshot()->EncodePng());
}

}  // namespace Engine
