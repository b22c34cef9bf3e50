#pragma once

#include <future>
#include <stdexcept>

#include "base/DamagedFile.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/Navigation.h"
#include "shell/Shell.h"

namespace Core {

/// Loads the scene's navigation graph, before anything else that starts can ask for a path. A graph set before the
/// object is first active is built on a worker from then on, while the rest of the island is made.
class PathUpdater : public Component {
public:
    std::string graph;  ///< as `bake_graph` wrote it
    std::string file;   ///< where `graph` was read from, for the error when it is damaged

protected:
    void OnCreate() override {
        if (!graph.empty())
            _built = std::async(std::launch::async, [bytes = graph] { return std::make_unique<NavGraph>(bytes); });
    }

    void OnStart() override {
        try {
            if (_built.valid())
                Navigation::Load(_built.get());
            else
                Navigation::Load(graph);
        } catch (const std::exception& error) {
            throw DamagedFile(file, file + ": " + error.what());
        }
    }

    int Order() const override { return -200; }

private:
    std::future<std::unique_ptr<NavGraph>> _built;
};

}  // namespace Core
