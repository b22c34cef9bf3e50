/*
 * Gathers triangles into shared vertex and index lists, split into runs of one style.
 */
#include "engine/render/OverlayBatch.h"

namespace Engine {

void OverlayBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void OverlayBatch::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                                std::span<const uint32_t> indices) {
    if (indices.empty())
        return;
    // Only the latest run can grow; joining an earlier one would change the drawing order.
    if (_runs.empty() || _runs.back().style != style)
        _runs.push_back({style, static_cast<uint32_t>(_indices.size()), 0});
    _runs.back().indexCount += static_cast<uint32_t>(indices.size());

    // Taken before the vertices are added, so the caller's index 0 means its own first vertex.
    const auto base = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const uint32_t index : indices)
        _indices.push_back(base + index);
}

void OverlayBatch::AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners) {
    static constexpr uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, indices);
}

}  // namespace Engine
