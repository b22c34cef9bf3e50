/*
 * Builds the sky dome, the clouds, the sea's disc and a tiling wave picture from formulas and
 * fixed random seeds. Each result is kept in a function's static variable, so it is made once and
 * then shared. The sky and the wave picture can be started early on other threads; their getters
 * then wait for those results, and otherwise build them on the spot. Random numbers are drawn in
 * sequence from one generator per build, so an added or removed draw changes everything after it.
 */
#include "engine/render/frame/SkyShapes.h"

#include <algorithm>
#include <array>
#include <future>
#include <span>

#include "base/Rng.h"

namespace Engine {
namespace {

constexpr float Turn = 2 * Pi;

using Face = std::array<Vec3, 3>;

/// Joins rings, each given as a radius and a height, into a surface.
MeshPtr Lathe(const std::vector<Vec2>& rings, uint32_t sides) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& ring : rings)
        for (uint32_t side = 0; side < sides; ++side) {
            const float angle = Turn * static_cast<float>(side) / static_cast<float>(sides);
            mesh->vertices.emplace_back(ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle));
        }
    // Vertices lie ring after ring, so adding `sides` gives the same bearing on the next ring. The
    // last ring has none after it and starts no triangles.
    for (uint32_t inner = 0; inner + sides < mesh->vertices.size(); ++inner) {
        // Wraps within the ring: with 16 sides, vertex 31 is followed by 16, not 32.
        const uint32_t next = inner - inner % sides + (inner + 1) % sides;
        mesh->triangles.insert(mesh->triangles.end(), {inner, inner + sides, next + sides, inner, next + sides, next});
    }
    return mesh;
}

/// An icosahedron with each face cut in four.
std::vector<Face> UnitBall() {
    // Ten corners zigzag round the belt at a slope of one half, as an icosahedron's do. Indices 10
    // and 11 come round to corners 0 and 1 again.
    const auto corner = [](int index) {
        const float angle = Turn * static_cast<float>(index) / 10;
        return glm::normalize(Vec3(std::sin(angle), index % 2 ? -0.5f : 0.5f, std::cos(angle)));
    };
    std::vector<Face> faces;
    const auto split = [&faces](Vec3 a, Vec3 b, Vec3 c) {
        // Turns each face outwards, whatever order its corners came in. The clouds rely on this to
        // tell which faces the viewer sees.
        if (glm::dot(glm::cross(b - a, c - a), a) < 0)
            std::swap(b, c);
        const Vec3 ab = glm::normalize(a + b);
        const Vec3 bc = glm::normalize(b + c);
        const Vec3 ca = glm::normalize(c + a);
        faces.insert(faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    };
    // Each step makes one belt face and one cap face, the cap at the top for even corners and at
    // the bottom for odd ones: 20 faces, 80 once split.
    for (int i = 0; i < 10; ++i) {
        split(corner(i), corner(i + 1), corner(i + 2));
        split(corner(i), corner(i + 2), {0, i % 2 ? -1 : 1, 0});
    }
    return faces;
}

/// A row of puffs on a flat base, tallest near the middle. Only the faces that the viewer can see are kept.
Mesh::Cluster AddCloud(Mesh& mesh, std::span<const Face> ball, float bearing, float elevation, float width, Rng& rng) {
    // The size grows with the range, so a cloud looks equally large from the origin at any range.
    const float range = rng.Range(3.0f, 6.0f);
    const Vec3 outward(std::sin(bearing), 0, std::cos(bearing));
    const Vec3 along(outward.z, 0, -outward.x);
    const Vec3 base = range * (outward * std::cos(elevation) + Vec3(0, std::sin(elevation), 0));
    const float size = width * range;

    std::vector<Sphere> puffs;
    const int count = rng.Range(4, 7);
    for (int i = 0; i < count; ++i) {
        const float place = static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f;
        // Ranges from 0.24 of the size in the middle to 0.105 at the ends, before the random
        // factor. The centres sit less than a radius above the base, so each puff dips below it
        // and can be flattened.
        const float radius = size * (0.24f - 0.27f * std::abs(place)) * rng.Range(0.8f, 1.2f);
        const Vec3 offset = along * (place * size * 0.85f) + outward * (size * rng.Range(-0.1f, 0.1f));
        puffs.push_back({base + offset + Vec3(0, radius * rng.Range(0.1f, 0.45f), 0), radius});
    }

    Mesh::Cluster cloud{{base, size * 0.8f}};
    for (const Sphere& puff : puffs) {
        const glm::mat3 spin = glm::mat3_cast(Quat(Vec3(rng.Value(), rng.Value(), rng.Value()) * Turn));
        for (Face face : ball) {
            for (Vec3& point : face)
                point = puff.center + spin * point * puff.radius;
            // A face is dropped when all its corners lie well inside one other puff. The puff
            // itself is among those tested but never matches, since its own points are a full
            // radius from its centre. This must come before the flattening, after which the puffs
            // are no longer spheres.
            const bool buried = std::ranges::any_of(puffs, [&face](const Sphere& other) {
                return std::ranges::all_of(
                    face, [&other](Vec3 point) { return glm::distance(point, other.center) < other.radius * 0.9f; });
            });
            // Squashes what hangs below the base far more than what rises above it, which gives
            // the flat underside.
            for (Vec3& point : face)
                point.y = base.y + (point.y - base.y) * (point.y > base.y ? 0.9f : 0.3f);
            const Vec3 normal = glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
            // The viewer is at the origin, so a corner's position is also the direction of sight,
            // and a normal along it faces away.
            if (buried || glm::dot(normal, face[0]) >= 0)
                continue;
            // Corners are not shared between faces, so each face keeps its own flat normal. The
            // indices count from the start of the shared mesh, not of this cloud.
            for (const Vec3& point : face) {
                cloud.triangles.push_back(static_cast<uint32_t>(mesh.vertices.size()));
                mesh.vertices.push_back(point);
                mesh.normals.push_back(normal);
                // Brightness climbs from 0.15 at the base to 1 at 0.17 of the size above it.
                mesh.colors.push_back(ToPixel(Vec4((point.y - base.y) / (size * 0.2f) + 0.15f)));
            }
        }
    }
    mesh.triangles.insert(mesh.triangles.end(), cloud.triangles.begin(), cloud.triangles.end());
    return cloud;
}

SkyShapes BuildSky() {
    SkyShapes sky;
    std::vector<Vec2> rings;
    // The rings crowd together towards the horizon and go a little below it.
    for (const float degrees : {90.0f, 60.0f, 40.0f, 26.0f, 16.0f, 9.0f, 4.0f, 0.0f, -6.0f})
        rings.emplace_back(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    sky.dome = Lathe(rings, 16);

    sky.clouds = std::make_shared<Mesh>();
    const std::vector<Face> ball = UnitBall();
    Rng rng(11);
    const struct {
        int count;
        Vec2 elevation;  ///< degrees, least and most
        Vec2 width;      ///< radians, least and most
    } bands[] = {{9, {9, 21}, {0.2f, 0.36f}}, {11, {1.5f, 6}, {0.11f, 0.24f}}, {4, {22, 30}, {0.22f, 0.32f}}};
    for (const auto& band : bands)
        for (int i = 0; i < band.count; ++i) {
            // Each cloud has its own slot of the circle and strays over at most 0.7 of it: nine
            // clouds have slots of 40 degrees, and neighbours' bearings stay at least 12 apart.
            const float bearing =
                Turn * (static_cast<float>(i) + rng.Range(0.0f, 0.7f)) / static_cast<float>(band.count);
            const float elevation = glm::radians(rng.Range(band.elevation.x, band.elevation.y));
            sky.eachCloud.push_back(
                AddCloud(*sky.clouds, ball, bearing, elevation, rng.Range(band.width.x, band.width.y), rng));
        }
    return sky;
}

// Must stay a power of two, because the waves wrap their index with a bit mask.
constexpr int NoiseSize = 256;

/// A sum of waves that each fit the tile a whole number of times; its values lie mostly within -1 to 1.
std::vector<float> Waves(float longest, float shortest, Rng& rng) {
    constexpr int Count = 20;
    std::array<float, NoiseSize> sine{};
    // Dividing by the root of the count keeps the sum's usual size the same however many waves
    // there are.
    for (int i = 0; i < NoiseSize; ++i)
        sine[i] = std::sin(Turn * static_cast<float>(i) / NoiseSize) * 0.6f / std::sqrt(float{Count});

    std::vector<float> heights(NoiseSize * NoiseSize);
    for (int wave = 0; wave < Count; ++wave) {
        // Half a turn is enough, as a wave running the opposite way has the same crests. Each wave
        // gets its own slice of 9 degrees.
        const float angle = Turn / 2 * (static_cast<float>(wave) + rng.Value()) / Count;
        const float repeats = rng.Range(longest, shortest);
        // Rounding to whole repeats makes opposite edges meet: 6 repeats at 60 degrees become 3
        // across and 5 down. The limits passed in are repeats per tile, so the longest wave has
        // the smaller number.
        const auto across = static_cast<int>(std::lround(repeats * std::cos(angle)));
        const auto down = static_cast<int>(std::lround(repeats * std::sin(angle)));
        const int phase = rng.Range(0, NoiseSize);
        // `across` is negative for angles past a quarter turn, and the mask still gives a valid
        // index: -3 becomes 253.
        for (int y = 0; y < NoiseSize; ++y)
            for (int x = 0; x < NoiseSize; ++x)
                heights[y * NoiseSize + x] += sine[(x * across + y * down + phase) & (NoiseSize - 1)];
    }
    return heights;
}

TexturePtr BuildNoise() {
    Rng rng(5);
    const std::vector<float> broad = Waves(3, 9, rng);
    const std::vector<float> crests = Waves(5, 11, rng);
    const std::vector<float> fine = Waves(16, 34, rng);
    const std::vector<float> veryBroad = Waves(1, 4, rng);
    std::vector<Pixel> pixels;
    // Moves -1 to 1 into 0 to 1, so still water is stored as one half.
    for (size_t i = 0; i < broad.size(); ++i)
        pixels.push_back(ToPixel(0.5f + 0.5f * Vec4(broad[i], crests[i], fine[i], veryBroad[i])));

    auto texture = std::make_shared<Texture>(NoiseSize, NoiseSize);
    texture->SetPixels({0, 0, NoiseSize, NoiseSize}, pixels);
    texture->wrap = Texture::Wrap::Repeat;
    return texture;
}

/// The sky and the wave picture when they are being built ahead.
struct Ahead {
    // A future that was never started is not valid, which is how the getters know to build for
    // themselves.
    std::shared_future<SkyShapes> sky;
    std::shared_future<TexturePtr> noise;
};

Ahead& BuiltAhead() {
    static Ahead ahead;
    return ahead;
}

}  // namespace

void SkyShapes::BuildAhead() {
    Ahead& ahead = BuiltAhead();
    if (ahead.sky.valid())
        return;
    // The launch policy makes the work begin now; a deferred task would only run once someone
    // asked for the result.
    ahead.sky = std::async(std::launch::async, BuildSky).share();
    ahead.noise = std::async(std::launch::async, BuildNoise).share();
}

const SkyShapes& SkyShapes::Get() {
    // The language runs this initialiser once even if several threads arrive together, and the
    // others wait for it.
    static const SkyShapes shapes = BuiltAhead().sky.valid() ? BuiltAhead().sky.get() : BuildSky();
    return shapes;
}

MeshPtr SeaDisc() {
    static const MeshPtr disc = [] {
        std::vector<Vec2> rings;
        // The ring of radius zero puts 24 vertices on one point, so half the triangles next to it
        // have no area and the rest close the middle.
        for (const float radius : {0, 4, 8, 13, 20, 30, 45, 70, 105, 150, 220, 340, 600, 1400, 30000})
            rings.emplace_back(radius, 0);
        return Lathe(rings, 24);
    }();
    return disc;
}

TexturePtr WaveNoise() {
    // Either way the picture comes from `BuildNoise` with its fixed seed, so building ahead
    // changes only when the work is done.
    static const TexturePtr noise = BuiltAhead().noise.valid() ? BuiltAhead().noise.get() : BuildNoise();
    return noise;
}

}  // namespace Engine
