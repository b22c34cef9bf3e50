/*
 * Turns sprites, sectors and laid-out texts into textured, coloured vertices for the overlay
 * batch. A draw call multiplies its colour by the current tint, looks up a region of the atlas,
 * builds a style that holds texture, material and scissor, and projects its corners through
 * `toScreen`. Sprite pieces and characters then go through AddQuad, which drops what lies outside
 * `clip`, while sectors go to the batch as a triangle fan. The public transform, tint and clip are
 * read anew by each call, so they must be set before drawing.
 */
#include "engine/ui/drawing/Painter.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The corners run round the rectangle from `min`. AddQuad pairs positions with texture coordinates
// by index, so both must come in this order.
std::array<glm::vec2, 4> Corners(const Area& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

}  // namespace

void Painter::DrawSprite(const Brush& brush, const Area& rect, const Area& visible) {
    const Pixel color = Tint(brush.color);
    if (color.a == 0 || rect.IsEmpty())
        return;
    const Atlas::Region region = RegionOf(brush, rect);
    const OverlayStyle style = StyleOf(region.texture, brush.material);

    // Four lines each way cut the rectangle, and the picture, into nine.
    std::array<glm::vec2, 4> cuts = {rect.min, rect.min, rect.max, rect.max};
    // Without slicing the first two cuts coincide, and so do the last two, which leaves only the
    // middle piece with any size.
    std::array<glm::vec2, 4> shares = {glm::vec2(0), glm::vec2(0), glm::vec2(1), glm::vec2(1)};
    const bool isSliced = brush.sprite && brush.sprite->IsSliced();
    if (isSliced) {
        const Edges& border = brush.sprite->Border();
        // Borders wider than the rectangle shrink until they meet. Borders of 15 and 15 in a width
        // of 20 give 20 / 30, so each becomes 10 wide. The smaller ratio serves both axes, which
        // keeps the corners in proportion, and the 0.001 prevents a division by zero where there
        // is no border.
        const glm::vec2 room = rect.Size() / glm::max(border.Sum(), 0.001f);
        const float squeeze = std::min({1.f, room.x, room.y});
        cuts[1] += border.Min() * squeeze;
        cuts[2] -= border.Max() * squeeze;
        // The picture is cut at its full border even when the drawn border is squeezed: a border
        // of 8 in a sprite 32 wide always ends at 0.25.
        shares[1] += border.Min() / brush.sprite->Size();
        shares[2] -= border.Max() / brush.sprite->Size();
    }

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Area piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Area shown = piece.Intersection(visible);
            if (shown.IsEmpty())
                continue;
            const Area source{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            // Goes from a point to its share of the piece, then to its share of the picture, then
            // to the atlas. Measuring against `piece` and not `shown` makes a half-hidden piece
            // show half its picture instead of squeezing all of it in.
            const auto uvAt = [&](glm::vec2 point) {
                return region.uv.At(source.At((point - piece.min) / piece.Size()));
            };
            std::array<glm::vec2, 4> corners = ProjectCorners(shown);
            // Thin frame lines stay crisp only on whole pixels.
            if (isSliced && IsUpright())
                for (glm::vec2& corner : corners)
                    corner = glm::floor(corner + 0.501f);
            AddQuad(style, corners, {uvAt(shown.min), uvAt(shown.max)}, color);
        }
    }
}

// Builds a fan round the centre of the rectangle. The rim follows the rectangle's edge and not a
// circle, so a full turn covers the whole picture.
void Painter::DrawSector(const Brush& brush, const Area& rect, float from, float to) {
    const Pixel color = Tint(brush.color);
    if (color.a == 0 || rect.IsEmpty() || to <= from)
        return;
    const Atlas::Region region = RegionOf(brush, rect);
    std::vector<OverlayVertex> fan;
    const auto add = [&](glm::vec2 share) { fan.push_back({Project(rect.At(share)), region.uv.At(share), color}); };
    const auto addRim = [&](float turns) {
        // Sine for x and cosine for y make 0 point straight up and 0.25 to the right.
        const glm::vec2 ray(std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>()));
        // Dividing by the longer component pushes the ray out to the edge: at 0.125 turns both are
        // about 0.707, which gives the corner (1, 1).
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    add({0.5f, 0.5f});
    addRim(from);
    // The corners lie at odd eighths and need points of their own, or the rim would cut across
    // them. Both bounds are strict, so neither end is added twice: from 0 to 0.3 this adds 0.125
    // and 0.25.
    for (int eighth = static_cast<int>(std::floor(from * 8)) + 1; static_cast<float>(eighth) < to * 8; ++eighth)
        addRim(static_cast<float>(eighth) / 8);
    addRim(to);

    std::vector<uint32_t> indices;
    for (uint32_t i = 2; i < fan.size(); ++i)
        indices.insert(indices.end(), {0, i - 1, i});
    _batch.AddTriangles(StyleOf(region.texture, brush.material), fan, indices);
}

void Painter::DrawText(const TextLayout& text, const Pen& pen, glm::vec2 anchor, float alignment) {
    // Text at rest sits on whole pixels. Text that is turned or scaled is drawn from the same pictures, moved freely.
    const float scale = _batch.canvasScale;
    const bool isAtRest =
        IsUpright() && std::abs(toScreen[0].x - scale) < 0.001f && std::abs(toScreen[1].y - scale) < 0.001f;
    // Made once for the scissor that all characters share; the texture follows from each
    // character's region.
    OverlayStyle style = StyleOf(nullptr, nullptr);

    for (const TextLayout::Glyph& glyph : text.glyphs) {
        // A pass that ignores colour tags still takes their alpha, so the shadow of a
        // half-transparent word fades with it.
        glm::vec4 color = pen.color;
        if (glyph.color && pen.followsColorTags)
            color = glm::vec4(glm::vec3(*glyph.color), color.a);
        if (glyph.color)
            color.a *= glyph.color->a;

        // The distance from the anchor down to the baseline. The second line at size 20 lies (1.2
        // + 0.94) * 20 = 42.8 below; y grows upwards, hence the minus.
        const float drop = (static_cast<float>(glyph.line) * Font::LineHeight + Font::Ascent) * text.fontSize;
        const glm::vec2 origin = anchor + glm::vec2(glyph.x - text.lineWidths[glyph.line] * alignment, -drop);
        const glm::vec2 exact = Project(origin);
        // Only x keeps its fraction, as a phase that picks a picture drawn with that shift. If
        // there were four phases, 10.6 would become pixel 10 and phase 2. The baseline goes to the
        // nearest whole pixel.
        const glm::vec2 whole(std::floor(exact.x), std::floor(exact.y + 0.501f));
        const int phase = isAtRest ? static_cast<int>((exact.x - whole.x) * Atlas::Phases) : 0;

        const Atlas::Region& region =
            _atlas.Find(pen.face, glyph.character, text.fontSize * scale, phase, pen.spread * scale);
        if (style.texture != region.texture)
            style.texture = region.texture;
        // The box is in pixels at canvas scale. At rest it is added to the whole pixel as it is;
        // otherwise it is divided back into canvas units before projection.
        const Area& box = region.pixels;
        AddQuad(style,
                isAtRest ? Corners({whole + box.min, whole + box.max})
                         : ProjectCorners({origin + box.min / scale, origin + box.max / scale}),
                region.uv, Tint(color));
    }
}

Pixel Painter::Tint(glm::vec4 color) const {
    return ToPixel(color * tint);
}

Atlas::Region Painter::RegionOf(const Brush& brush, const Area& rect) {
    // The shine's band travels across texture coordinates, which must therefore span the picture.
    if (brush.material && brush.material->GetShader() == Shader::Shine)
        return {brush.sprite ? brush.sprite->GetTexture() : nullptr, {{0, 1}, {1, 0}}};
    if (!brush.sprite)
        return _atlas.White();
    const Texture& picture = *brush.sprite->GetTexture();
    // A sliced sprite keeps its border at its own size however far it is stretched, so that size,
    // not the rectangle's, decides how much detail is needed.
    const glm::vec2 units = brush.sprite->IsSliced() ? brush.sprite->Size() : rect.Size();
    // The lengths of the matrix columns give the scale of each axis even when the widget is
    // turned.
    const glm::vec2 onScreen = units * glm::vec2(glm::length(toScreen[0]), glm::length(toScreen[1]));
    const glm::vec2 reduction = glm::vec2(picture.Width(), picture.Height()) / glm::max(onScreen, 1.f);
    // The axis that is reduced least decides: with 4 across and 2 down the atlas is asked for 2,
    // so neither axis loses detail it could show.
    return _atlas.Find(brush.sprite, std::min(reduction.x, reduction.y));
}

OverlayStyle Painter::StyleOf(const TexturePtr& texture, const MaterialPtr& material) const {
    OverlayStyle style{texture, material};
    // An unclipped style keeps its default scissor. Both edges are rounded before the size is
    // taken, so clips that share an edge still meet: 10.4 to 20.6 becomes 10 to 21, 11 wide. A
    // clip turned inside out gets size 0.
    if (clip != screen) {
        const glm::ivec2 min(glm::round(clip.min));
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.max)) - min, 0);
        style.scissor = PixelRect{min.x, min.y, size.x, size.y};
    }
    return style;
}

std::array<glm::vec2, 4> Painter::ProjectCorners(const Area& rect) const {
    std::array<glm::vec2, 4> corners = Corners(rect);
    for (glm::vec2& corner : corners)
        corner = Project(corner);
    return corners;
}

void Painter::AddQuad(const OverlayStyle& style, const std::array<glm::vec2, 4>& corners, const Area& uv, Pixel color) {
    Area bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    // The test uses the bounding box, so a turned quad may pass without touching the clip; the
    // scissor cuts what sticks out.
    if (bounds.Intersection(clip).IsEmpty())
        return;
    const std::array<glm::vec2, 4> source = Corners(uv);
    _batch.AddQuad(style, {{{corners[0], source[0], color},
                            {corners[1], source[1], color},
                            {corners[2], source[2], color},
                            {corners[3], source[3], color}}});
}

}  // namespace Engine
