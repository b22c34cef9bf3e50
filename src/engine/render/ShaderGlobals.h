#pragma once

#include "engine/render/Material.h"

namespace Engine {

/// The values that all shaders share. They stay as set, across scenes too, and begin as a fair afternoon.
///
/// Light: "_lightMain" (towards the sun), "_ambientColor" times "_lightPower" (full sunlight), "_shadowColor" (shade).
/// Air: "_skyColor", "_fogColor", "_fogDistance" (density), "_cloudsFade" (opacity), "_windVector", "_windPower".
/// Sun: "_sunSize" (10 is usual), "_sunPower", "_sunGlow", "_sunLowHorizon" (its glow along the horizon).
/// Sea: "_noiseTxr" (tiling; null for the engine's own), "_foamTexture" under "_FoamProjectionMatrix".
/// Keywords: "_FOGDIR_ON" ("_fogSunColor" towards the sun), "_FOGHEIGHT_ON" (thinner above "_fogHeight", by
/// "_fogHeightFalloff"), "_POST_ON" ("_Contrast", neutral at 3, and "_Saturation"), "_SNOW_ON" ("_snowColor" times
/// "_snowBrightness" on faces that look along "_snowDirection").
class ShaderGlobals {
public:
    static void SetFloat(std::string_view name, float value);
    static float GetFloat(std::string_view name);
    static void SetVector(std::string_view name, const Vec4& value);
    static Vec4 GetVector(std::string_view name);
    static void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    static void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> GetTexture(std::string_view name);
    static void SetMatrix(std::string_view name, const Mat4& value);
    /// The identity when it was never set.
    static Mat4 GetMatrix(std::string_view name);

    static void SetKeyword(std::string_view keyword, bool enabled);
    static bool IsKeywordEnabled(std::string_view keyword);

    /// At 100 nothing sways; up to 200 sea and ground are plainer.
    static void SetMaximumLevel(int level);
    static int MaximumLevel();
};

}  // namespace Engine
