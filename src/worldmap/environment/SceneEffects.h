#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "shell/Shell.h"

namespace Core {

/// While it is enabled the world lies under snow.
class shaderSpecialEvent : public Component {
public:
    Vec3 _snowDirection{0};
    Color _snowColor;
    TexturePtr _snowTxr;
    float _snowBrightness = 0;
    MaterialPtr newMaterial;
    Ref<SceneObject> Terrain;
    Ref<SceneObject> extraContent;  ///< shown only during the event

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    MaterialPtr oldMaterial;
    Ref<MeshRenderer> m_Renderer;
};

/// Sends the picture of the camera on its object to the screen through a material.
class myPostProcess : public Component {
public:
    MaterialPtr EffectMaterial;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
};

class DepthModeTurnOn : public Component {
public:
    Ref<Camera> camera;

protected:
    void OnStart() override { camera->depthTexture = true; }
};

/// Turns its object's mesh inside out, for the renderer and the collider alike.
class ReverseNormals : public Component {
protected:
    void OnCreate() override;
};

/// Merges the larger meshes under its object when it starts.
class RealTimeStaticBatching : public Component {
public:
    static constexpr size_t FewestVertices = 300;

    /// Nothing to do: the merging happens at the start.
    void Combine() {}

protected:
    void OnStart() override;
};

}  // namespace Core
