/*
 * Copies a component's fields into global shader values under fixed names, and sets the sky
 * material. This happens at the start, so a field changed later reaches the shaders only when
 * initShaderGlobals runs again. The second version also turns its modes into keywords and camera
 * flags, and listens for settings updates between OnEnable and OnDisable to adjust the shader
 * level.
 */
#include "worldmap/environment/RenderManagers.h"

#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderGlobals.h"
#include "shell/settings/SettingsController.h"

namespace Core {

void renderManager::initShaderGlobals() {
    ShaderGlobals::SetColor("_ambientColor", _lightColor);
    ShaderGlobals::SetColor("_shadowColor", _shadowColor);
    ShaderGlobals::SetColor("_skyColor", _skyColor);
    ShaderGlobals::SetColor("_fogColor", _fogColor);
    ShaderGlobals::SetColor("_fogSunColor", _fogSunColor);
    ShaderGlobals::SetFloat("_cloudsFade", _cloudsFade);
    ShaderGlobals::SetFloat("_sunPower", _sunPower);
    ShaderGlobals::SetFloat("_sunSize", _sunSize);
    ShaderGlobals::SetFloat("_sunGlow", _sunGlow);
    ShaderGlobals::SetFloat("_fogDistance", _fogDistance);
    ShaderGlobals::SetTexture("_noiseTxr", _noiseTxr);
    ShaderGlobals::SetTexture("_cubeLUT", _cubeLUT);
    // Negated to point towards the light: one shining straight down, (0, -1, 0), is published as
    // (0, 1, 0, 0).
    ShaderGlobals::SetVector("_lightMain", {-_lightMain->Object().Forward(), 0});
    Sky::SetMaterial(_skyMat);
}

void renderManager_v2::initShaderGlobals() {
    ShaderGlobals::SetColor("_ambientColor", _lightColor);
    ShaderGlobals::SetColor("_shadowColor", _shadowColor);
    ShaderGlobals::SetFloat("_lightPower", _lightPower);
    ShaderGlobals::SetColor("_fogColor", _fogColor);
    ShaderGlobals::SetFloat("_fogDistance", _fogDistance);
    ShaderGlobals::SetFloat("_fogHeight", _fogHeight);
    ShaderGlobals::SetFloat("_fogHeightFalloff", _fogHeightFalloff);
    ShaderGlobals::SetFloat("_sunSize", _sunSize);
    ShaderGlobals::SetFloat("_sunLowHorizon", _sunLowHorizon);
    ShaderGlobals::SetFloat("_sunPower", _sunPower);
    ShaderGlobals::SetTexture("_noiseTxr", _noiseTxr);
    ShaderGlobals::SetTexture("_cubeLUT", _cubeLUT);
    ShaderGlobals::SetVector("_windVector", {_windVector, 0});
    ShaderGlobals::SetFloat("_windPower", _windPower);
    ShaderGlobals::SetColor("_fogSunColor", _fogSunColor);
    Sky::SetMaterial(_skyMat);
    // Keywords are set either way, not just switched on, so a state left from earlier is
    // overwritten.
    ShaderGlobals::SetKeyword("_FOGDIR_ON", _fogMode == fogMode::Directional);
    ShaderGlobals::SetKeyword("_FOGHEIGHT_ON", _fogHeightMode == fogHeightMode::Yes);

    // Any mode other than MainCamera switches the main camera's depth texture off.
    if (Camera* main = Camera::Main())
        main->depthTexture = _depthMode == depthMode::MainCamera;
    // Only this mode needs _depthCamera to be set. It comes after the block above so that the flag
    // ends up true even if both are the same camera.
    if (_depthMode == depthMode::Custom)
        _depthCamera->depthTexture = true;
    // Here _lightMain must be set only for preRender; otherwise _lightVector is passed on as it
    // is, without being normalised.
    const Vec3 towardsSun = _lightType == lightType::preRender ? -_lightMain->Object().Forward() : _lightVector;
    ShaderGlobals::SetVector("_lightMain", {towardsSun, 0});

    ShaderGlobals::SetKeyword("_POST_ON", _postGrade == PostEffectType::Shaders);
    // With grading off, the two values keep whatever they held before.
    if (_postGrade == PostEffectType::Shaders) {
        ShaderGlobals::SetFloat("_Contrast", _contrast);
        ShaderGlobals::SetFloat("_Saturation", _saturation);
    }
}

void renderManager_v2::SetupShadersLevel() {
    // Quality level 0 gives 100 and level 2 gives 300.
    ShaderGlobals::SetMaximumLevel(Quality::Level() * 100 + 100);
}

void renderManager_v2::OnEnable() {
    // The handler is static and uses no fields; the component is passed so that OnDisable can
    // remove the subscription by it.
    SettingsController::onSettingsUpdated->Add(*this, SetupShadersLevel);
}

void renderManager_v2::OnStart() {
    initShaderGlobals();
    // Applies the current quality without waiting for a settings update.
    SetupShadersLevel();
}

void renderManager_v2::OnDisable() {
    SettingsController::onSettingsUpdated->Remove(*this);
}

}  // namespace Core
