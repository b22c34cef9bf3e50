#pragma once

#include "engine/navigation/Navigation.h"
#include "shell/Shell.h"

namespace Core {

/// Loads the scene's navigation graph, before anything else that starts can ask for a path.
class PathUpdater : public Component {
public:
    std::string graph;  ///< as `bake_graph` wrote it

protected:
    void OnStart() override { Navigation::Load(graph); }
    int Order() const override { return -200; }
};

}  // namespace Core
