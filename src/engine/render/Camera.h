#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// Looks along its object's forward axis and draws, while active and enabled, onto the screen or into a texture.
/// Cameras draw in order of `depth`.
class Camera : public Listed<Camera> {
public:
    enum class Clear { Sky, SolidColor };

    /// The first enabled camera whose object is tagged "MainCamera", or else `First`.
    static Camera* Main();
    /// The first enabled camera that draws onto the screen; null when there is none.
    static Camera* First();

    /// Pixels from the lower left corner, with the distance ahead of the camera in z. A point behind it has a negative
    /// z and comes out mirrored.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// As above, with the screen from 0 to 1.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;

    Vec2 PixelSize() const;
    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;

    float fieldOfView = 60;  ///< degrees, top to bottom
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height, in metres
    LayerMask cullingMask = AllLayers;
    float depth = 0;
    Clear clear = Clear::Sky;
    Color backgroundColor = Color::Black();
    bool depthTexture = false;  ///< asks for a depth texture; none of our shaders needs one, so none is made

    TexturePtr targetTexture;
    /// Draws everything solid with this shader, and nothing else.
    std::optional<Shader> replacementShader;
    /// The finished picture reaches the screen through this material, whose shader is one of the 2D ones.
    MaterialPtr effect;
};

}  // namespace Engine
