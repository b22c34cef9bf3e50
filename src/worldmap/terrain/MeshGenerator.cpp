#include "worldmap/terrain/MeshGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/platform/Worker.h"
#include "engine/render/Renderer.h"

namespace IslandGeneration {
namespace {

constexpr int LighterSteps[] = {2, 4};  ///< cells of the full lattice to one of a lighter version's

/// The triangles of a square lattice whose odd rows lie half a cell to the left, row after row.
std::vector<uint32_t> LatticeTriangles(int width) {
    const auto vertex = [width](int row, int column) { return static_cast<uint32_t>(row * width + column); };
    std::vector<uint32_t> triangles;
    for (int r = 1; r < width; ++r) {
        for (int c = 0; c < width; ++c) {
            // The column of the row before that lies half a cell to the right.
            const int right = r % 2 == 1 ? c : c + 1;
            if (right < 2 || right >= width)
                continue;
            triangles.insert(triangles.end(), {vertex(r, c), vertex(r - 1, right), vertex(r - 1, right - 1)});
            if (c >= 2)
                triangles.insert(triangles.end(), {vertex(r, c), vertex(r - 1, right - 1), vertex(r, c - 1)});
        }
    }
    return triangles;
}

MeshParams Lattice(int width, float spacing, const Grid& heightsMap, float maxHeight, float offset) {
    MeshParams mesh;
    for (int r = 0; r < width; ++r) {
        std::vector<Vec3>& row = mesh.vertexRows.emplace_back();
        const bool odd = r % 2 == 1;
        for (int c = 0; c < width; ++c) {
            const Vec2 cell(c, r);
            row.emplace_back(cell.x * spacing - offset - (odd ? spacing / 2 : 0), heightsMap(c, r) * maxHeight,
                             cell.y * spacing - offset);
            mesh.uvs.push_back(cell);
        }
    }
    mesh.triangles = LatticeTriangles(width);
    return mesh;
}

/// Lifts a lighter lattice where the full one bulges above it, so that what stands on the full ground never floats over
/// the lighter: each corner of a lighter triangle rises by the most that a full vertex inside it lies above it.
void LiftOver(MeshParams& lighter, const MeshParams& full, int step) {
    const auto fullWidth = static_cast<int>(full.vertexRows.size());
    const auto width = static_cast<int>(lighter.vertexRows.size());
    const auto vertex = [&](uint32_t index) -> Vec3& { return lighter.vertexRows[index / width][index % width]; };
    std::vector<float> lift(lighter.uvs.size(), 0);
    for (size_t t = 0; t + 2 < lighter.triangles.size(); t += 3) {
        const std::span<const uint32_t, 3> corners(&lighter.triangles[t], 3);
        const Vec3 a = vertex(corners[0]), b = vertex(corners[1]), c = vertex(corners[2]);
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (area == 0)
            continue;
        const auto [lowRow, highRow] = std::minmax({corners[0] / width, corners[1] / width, corners[2] / width});
        const auto [lowColumn, highColumn] = std::minmax({corners[0] % width, corners[1] % width, corners[2] % width});
        float most = 0;
        for (auto row = static_cast<int>(lowRow) * step; row <= static_cast<int>(highRow) * step; ++row) {
            const int first = std::max(0, static_cast<int>(lowColumn) * step - step);
            const int last = std::min(fullWidth - 1, static_cast<int>(highColumn) * step + 1);
            for (int column = first; column <= last; ++column) {
                const Vec3& p = full.vertexRows[row][column];
                const float wb = ((p.x - a.x) * (c.z - a.z) - (c.x - a.x) * (p.z - a.z)) / area;
                const float wc = ((b.x - a.x) * (p.z - a.z) - (p.x - a.x) * (b.z - a.z)) / area;
                if (wb >= -1e-4f && wc >= -1e-4f && wb + wc <= 1 + 1e-4f)
                    most = std::max(most, p.y - (a.y + wb * (b.y - a.y) + wc * (c.y - a.y)));
            }
        }
        for (const uint32_t corner : corners)
            lift[corner] = std::max(lift[corner], most);
    }
    for (size_t i = 0; i < lift.size(); ++i)
        vertex(static_cast<uint32_t>(i)).y += lift[i];
}

/// The same lattice with `step` times its cells, on vertices of the full one: every `step`th row, with the columns of
/// each odd row half a lighter cell to the left, which is where the full lattice's even rows have a vertex.
MeshParams Lighter(const MeshParams& full, int step) {
    const auto fullWidth = static_cast<int>(full.vertexRows.size());
    const int width = (fullWidth - 1) / step + 1;
    MeshParams mesh;
    for (int r = 0; r < width; ++r) {
        std::vector<Vec3>& row = mesh.vertexRows.emplace_back();
        for (int c = 0; c < width; ++c) {
            const int column = std::max(0, c * step - (r % 2 == 1 ? step / 2 : 0));
            row.push_back(full.vertexRows[r * step][column]);
            mesh.uvs.push_back(full.uvs[r * step * fullWidth + column]);
        }
    }
    mesh.triangles = LatticeTriangles(width);
    LiftOver(mesh, full, step);
    return mesh;
}

MeshPtr MeshOf(MeshParams params, std::string name) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    for (const std::vector<Vec3>& row : params.vertexRows)
        mesh->vertices.insert(mesh->vertices.end(), row.begin(), row.end());
    mesh->triangles = std::move(params.triangles);
    mesh->uvs = std::move(params.uvs);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

Routine MeshRecipe::Build(GridPtr heights, Generate generate) {
    MeshParams params;
    std::vector<MeshParams> lighter;
    const Routine work = RunOnWorker([&, spacing = _spacing, maxHeight = _maxHeight] {
        params = generate(heights->Width(), spacing, *heights, maxHeight);
        for (const int step : LighterSteps)
            lighter.push_back(Lighter(params, step));
    });
    co_await work;

    const MeshPtr mesh = MeshOf(std::move(params), "Island");
    _meshFilter->mesh = mesh;
    _meshFilter->lighter.clear();
    for (size_t i = 0; i < lighter.size(); ++i)
        _meshFilter->lighter.push_back(MeshOf(std::move(lighter[i]), Format("Island/{0}", LighterSteps[i])));
    _meshCollider->SetMesh(std::make_shared<CollisionMesh>(mesh->vertices, mesh->triangles));
}

MeshParams IslandMeshGenerator::GenerateMeshParams(int width, float spacing, const Grid& heightsMap, float maxHeight) {
    return Lattice(width, spacing, heightsMap, maxHeight, static_cast<float>(width) / 2 * spacing);
}

MeshParams MeshGenerator::GenerateMeshParams(int width, float spacing, const Grid& heightsMap, float maxHeight) {
    return Lattice(width, spacing, heightsMap, maxHeight, static_cast<float>(width) / (2 * spacing));
}

}  // namespace IslandGeneration
