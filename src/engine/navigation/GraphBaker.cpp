#include "engine/navigation/GraphBaker.h"

#include "engine/navigation/GraphFile.h"

#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace Engine {
namespace {

constexpr float CellHeight = 0.1f;

void Check(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::runtime_error(std::string("baking the graph failed while ") + step);
}

void Append(std::string& bytes, const void* data, size_t size) {
    bytes.append(static_cast<const char*>(data), size);
}

int Cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 0.001f));
}

class Baker {
public:
    Baker(const GraphSource& source, const BakeSettings& settings)
        : _source(source),
          _settings(settings),
          _indices(source.indices.begin(), source.indices.end()),
          _areas(source.indices.size() / 3, RC_NULL_AREA) {
        rcCalcBounds(Vertices(), VertexCount(), &_low.x, &_high.x);
        _low.y -= 1;
        _high.y += settings.agentHeight;
        rcMarkWalkableTriangles(&_context, settings.slopeLimit, Vertices(), VertexCount(), _indices.data(),
                                static_cast<int>(_areas.size()), _areas.data());
    }

    std::string Bake() {
        const float tileSize = GraphFile::TileCells * _settings.cellSize;
        for (int z = 0; z < Cells(_high.z - _low.z, tileSize); ++z)
            for (int x = 0; x < Cells(_high.x - _low.x, tileSize); ++x)
                BakeTile(x, z);
        Check(_layerCount > 0, "looking for walkable ground");

        const GraphSource ground = WalkableGround();
        GraphFile::Header header;
        header.vertexCount = static_cast<uint32_t>(ground.vertices.size());
        header.indexCount = static_cast<uint32_t>(ground.indices.size());
        header.cache = {.orig = {_low.x, _low.y, _low.z},
                        .cs = _settings.cellSize,
                        .ch = CellHeight,
                        .width = GraphFile::TileCells,
                        .height = GraphFile::TileCells,
                        .walkableHeight = _settings.agentHeight,
                        .walkableRadius = _settings.agentRadius,
                        .walkableClimb = _settings.climb,
                        .maxSimplificationError = 1.3f,
                        .maxTiles = _layerCount,
                        .maxObstacles = GraphFile::MostCuts};
        std::string bytes;
        Append(bytes, &header, sizeof header);
        Append(bytes, ground.vertices.data(), ground.vertices.size() * sizeof(glm::vec3));
        Append(bytes, ground.indices.data(), ground.indices.size() * sizeof(uint32_t));
        return bytes + _layers;
    }

private:
    const float* Vertices() const { return &_source.vertices.front().x; }
    int VertexCount() const { return static_cast<int>(_source.vertices.size()); }
    glm::vec3 Corner(size_t triangle, size_t corner) const {
        return _source.vertices[_source.indices[triangle * 3 + corner]];
    }

    /// The triangles from which the loaded graph takes exact heights, with equal vertices merged.
    GraphSource WalkableGround() const {
        GraphSource ground;
        std::map<std::tuple<float, float, float>, uint32_t> known;
        for (size_t i = 0; i < _areas.size(); ++i) {
            if (_areas[i] == RC_NULL_AREA ||
                std::max({Corner(i, 0).y, Corner(i, 1).y, Corner(i, 2).y}) < _settings.lowestGround)
                continue;
            for (size_t corner = 0; corner < 3; ++corner) {
                const glm::vec3 point = Corner(i, corner);
                const auto [entry, isNew] =
                    known.try_emplace({point.x, point.y, point.z}, static_cast<uint32_t>(ground.vertices.size()));
                if (isNew)
                    ground.vertices.push_back(point);
                ground.indices.push_back(entry->second);
            }
        }
        return ground;
    }

    void BakeTile(int x, int z) {
        const float cell = _settings.cellSize;
        const int radius = Cells(_settings.agentRadius, cell);
        const int headroom = Cells(_settings.agentHeight, CellHeight);
        const int climb = Cells(_settings.climb, CellHeight);
        const int border = radius + 3;
        const int side = GraphFile::TileCells + 2 * border;
        const glm::vec3 low =
            _low + glm::vec3(x * GraphFile::TileCells - border, 0, z * GraphFile::TileCells - border) * cell;
        const glm::vec3 high{low.x + static_cast<float>(side) * cell, _high.y, low.z + static_cast<float>(side) * cell};

        const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> solid(rcAllocHeightfield(),
                                                                                 rcFreeHeightField);
        Check(rcCreateHeightfield(&_context, *solid, side, side, &low.x, &high.x, cell, CellHeight) &&
                  rcRasterizeTriangles(&_context, Vertices(), VertexCount(), _indices.data(), _areas.data(),
                                       static_cast<int>(_areas.size()), *solid, climb),
              "rasterising");
        rcFilterLowHangingWalkableObstacles(&_context, climb, *solid);
        rcFilterLedgeSpans(&_context, headroom, climb, *solid);
        rcFilterWalkableLowHeightSpans(&_context, headroom, *solid);

        const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> open(
            rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Check(rcBuildCompactHeightfield(&_context, headroom, climb, *solid, *open), "compacting");
        if (_settings.lowestGround > low.y) {
            // A span's top is rounded up, by as much as two cells.
            const glm::vec3 waterline{high.x, _settings.lowestGround + CellHeight, high.z};
            rcMarkBoxArea(&_context, &low.x, &waterline.x, RC_NULL_AREA, *open);
        }
        Check(rcErodeWalkableArea(&_context, radius, *open), "eroding");

        const std::unique_ptr<rcHeightfieldLayerSet, decltype(&rcFreeHeightfieldLayerSet)> layers(
            rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        Check(rcBuildHeightfieldLayers(&_context, *open, border, headroom, *layers), "separating layers");
        for (int i = 0; i < layers->nlayers; ++i)
            Store(layers->layers[i], x, z, i);
    }

    void Store(const rcHeightfieldLayer& layer, int x, int z, int index) {
        dtTileCacheLayerHeader header;
        std::memset(&header, 0, sizeof header);  // Padding too: the same source must give the same file.
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = x;
        header.ty = z;
        header.tlayer = index;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        header.hmin = static_cast<uint16_t>(layer.hmin);
        header.hmax = static_cast<uint16_t>(layer.hmax);
        header.width = static_cast<uint8_t>(layer.width);
        header.height = static_cast<uint8_t>(layer.height);
        header.minx = static_cast<uint8_t>(layer.minx);
        header.maxx = static_cast<uint8_t>(layer.maxx);
        header.miny = static_cast<uint8_t>(layer.miny);
        header.maxy = static_cast<uint8_t>(layer.maxy);

        GraphFile::Compressor compressor;
        unsigned char* data = nullptr;
        int size = 0;
        Check(dtStatusSucceed(
                  dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)),
              "compressing");
        Append(_layers, &size, sizeof size);
        Append(_layers, data, static_cast<size_t>(size));
        dtFree(data);
        ++_layerCount;
    }

    const GraphSource& _source;
    BakeSettings _settings;
    std::vector<int> _indices;
    std::vector<unsigned char> _areas;
    rcContext _context{false};
    glm::vec3 _low{0};
    glm::vec3 _high{0};
    std::string _layers;
    int _layerCount = 0;
};

}  // namespace

GraphSource ReadWavefront(std::istream& text) {
    GraphSource source;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            glm::vec3& vertex = source.vertices.emplace_back();
            if (!(words >> vertex.x >> vertex.y >> vertex.z))
                throw std::runtime_error("bad vertex: " + line);
        } else if (kind == "f") {
            std::vector<uint32_t> face;
            for (std::string corner; words >> corner;) {
                const auto count = std::ssize(source.vertices);
                const long number = std::strtol(corner.c_str(), nullptr, 10);
                const long index = number < 0 ? count + number : number - 1;
                if (index < 0 || index >= count)
                    throw std::runtime_error("bad face: " + line);
                face.push_back(static_cast<uint32_t>(index));
            }
            for (size_t i = 2; i < face.size(); ++i)
                source.indices.insert(source.indices.end(), {face[0], face[i - 1], face[i]});
        }
    }
    return source;
}

std::string BakeGraph(const GraphSource& source, const BakeSettings& settings) {
    Check(source.indices.size() >= 3 && std::ranges::max(source.indices) < source.vertices.size() &&
              settings.cellSize > 0,
          "checking its input");
    return Baker(source, settings).Bake();
}

}  // namespace Engine
