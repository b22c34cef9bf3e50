#pragma once

#include <stdexcept>

#include "engine/navigation/Navigation.h"
#include "shell/Shell.h"

namespace Core {

/// Loads the scene's navigation graph, before anything else that starts can ask for a path.
class PathUpdater : public Component {
public:
    std::string graph;  ///< as `bake_graph` wrote it
    std::string file;   ///< where `graph` was read from, for the error when it is damaged

protected:
    void OnStart() override {
        try {
            Navigation::Load(graph);
        } catch (const std::exception& error) {
            throw std::runtime_error(file + ": " + error.what());
        }
    }
    int Order() const override { return -200; }
};

}  // namespace Core
