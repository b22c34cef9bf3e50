// Loads any bytes as a walkable graph the way an island does, which may only fail with the error of a damaged graph,
// within bounded memory and time. A graph that loads must answer nearest points and paths, and take a cut. Each input
// is loaded as it came, which its checksum refuses unless it is whole, and then with the checksum that the baker would
// have given it, so that the checks behind the checksum are searched too.

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/navigation/GraphFile.h"
#include "engine/navigation/NavGraph.h"

using namespace Engine;

namespace {

void Load(std::string_view bytes) {
    std::unique_ptr<NavGraph> graph;
    try {
        graph = std::make_unique<NavGraph>(bytes);
    } catch (const std::runtime_error&) {
        return;
    }
    // Round the corner of the ground, which a loaded header places within the world.
    GraphFile::Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const glm::vec3 corner(header.groundLow[0], header.groundLow[1], header.groundLow[2]);
    const auto from = graph->Nearest(corner + glm::vec3(5, 0, 5));
    const auto to = graph->Nearest(corner + glm::vec3(40, 2, 30), Footing::Wading);
    if (from && to) {
        graph->FindPath(*from, *to, Footing::Wading);
        graph->AddCut((*from + *to) / 2.f, {1, 1, 1}, 30);
        graph->Step(0.1f);
        graph->FindPath(*from, *to);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string given(reinterpret_cast<const char*>(data), size);
    Load(given);
    if (given.size() < sizeof(GraphFile::Header))
        return 0;
    std::string stamped = given;
    GraphFile::Stamp(stamped);
    if (stamped != given)
        Load(stamped);
    return 0;
}
