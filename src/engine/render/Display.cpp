#include "engine/render/Display.h"

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/frame/Collector.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace Engine {
namespace {

Global<std::unique_ptr<GraphicsDevice>> device;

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
    Device().Prepare(enough);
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
