#pragma once

#include "engine/render/OverlayBatch.h"
#include "engine/ui/drawing/Atlas.h"
#include "engine/ui/text/TextLayout.h"

#include <glm/mat3x2.hpp>

namespace Engine {

/// Turns sprites and texts into the triangles of an overlay batch. Whoever walks the widgets sets the public state for
/// each; the widget then draws in its own units.
class Painter {
public:
    /// What a picture is drawn with. No sprite means plain colour.
    struct Brush {
        const SpritePtr& sprite;
        const MaterialPtr& material;
        glm::vec4 color;
    };

    /// How a text is drawn once; a shadow or an outline is a pass of its own.
    struct Pen {
        FontFace face = FontFace::Regular;
        glm::vec4 color{1};
        float spread = 0;  ///< thickens the characters
        bool followsColorTags = true;
    };

    Painter(OverlayBatch& batch, Atlas& atlas) : _batch(batch), _atlas(atlas) {}

    /// Stretches the sprite over `rect`, keeping its border, and draws the part within `visible`.
    void DrawSprite(const Brush& brush, const Area& rect, const Area& visible);
    /// The slice between two bearings, in turns clockwise from straight up.
    void DrawSector(const Brush& brush, const Area& rect, float from, float to);
    /// `anchor` is the top of the first line; `alignment` is the share of each line's width that lies left of it.
    void DrawText(const TextLayout& text, const Pen& pen, glm::vec2 anchor, float alignment);

    float CanvasScale() const { return _batch.canvasScale; }

    glm::mat3x2 toScreen{1};
    glm::vec2 shift{0};  ///< pixels by which the objects below this one are drawn out of place
    glm::vec4 tint{1};
    Area screen;  ///< pixels
    Area clip;    ///< pixels

private:
    glm::vec2 Project(glm::vec2 point) const { return toScreen * glm::vec3(point, 1); }
    bool IsUpright() const { return toScreen[0].y == 0 && toScreen[1].x == 0; }
    Pixel Tint(glm::vec4 color) const;
    Atlas::Region RegionOf(const Brush& brush, const Area& rect);
    OverlayStyle StyleOf(const TexturePtr& texture, const MaterialPtr& material) const;
    void AddQuad(const OverlayStyle& style, const std::array<glm::vec2, 4>& corners, const Area& uv, Pixel color);
    std::array<glm::vec2, 4> ProjectCorners(const Area& rect) const;

    OverlayBatch& _batch;
    Atlas& _atlas;
};

}  // namespace Engine
