/*
 * Reads a Wavefront ground mesh, bakes it into a navigation graph and writes the bytes to a file.
 * The shape of the command line is checked before any work; a misunderstood one exits with 2, a
 * failure during the work with 1.
 */
#include "engine/navigation/GraphBaker.h"

#include <fstream>
#include <iostream>
#include <map>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Engine::BakeSettings settings;
    const std::map<std::string, float*> options = {
        {"--cell", &settings.cellSize},      {"--radius", &settings.agentRadius}, {"--height", &settings.agentHeight},
        {"--climb", &settings.climb},        {"--slope", &settings.slopeLimit},   {"--lowest", &settings.lowestGround},
        {"--dry-above", &settings.dryAbove},
    };
    // Options follow the two paths as pairs of name and value, so a valid count is even. `GROUND
    // OUTPUT --cell` makes 3 and prints the usage.
    bool understood = arguments.size() >= 2 && arguments.size() % 2 == 0;
    for (size_t i = 2; understood && i < arguments.size(); i += 2)
        understood = options.contains(arguments[i]);
    if (!understood) {
        std::cerr << "usage: bake_graph GROUND.obj OUTPUT [--cell M] [--radius M] [--height M] [--climb M] "
                     "[--slope DEGREES] [--lowest Y] [--dry-above Y]\n";
        return 2;
    }
    try {
        // std::stof throws on a value that is no number, so this belongs inside the try.
        for (size_t i = 2; i < arguments.size(); i += 2)
            *options.at(arguments[i]) = std::stof(arguments[i + 1]);

        std::ifstream input(arguments[0]);
        if (!input)
            throw std::runtime_error("cannot read " + arguments[0]);
        const std::string bytes = Engine::BakeGraph(Engine::ReadWavefront(input), settings);
        std::ofstream output(arguments[1], std::ios::binary);
        // Flushing here brings out a write error, such as a full disk, while it can still be
        // reported.
        if (!(output << bytes << std::flush))
            throw std::runtime_error("cannot write " + arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << "bake_graph: " << error.what() << '\n';
        return 1;
    }
}
