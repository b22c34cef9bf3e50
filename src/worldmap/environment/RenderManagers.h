#pragma once

#include "engine/render/Camera.h"
#include "shell/Shell.h"

namespace Core {

/// Gives the shaders a scene's light, fog and sky when it starts. The plain first version of `renderManager_v2`.
class renderManager : public Component {
public:
    void initShaderGlobals();

    Color _lightColor;
    Color _shadowColor;
    Color _skyColor;
    Color _fogColor;
    Color _fogSunColor;
    float _fogDistance = 0.07f;
    float _cloudsFade = 0.75f;
    float _sunPower = 1.5f;
    float _sunGlow = 1;
    float _sunSize = 1;
    TexturePtr _noiseTxr;
    TexturePtr _cubeLUT;
    MaterialPtr _skyMat;
    Ref<Camera> _lightMain;  ///< looks the way the light shines

protected:
    void OnStart() override { initShaderGlobals(); }
};

/// Gives the shaders a scene's light, fog, sun, wind and grading when it starts, and keeps their level of detail in
/// step with the quality setting.
class renderManager_v2 : public Component {
public:
    enum class lightType { Vector, preRender };
    enum class depthMode { None, MainCamera, Custom };
    enum class PostEffectType { None, Shaders };
    enum class fogMode { Simple, Directional };
    enum class fogHeightMode { No, Yes };

    void initShaderGlobals();
    static void SetupShadersLevel();

    Color _lightColor;
    Color _shadowColor;
    Color _fogColor;
    Color _fogSunColor;
    float _lightPower = 0;

    lightType _lightType = lightType::preRender;
    Ref<Camera> _lightMain;  ///< for `preRender`: looks the way the light shines
    Vec3 _lightVector{0};    ///< for `Vector`: towards the sun

    depthMode _depthMode = depthMode::MainCamera;
    Ref<Camera> _depthCamera;

    PostEffectType _postGrade = PostEffectType::Shaders;
    float _contrast = 3;
    float _saturation = 1;

    fogMode _fogMode = fogMode::Simple;
    float _fogDistance = 0.07f;
    fogHeightMode _fogHeightMode = fogHeightMode::No;
    float _fogHeight = 20;
    float _fogHeightFalloff = 2;

    float _sunSize = 10;
    float _sunLowHorizon = 1;
    float _sunPower = 1;

    TexturePtr _noiseTxr;
    TexturePtr _cubeLUT;
    MaterialPtr _skyMat;
    Vec3 _windVector{0};
    float _windPower = 1;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace Core
