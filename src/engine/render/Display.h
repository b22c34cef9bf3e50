#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/Texture.h"

namespace Engine {

class OverlayBatch;

/// What the last drawn frame sent to the graphics device: shadows, all cameras and the overlay.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames into the current GL context. Nothing touches GL before the first `Draw`, and everything made there is
/// freed when the run ends, which must be while that context still lives.
class Display {
public:
    /// Every camera, and then `overlay`.
    static void Draw(const OverlayBatch& overlay);
    /// Does ahead, in the current context, some of what the first frames would wait for and what needs nothing of the
    /// scene: the driver's compiler, the 2D program and the world's main ones, each drawn with once, until `enough`
    /// says so. The programs take the shader switches that the last run's first frame had. It touches nothing but the
    /// drawing's own state and the preferences, so the runtime may be stepped on another thread meanwhile.
    static void Prepare(const std::function<bool()>& enough);
    static FrameStatistics Statistics();

    /// The frame just drawn; take it before the window presents it. Raises when nothing has been drawn.
    static TexturePtr Screenshot();
    /// As a PNG file, making its folder if need be.
    static void SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace Engine
