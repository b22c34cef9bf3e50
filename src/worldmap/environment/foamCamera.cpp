/*
 * Renders the scene into a texture on request and publishes it, with the matrix that maps world
 * positions onto it, for the shaders to use. A request sets the static NeedUpdate flag, which
 * OnUpdate turns into one UpdateFoam routine that spans several frames.
 */
#include "worldmap/environment/foamCamera.h"

#include "engine/render/ShaderGlobals.h"
#include "shell/Layers.h"
#include "shell/settings/SettingsController.h"

namespace Core {
namespace {

constexpr int TextureSize = 1024;
constexpr float HighestQualityWithoutFoam = 2;

}  // namespace

void foamCamera::CheckSettings() {
    // A setting of 2 disables the foam; 2.5 asks for an update instead.
    if (SettingsController::GetSettingsByType(SettingsType::GlobalSettings) <= HighestQualityWithoutFoam)
        _disabled = true;
    else
        NeedUpdate = true;
    // The flag may date from an earlier call, so it is tested even when the setting is now high
    // enough.
    if (*_disabled) {
        StopAllRoutines();
        cam->SetEnabled(false);
    }
}

Routine foamCamera::UpdateFoam() {
    cam->SetEnabled(true);
    co_await NextFrame{};
    ShaderGlobals::SetMatrix("_FoamProjectionMatrix", texMatrix * cam->ProjectionMatrix() * cam->WorldToCameraMatrix());
    ShaderGlobals::SetTexture("_foamTexture", rt());
    cam->replacementShader = replaceShaderEnv;
    // Leaves the camera on for one more frame, so that it can draw with the replacement shader.
    co_await NextFrame{};
    cam->SetEnabled(false);
}

const TexturePtr& foamCamera::rt() {
    if (!_rt)
        _rt = std::make_shared<Texture>(TextureSize, TextureSize);
    return _rt;
}

void foamCamera::OnStart() {
    cam = Object().Require<Camera>();
    // Halves and shifts by 0.5, taking clip coordinates to texture coordinates: -1 becomes 0, 0
    // becomes 0.5 and 1 stays 1.
    texMatrix = Compose(Vec3(0.5f), NoRotation, Vec3(0.5f));
    cam->orthographic = true;
    cam->depth = -9;
    cam->clear = Camera::Clear::SolidColor;
    cam->backgroundColor = Color::Black();
    cam->targetTexture = rt();
    cam->cullingMask = ~MaskOf(Layers::HiddenFromFoam);
    cam->SetEnabled(true);
    CheckSettings();
}

void foamCamera::OnDestroy() {
    // The next scene's sea must not show this island's foam.
    if (ShaderGlobals::GetTexture("_foamTexture") == _rt)
        ShaderGlobals::SetTexture("_foamTexture", nullptr);
}

void foamCamera::OnUpdate() {
    if (!*NeedUpdate || *_disabled)
        return;
    StartRoutine(UpdateFoam());
    NeedUpdate = false;
}

}  // namespace Core
