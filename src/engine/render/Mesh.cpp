/*
 * Builds, merges and measures triangle meshes. Measure and Clusters work out their answers on
 * request and keep them; Changed drops both and raises the revision, by which a user such as the
 * sea notices an edit. Code that alters the lists of a measured mesh has to call it, as
 * RecalculateNormals and Clear do at their end.
 */
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr int ClustersPerSide = 10;

Sphere SphereRound(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices) {
    Bounds box;
    for (const uint32_t index : indices)
        box.Include(vertices[index]);
    return {box.Center(), glm::length(box.Size()) / 2};
}

// Centre and spread of the surface, weighted by area, so some of it may lie outside the sphere.
// The squared radius is the mean square of the corners minus the square of the centre: a 2 by 2
// square round the origin gives 2 - 0, so a radius of 1.41.
Sphere BulkOf(const Mesh& mesh) {
    float total = 0;
    Vec3 sum(0);
    float squares = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.triangles[i]];
        const Vec3 b = mesh.vertices[mesh.triangles[i + 1]];
        const Vec3 c = mesh.vertices[mesh.triangles[i + 2]];
        const float area = glm::length(glm::cross(b - a, c - a));
        total += area;
        sum += area * (a + b + c) / 3.0f;
        squares += area * (glm::dot(a, a) + glm::dot(b, b) + glm::dot(c, c)) / 3;
    }
    // No triangles, or only ones without area, give an empty sphere instead of a division by zero.
    if (total <= 0)
        return {};
    const Vec3 center = sum / total;
    return {center, std::sqrt(std::max(0.0f, squares / total - glm::dot(center, center)))};
}

// Here right and up are half extents. The corners run clockwise seen from the side to which the
// cross product of up and right points. Each face has its own four vertices, so normals are not
// blended across edges.
void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        mesh.vertices.push_back(center + right * corner.x + up * corner.y);
        mesh.uvs.emplace_back(0.5f + corner.x / 2, 0.5f - corner.y / 2);
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.triangles.push_back(base + corner);
}

}  // namespace

Sphere Sphere::Transformed(const Mat4& matrix) const {
    const float scale =
        std::max({glm::dot(matrix[0], matrix[0]), glm::dot(matrix[1], matrix[1]), glm::dot(matrix[2], matrix[2])});
    return {Vec3(matrix * Vec4(center, 1)), radius * std::sqrt(scale)};
}

void Sphere::Enclose(const Sphere& other) {
    const float gap = glm::distance(center, other.center);
    if (other.radius <= 0 || (radius > 0 && gap + other.radius <= radius))
        return;
    if (radius <= 0 || gap + radius <= other.radius) {
        *this = other;
        return;
    }
    // Spheres of radius 1 at x = 0 and x = 4 give grown = 3, and the centre moves (3 - 1) / 4 of
    // the way, to x = 2. The gap cannot be zero here: spheres with one centre have returned above.
    const float grown = (gap + radius + other.radius) / 2;
    center += (other.center - center) * ((grown - radius) / gap);
    radius = grown;
}

MeshPtr Mesh::Combine(std::span<const Placed> parts) {
    auto combined = std::make_shared<Mesh>();
    // One part with colours is enough; the others are then filled up with white, because the list
    // must be as long as the vertices.
    const bool colored = std::ranges::any_of(parts, [](const Placed& part) { return !part.mesh->colors.empty(); });
    for (const auto& [mesh, matrix] : parts) {
        const auto base = static_cast<uint32_t>(combined->vertices.size());
        // The inverse transpose keeps normals square to a surface that is scaled unevenly. It
        // needs a matrix with an inverse, so no axis may be scaled to zero.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (size_t i = 0; i < mesh->vertices.size(); ++i) {
            combined->vertices.emplace_back(matrix * Vec4(mesh->vertices[i], 1));
            combined->normals.push_back(mesh->normals.empty() ? Vec3(0, 1, 0)
                                                              : glm::normalize(turn * mesh->normals[i]));
            combined->uvs.push_back(mesh->uvs.empty() ? Vec2(0) : mesh->uvs[i]);
            if (colored)
                combined->colors.push_back(mesh->colors.empty() ? Pixel(255) : mesh->colors[i]);
        }
        // A mirroring matrix reverses the winding, so the first two corners of each triangle are
        // swapped to keep its front.
        const size_t mirrored = glm::determinant(glm::mat3(matrix)) < 0 ? 1 : 0;
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
            for (const size_t corner : {mirrored, 1 - mirrored, size_t{2}})
                combined->triangles.push_back(base + mesh->triangles[i + corner]);
    }
    return combined;
}

MeshPtr Mesh::Box(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const glm::mat3 half(size.x / 2, 0, 0, 0, size.y / 2, 0, 0, 0, size.z / 2);
    // Flipping right along with the side makes all six faces point outwards.
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f})
            AddFace(*mesh, half[axis] * side, half[(axis + 1) % 3] * -side, half[(axis + 2) % 3]);
    mesh->RecalculateNormals();
    return mesh;
}

MeshPtr Mesh::Plane(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    AddFace(*mesh, {0, 0, 0}, {size.x / 2, 0, 0}, {0, 0, size.y / 2});
    mesh->RecalculateNormals();
    return mesh;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    // Cross products are added at full length, so larger faces weigh more. The checked reads throw
    // on a bad index before the unchecked writes use it.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = vertices.at(triangles[i]);
        const Vec3 face = glm::cross(vertices.at(triangles[i + 1]) - a, vertices.at(triangles[i + 2]) - a);
        for (size_t corner = 0; corner < 3; ++corner)
            normals[triangles[i + corner]] += face;
    }
    // Unused vertices and sums that cancel out get the up direction, since a zero vector cannot be
    // normalised.
    for (Vec3& normal : normals)
        normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
    Changed();
}

void Mesh::Clear() {
    [](auto&... lists) { (lists.clear(), ...); }(vertices, normals, colors, uvs, joints, weights, triangles, submeshes);
    Changed();
}

// References handed out earlier by Measure and Clusters are no longer valid after this.
void Mesh::Changed() {
    ++_revision;
    _measures.reset();
    _clusters.clear();
}

Mesh::Range Mesh::Submesh(size_t index) const {
    return submeshes.empty() ? Range{0, static_cast<uint32_t>(triangles.size())} : submeshes.at(index);
}

const Mesh::Measures& Mesh::Measure() const {
    if (_measures)
        return *_measures;
    Measures& measures = _measures.emplace();
    if (vertices.empty())
        return measures;
    for (const Vec3& vertex : vertices)
        measures.box.Include(vertex);
    measures.sphere.center = measures.box.Center();
    for (const Vec3& vertex : vertices)
        measures.sphere.radius = std::max(measures.sphere.radius, glm::distance(vertex, measures.sphere.center));
    measures.bulk = BulkOf(*this);
    return measures;
}

const std::vector<Mesh::Cluster>& Mesh::Clusters(size_t submesh) const {
    _clusters.resize(SubmeshCount());
    std::vector<Cluster>& clusters = _clusters.at(submesh);
    if (!clusters.empty())
        return clusters;

    // Equal shares along x, and of each share along z: ground is cut finest where it has the most detail.
    const Range range = Submesh(submesh);
    std::vector<uint32_t> faces;
    for (uint32_t i = 0; i + 2 < range.count; i += 3)
        faces.push_back(range.first + i);
    const auto share = [](std::span<uint32_t> all, size_t index) {
        // Multiplying before dividing leaves no gaps: 25 faces are split at 0, 2, 5, 7, 10 and so
        // on. With fewer than 10, some shares are empty and get skipped below.
        const size_t first = all.size() * index / ClustersPerSide;
        return all.subspan(first, all.size() * (index + 1) / ClustersPerSide - first);
    };
    // A triangle is placed by its first corner alone.
    std::ranges::sort(faces, {}, [this](uint32_t face) { return vertices[triangles[face]].x; });
    for (size_t column = 0; column < ClustersPerSide; ++column) {
        const std::span<uint32_t> strip = share(faces, column);
        std::ranges::sort(strip, {}, [this](uint32_t face) { return vertices[triangles[face]].z; });
        for (size_t row = 0; row < ClustersPerSide; ++row) {
            const std::span<uint32_t> cell = share(strip, row);
            if (cell.empty())
                continue;
            // Restores the mesh's own order of triangles, which the sorts by place have upset.
            std::ranges::sort(cell);
            Cluster& cluster = clusters.emplace_back();
            for (const uint32_t face : cell)
                cluster.triangles.insert(cluster.triangles.end(), &triangles[face], &triangles[face] + 3);
            cluster.sphere = SphereRound(vertices, cluster.triangles);
        }
    }
    return clusters;
}

}  // namespace Engine
