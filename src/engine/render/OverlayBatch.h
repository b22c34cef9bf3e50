#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct OverlayVertex {
    glm::vec2 position;  ///< screen pixels, origin bottom left
    glm::vec2 uv;        ///< (0, 0) is the texture's top left corner
    Pixel color;         ///< multiplies the texture
};

/// What a run of overlay triangles is drawn with.
struct OverlayStyle {
    TexturePtr texture;                ///< null draws plain colour
    MaterialPtr material;              ///< null, or one of the 2D shaders
    std::optional<PixelRect> scissor;  ///< screen pixels, origin bottom left

    bool operator==(const OverlayStyle&) const = default;
};

/// The 2D triangles of one frame, drawn in order over everything else. Neighbours of one style cost one draw call.
class OverlayBatch {
public:
    struct Run {
        OverlayStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    /// `indices` count from the first of `vertices`; either winding is drawn.
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                      std::span<const uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners);

    const std::vector<OverlayVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }

    /// Pixels to a canvas unit. The round 2D shaders take their lengths in canvas units from the screen's centre.
    float canvasScale = 1;

private:
    std::vector<OverlayVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace Engine
