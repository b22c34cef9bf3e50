/*
 * Keeps one shared set of shader values behind static functions. Floats, vectors, colours and
 * textures live in a Material that serves here as a store of named values, while matrices and
 * keywords have containers of their own. A setter writes straight into that state, so the next
 * reader sees the change.
 */
#include "engine/render/ShaderGlobals.h"

#include <map>
#include <set>

#include "base/Global.h"

namespace Engine {
namespace {

struct State {
    Material values{Shader::Overlay};
    // The transparent comparison lets a lookup take a string_view without building a string.
    std::map<std::string, Mat4, std::less<>> matrices;
    std::set<std::string, std::less<>> keywords;
    int maximumLevel = 600;
};

// Matrices and keywords start out empty, so whatever hangs on a keyword begins switched off.
State FairAfternoon() {
    State state;
    Material& values = state.values;
    // Its length is about 0.999 rather than 1; the Collector normalizes it before use.
    values.SetVector("_lightMain", {-0.5f, 0.72f, -0.48f, 0});
    values.SetColor("_ambientColor", {1, 0.95f, 0.84f, 1});
    values.SetColor("_shadowColor", {0.62f, 0.7f, 0.84f, 1});
    values.SetColor("_skyColor", {0.5f, 0.77f, 0.96f, 1});
    values.SetColor("_fogColor", {0.78f, 0.9f, 0.96f, 1});
    values.SetColor("_fogSunColor", {1, 0.95f, 0.82f, 1});
    values.SetVector("_windVector", {0.8f, 0, 0.6f, 0});
    values.SetColor("_snowColor", Color::White());
    values.SetVector("_snowDirection", {0, 1, 0, 0});
    const std::pair<const char*, float> floats[] = {
        {"_lightPower", 1.1f},  {"_fogDistance", 0.07f}, {"_fogHeight", 20}, {"_fogHeightFalloff", 2},
        {"_cloudsFade", 0.9f},  {"_sunSize", 10},        {"_sunPower", 1},   {"_sunGlow", 1},
        {"_sunLowHorizon", 1},  {"_windPower", 1},       {"_Contrast", 3},   {"_Saturation", 1},
        {"_snowBrightness", 1},
    };
    for (const auto& [name, value] : floats)
        values.SetFloat(name, value);
    return state;
}

Global<State> globals{FairAfternoon};

}  // namespace

void ShaderGlobals::SetFloat(std::string_view name, float value) {
    globals->values.SetFloat(name, value);
}

float ShaderGlobals::GetFloat(std::string_view name) {
    return globals->values.GetFloat(name);
}

void ShaderGlobals::SetVector(std::string_view name, const Vec4& value) {
    globals->values.SetVector(name, value);
}

Vec4 ShaderGlobals::GetVector(std::string_view name) {
    return globals->values.GetVector(name);
}

void ShaderGlobals::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    globals->values.SetTexture(name, std::move(texture));
}

std::shared_ptr<Texture> ShaderGlobals::GetTexture(std::string_view name) {
    return globals->values.GetTexture(name);
}

void ShaderGlobals::SetMatrix(std::string_view name, const Mat4& value) {
    // Inserting needs a key that owns its text; a second write under the same name replaces the
    // first.
    globals->matrices[std::string(name)] = value;
}

Mat4 ShaderGlobals::GetMatrix(std::string_view name) {
    const auto found = globals->matrices.find(name);
    return found != globals->matrices.end() ? found->second : Mat4(1);
}

// Repeating a call changes nothing: the set holds a keyword once, and erasing an absent one has no
// effect.
void ShaderGlobals::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled)
        globals->keywords.emplace(keyword);
    else
        globals->keywords.erase(std::string(keyword));
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) {
    return globals->keywords.contains(keyword);
}

// Stored as given, without a clamp. The starting value of 600 lies above both limits named in the
// header.
void ShaderGlobals::SetMaximumLevel(int level) {
    globals->maximumLevel = level;
}

int ShaderGlobals::MaximumLevel() {
    return globals->maximumLevel;
}

}  // namespace Engine
