#include "engine/navigation/GraphBaker.h"

#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2 || arguments.size() > 5) {
        std::cerr << "usage: bake_graph GROUND.obj OUTPUT [cell size] [agent radius] [lowest ground]\n";
        return 2;
    }
    try {
        Engine::BakeSettings settings;
        float* const numbers[] = {&settings.cellSize, &settings.agentRadius, &settings.lowestGround};
        for (size_t i = 2; i < arguments.size(); ++i)
            *numbers[i - 2] = std::stof(arguments[i]);

        std::ifstream input(arguments[0]);
        if (!input)
            throw std::runtime_error("cannot read " + arguments[0]);
        const std::string bytes = Engine::BakeGraph(Engine::ReadWavefront(input), settings);
        std::ofstream output(arguments[1], std::ios::binary);
        if (!(output << bytes << std::flush))
            throw std::runtime_error("cannot write " + arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << "bake_graph: " << error.what() << '\n';
        return 1;
    }
}
