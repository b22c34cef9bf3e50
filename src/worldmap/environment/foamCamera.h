#pragma once

#include "engine/render/Camera.h"
#include "shell/Shell.h"

namespace Core {

/// Photographs the island from above, on request, so that the sea can draw foam round whatever stands in it. Once it
/// has met a low quality setting it stays off until the game is started again.
class foamCamera : public Component {
public:
    /// Any number of requests in one frame make one update.
    static inline Global<bool> NeedUpdate;

    void CheckSettings();
    Routine UpdateFoam();
    const TexturePtr& rt();

    Ref<Camera> cam;
    Shader replaceShaderEnv = Shader::Foam;
    Mat4 texMatrix{1};

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    static inline Global<bool> _disabled;
    TexturePtr _rt;
};

}  // namespace Core
