#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A ribbon through points of the world. Its material's "_MainTex" repeats along it in u; it starts with a plain white
/// `Shader::Transparent`.
class LineRenderer : public Renderer {
public:
    /// Repeating white pictures to tint through "_Color": arrowheads that point along the line, and round dashes.
    static TexturePtr Arrows();
    static TexturePtr Dashes();

    LineRenderer();

    Bounds WorldBounds() const override;
    void Collect(Collector& collector) override;

    std::vector<Vec3> points;
    float width = 0.4f;         ///< metres
    float repeatLength = 0.8f;  ///< metres of line to one picture
    bool liesFlat = true;       ///< on the ground or the water; otherwise it turns to face the camera

private:
    MeshPtr _ribbon = std::make_shared<Mesh>();
};

/// Lines for developers, which last one frame. They are collected always and drawn only when switched on.
class DebugDraw {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    static void Line(Vec3 from, Vec3 to, Color color = {});
    static void WireSphere(Vec3 center, float radius, Color color = {});
    static void WireBox(Vec3 center, Vec3 size, Color color = {}, Quat rotation = NoRotation);

    static const std::vector<Segment>& Segments();
    static void SetVisible(bool visible);

    // For the frame loop.
    static void Clear();
    static void Collect(Collector& collector);
};

}  // namespace Engine
