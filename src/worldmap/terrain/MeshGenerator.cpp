#include "worldmap/terrain/MeshGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/platform/Worker.h"
#include "engine/render/Renderer.h"

namespace IslandGeneration {
namespace {

MeshParams Lattice(int width, float spacing, const Grid& heightsMap, float maxHeight, float offset) {
    const auto vertex = [width](int row, int column) { return static_cast<uint32_t>(row * width + column); };

    MeshParams mesh;
    for (int r = 0; r < width; ++r) {
        std::vector<Vec3>& row = mesh.vertexRows.emplace_back();
        const bool odd = r % 2 == 1;
        for (int c = 0; c < width; ++c) {
            const Vec2 cell(c, r);
            row.emplace_back(cell.x * spacing - offset - (odd ? spacing / 2 : 0), heightsMap(c, r) * maxHeight,
                             cell.y * spacing - offset);
            mesh.uvs.push_back(cell);

            // The column of the row before that lies half a cell to the right.
            const int right = odd ? c : c + 1;
            if (r == 0 || right < 2 || right >= width)
                continue;
            mesh.triangles.insert(mesh.triangles.end(), {vertex(r, c), vertex(r - 1, right), vertex(r - 1, right - 1)});
            if (c >= 2)
                mesh.triangles.insert(mesh.triangles.end(), {vertex(r, c), vertex(r - 1, right - 1), vertex(r, c - 1)});
        }
    }
    return mesh;
}

}  // namespace

Routine MeshRecipe::Build(GridPtr heights, Generate generate) {
    MeshParams params;
    const Routine work = RunOnWorker([&, spacing = _spacing, maxHeight = _maxHeight] {
        params = generate(heights->Width(), spacing, *heights, maxHeight);
    });
    co_await work;

    const auto mesh = std::make_shared<Mesh>();
    mesh->name = "Island";
    for (const std::vector<Vec3>& row : params.vertexRows)
        mesh->vertices.insert(mesh->vertices.end(), row.begin(), row.end());
    mesh->triangles = std::move(params.triangles);
    mesh->uvs = std::move(params.uvs);
    mesh->RecalculateNormals();
    _meshFilter->mesh = mesh;
    _meshCollider->SetMesh(std::make_shared<CollisionMesh>(mesh->vertices, mesh->triangles));
}

MeshParams IslandMeshGenerator::GenerateMeshParams(int width, float spacing, const Grid& heightsMap, float maxHeight) {
    return Lattice(width, spacing, heightsMap, maxHeight, static_cast<float>(width) / 2 * spacing);
}

MeshParams MeshGenerator::GenerateMeshParams(int width, float spacing, const Grid& heightsMap, float maxHeight) {
    return Lattice(width, spacing, heightsMap, maxHeight, static_cast<float>(width) / (2 * spacing));
}

}  // namespace IslandGeneration
