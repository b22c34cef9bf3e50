#pragma once

#include <filesystem>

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
    static FrameStatistics Statistics();

    /// The frame just drawn; take it before the window presents it. Raises when nothing has been drawn.
    static TexturePtr Screenshot();
    /// As a PNG file, making its folder if need be.
    static void SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace Engine
