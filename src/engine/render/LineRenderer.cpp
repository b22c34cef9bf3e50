/*
 * Turns lines into ribbons of triangles, built anew whenever a collector for the screen asks. Both
 * kinds go through AddRung, which appends two vertices and can join them to the pair before:
 * LineRenderer makes one strip through its points, DebugDraw a separate strip for each segment.
 * Debug segments pile up in one shared list until Clear, so a frame must collect them before it
 * clears them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/frame/Collector.h"

namespace Engine {
namespace {

struct DebugLines {
    std::vector<DebugDraw::Segment> segments;
    bool visible = false;
    MeshPtr mesh = std::make_shared<Mesh>();
    std::vector<MaterialPtr> materials{Material::Create(Shader::Transparent)};
};

Global<DebugLines> debugLines;

/// `distanceTo` measures from the shape's edge, negative inside, over a tile from -1 to 1. A darker rim keeps the shape
/// readable on pale sand.
TexturePtr Stencil(float (*distanceTo)(Vec2)) {
    constexpr int Size = 64;
    auto texture = std::make_shared<Texture>(Size, Size);
    texture->wrap = Texture::Wrap::Repeat;
    texture->mipmaps = true;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float distance = distanceTo((Vec2(x, y) + 0.5f) * (2.0f / Size) - 1.0f);
            // Fill falls from 1 at distance -1/32 to 0 at +1/32, about two pixels. The rim's alpha
            // stays 0.6 out to 0.075 and ends at 0.1375.
            const float fill = Clamp01(0.5f - distance * 16);
            texture->SetPixel(
                x, y, ToPixel({Vec3(Lerp(0.3f, 1, fill)), std::max(fill, 0.6f * Clamp01(2.2f - distance * 16))}));
        }
    return texture;
}

/// Adds a pair of vertices across a ribbon, joined to the pair before unless it `begins` one.
void AddRung(Mesh& mesh, Vec3 point, Vec3 aside, float u, Color color, bool begins) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {point - aside, point + aside});
    mesh.uvs.insert(mesh.uvs.end(), {{u, 0}, {u, 1}});
    mesh.colors.insert(mesh.colors.end(), 2, ToPixel(color.ToVec4()));
    // A second rung has first = 2 and adds 0, 2, 3 and 0, 3, 1. The first rung of a mesh has to
    // begin a ribbon, or first - 2 would wrap below zero.
    if (!begins)
        mesh.triangles.insert(mesh.triangles.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
}

}  // namespace

TexturePtr LineRenderer::Arrows() {
    // At y = 0 the band covers x from 0.03 to 0.47, and at y = 0.8 or -0.8 from -0.45 to -0.01, so
    // the tip points towards greater u.
    static const TexturePtr arrows = Stencil([](Vec2 place) {
        return std::max(std::abs(place.x + std::abs(place.y) * 0.6f - 0.25f) - 0.22f, std::abs(place.y) - 0.8f);
    });
    return arrows;
}

TexturePtr LineRenderer::Dashes() {
    static const TexturePtr dashes = Stencil([](Vec2 place) {
        return glm::length(Vec2(std::max(std::abs(place.x) - 0.35f, 0.0f) * 2.5f, place.y)) - 0.72f;
    });
    return dashes;
}

LineRenderer::LineRenderer() {
    SetSharedMaterial(Material::Create(Shader::Transparent));
    castsShadows = false;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : points)
        bounds.Include(point);
    return bounds;
}

void LineRenderer::Collect(Collector& collector) {
    if (points.size() < 2 || !collector.IsForScreen())
        return;
    _ribbon->Clear();
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = points[i > 0 ? i - 1 : 0];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)];
        // The sum of both unit directions sets the rung halfway through a bend. At either end one
        // difference is zero, so this relies on Normalized giving zero for it.
        const Vec3 along = Normalized(points[i] - before) + Normalized(after - points[i]);
        const Vec3 facing = liesFlat ? Axis::Up : collector.Eye() - points[i];
        length += Distance(before, points[i]);
        // With repeatLength 0.8, a point 2 metres along gets u = 2.5, the middle of the third
        // picture.
        AddRung(*_ribbon, points[i], Normalized(glm::cross(facing, along)) * (width / 2), length / repeatLength, {},
                i == 0);
    }
    collector.Add(_ribbon, SharedMaterials(), Mat4(1), Collector::Role::Vital);
}

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
    debugLines->segments.push_back({from, to, color});
}

void DebugDraw::WireSphere(Vec3 center, float radius, Color color) {
    constexpr int Step = 20;
    // Three circles, in the xz, xy and yz planes, of 360 / 20 = 18 lines each.
    for (const Quat& plane : {NoRotation, Euler(90, 0, 0), Euler(0, 0, 90)}) {
        const auto at = [&](int degrees) {
            return center + plane * Euler(0, static_cast<float>(degrees), 0) * Vec3(0, 0, radius);
        };
        for (int degrees = 0; degrees < 360; degrees += Step)
            Line(at(degrees), at(degrees + Step), color);
    }
}

void DebugDraw::WireBox(Vec3 center, Vec3 size, Color color, Quat rotation) {
    const auto corner = [&](int bits) {
        // Bits 0, 1 and 2 pick the side in x, y and z: 5 gives (0.5, -0.5, 0.5) times the size.
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    // An edge is drawn only from the corner whose bit is clear, so the 12 edges come once each.
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis))
                Line(corner(bits), corner(bits | axis), color);
}

const std::vector<DebugDraw::Segment>& DebugDraw::Segments() {
    return debugLines->segments;
}

void DebugDraw::SetVisible(bool visible) {
    debugLines->visible = visible;
}

void DebugDraw::Clear() {
    debugLines->segments.clear();
}

void DebugDraw::Collect(Collector& collector) {
    if (!debugLines->visible || debugLines->segments.empty() || !collector.IsForScreen())
        return;
    Mesh& mesh = *debugLines->mesh;
    mesh.Clear();
    for (const auto& [from, to, color] : debugLines->segments) {
        // Half the line's width grows with the apparent distance, so lines look about equally
        // thick near and far: at 10 it is 0.015.
        const Vec3 aside = Normalized(glm::cross(collector.Eye() - from, to - from)) * 0.0015f;
        AddRung(mesh, from, aside * collector.ApparentDistance(from), 0, color, true);
        AddRung(mesh, to, aside * collector.ApparentDistance(to), 0, color, false);
    }
    collector.Add(debugLines->mesh, debugLines->materials, Mat4(1), Collector::Role::Vital);
}

}  // namespace Engine
