#pragma once

#include <functional>

#include "engine/render/Display.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/gl/GpuObjects.h"

namespace Engine {

/// Draws plans and overlays with OpenGL ES 3. It must be made, used and destroyed while one context is current.
class GraphicsDevice {
public:
    GraphicsDevice();

    /// Draws once, into a pixel that the first frame clears, with the 2D program and then with the world's main ones
    /// until `enough` says so. Consults no shader globals meanwhile, which the scene's thread may be changing.
    /// Makes the main programs with `switches`, the shader switches that the first frame is expected to have.
    void Prepare(const std::function<bool()>& enough, unsigned switches);
    unsigned Switches() const { return _switches; }

    void BeginFrame(int width, int height);
    void Draw(const ViewPlan& plan);
    /// Draws over the screen, which is first cleared to black if no camera has drawn to it.
    void Draw(const OverlayBatch& overlay);

    TexturePtr ReadScreen() const;
    const FrameStatistics& Statistics() const { return _statistics; }

private:
    void DrawShadows(const ViewPlan& plan);
    void BindTarget(const ViewPlan& plan);
    void Finish(const ViewPlan& plan);
    void DrawBatches(const ViewPlan& plan, const std::vector<Batch>& batches, const Mat4& viewProjection);
    const Program& Prepare(const ViewPlan& plan, const Batch& batch);
    void Submit(const Batch& batch);
    void DrawFlat(const OverlayBatch& overlay);
    void FillProperties(const Program& program, const Material& material);
    void Count(size_t triangles);

    GpuCache _cache;
    GlName _instances{glGenBuffers, glDeleteBuffers};
    GlName _someIndices{glGenBuffers, glDeleteBuffers};
    GlName _flatLayout{glGenVertexArrays, glDeleteVertexArrays};
    GlName _flatVertices{glGenBuffers, glDeleteBuffers};
    GlName _flatIndices{glGenBuffers, glDeleteBuffers};
    Framebuffer _shadowMap;
    Framebuffer _multisampled;
    TexturePtr _blobs;
    TexturePtr _finished;  ///< the screen's picture before its effect
    TexturePtr _white = std::make_shared<Texture>(1, 1, Pixel(255));
    Material _plainOverlay{Shader::Overlay};
    GLenum _screenFormat = GL_RGBA8;
    GLenum _multisampledFormat = 0;
    int _mostSamples = 0;

    int _width = 0;
    int _height = 0;
    unsigned _switches = 0;
    bool _screenDrawn = false;
    bool _preparing = false;
    FrameStatistics _statistics;
};

}  // namespace Engine
