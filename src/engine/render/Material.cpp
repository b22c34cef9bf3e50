/*
 * Keeps a table of the shaders with their declared properties and defaults, and lets a material
 * hold named values on top of it. SetShader fills in the defaults that the material lacks. Value
 * changes go through Edit, which zeroes the cached fingerprint; the next call of Fingerprint or
 * Outline then has Summarise work out both again. Getters read the material's own list, while
 * HasProperty asks the table.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// The name is a view, so it has to refer to text that outlives the table, as the literals below
// do. A property given no value starts as zero.
struct Declared {
    std::string_view name;
    Vec4 value{0};
};

struct ShaderInfo {
    Shader shader;
    std::string_view name;
    std::vector<Declared> properties;
};

Vec4 Scalar(float value) {
    return {value, 0, 0, 0};
}

// Built on the first call, so a material made while other globals are still being set up finds it
// complete.
const std::vector<ShaderInfo>& Shaders() {
    static const std::vector<ShaderInfo> shaders = [] {
        const Declared outline{"_outlineColor", {0, 0, 0, 1}};
        const Declared selector{"_OutlineColor", {0, 0, 0, 1}};
        const std::vector<Declared> textured{{"_MainTex"}, {"_MainTexOffset"}, {"alphaFade", Scalar(1)}};
        const std::vector<Declared> round{{"_CenterPos"}, {"_Radius"}, {"_ToAlphaLength"}};
        std::vector<ShaderInfo> all{
            {Shader::Lit, "Lit", {outline, selector}},
            {Shader::Foliage, "Foliage", {outline, selector, {"_sway", Scalar(1)}}},
            {Shader::Glow, "Glow", {outline, selector}},
            {Shader::Ground, "Ground", {}},
            {Shader::Terrain,
             "Terrain",
             {{"_BlendTex"},
              {"_sandColor", {0.91f, 0.84f, 0.65f, 1}},
              {"_grassColor", {0.5f, 0.7f, 0.28f, 1}},
              {"_stoneColor", {0.55f, 0.56f, 0.6f, 1}}}},
            {Shader::Dissolve, "Dissolve", {{"_dissolve", Scalar(0.5f)}}},
            {Shader::PreBuild, "PreBuild", {{"_preBuildBlend"}}},
            {Shader::Ghost, "Ghost", {}},
            {Shader::RegionFog, "RegionFog", {{"_blend", Scalar(1)}}},
            {Shader::Transparent, "Transparent", textured},
            {Shader::Additive, "Additive", textured},
            {Shader::Foam, "Foam", {}},
            {Shader::Sky, "Sky", {{"_zenithColor", {0.22f, 0.52f, 0.88f, 1}}, {"_cloudColor", {1, 0.99f, 0.96f, 1}}}},
            {Shader::Sea,
             "Sea",
             {{"_shallowColor", {0.31f, 0.82f, 0.77f, 1}},
              {"_deepColor", {0.08f, 0.38f, 0.56f, 1}},
              {"_foamColor", {1, 1, 0.98f, 1}},
              {"_swell", Scalar(0.07f)},
              {"_waveSize", Scalar(22)}}},
            {Shader::Grade, "Grade", {{"_contrast", Scalar(1)}, {"_saturation", Scalar(1)}, {"_vignette"}}},
            {Shader::Overlay, "Overlay", {}},
            {Shader::BlockerHole, "BlockerHole", round},
            {Shader::RoundFade, "RoundFade", round},
            {Shader::Shine, "Shine", {{"_slider"}}},
        };
        for (ShaderInfo& info : all)
            info.properties.push_back({"_Color", Vec4(1)});
        return all;
    }();
    return shaders;
}

// Every enumerator needs a row in Shaders(), because the result of the search is dereferenced as
// it is.
const ShaderInfo& InfoOf(Shader shader) {
    return *std::ranges::find(Shaders(), shader, &ShaderInfo::shader);
}

}  // namespace

Shader FindShader(std::string_view name) {
    if (name == "Fernwick/vegetation_Dissolve")
        return Shader::Dissolve;
    const auto found = std::ranges::find(Shaders(), name, &ShaderInfo::name);
    if (found == Shaders().end())
        throw std::invalid_argument("No shader is called " + std::string(name));
    return found->shader;
}

Material::Material(Shader shader, std::string materialName) : name(std::move(materialName)), _shader(shader) {
    if (name.empty())
        name = InfoOf(shader).name;
    SetShader(shader);
}

MaterialPtr Material::Create(Shader shader, Color color, std::string name) {
    auto material = std::make_shared<Material>(shader, std::move(name));
    material->SetColor("_Color", color);
    return material;
}

// The property list is copied but its textures are shared. The cached fingerprint comes along and
// leaves out the name, so the clone matches its source until one of them is changed. A clone of a
// clone keeps a single suffix.
MaterialPtr Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    if (!name.ends_with(" (Instance)"))
        copy->name += " (Instance)";
    return copy;
}

void Material::SetShader(Shader shader) {
    _shader = shader;
    // The loop below may find every property already present and then never reach Edit, so the
    // reset has to happen here.
    _fingerprint = 0;
    // Values of the former shader stay in the list: a "_dissolve" of 0.2 is still there after a
    // change to Lit and back.
    for (const Declared& declared : InfoOf(shader).properties)
        if (!Find(declared.name))
            SetVector(declared.name, declared.value);
}

bool Material::HasProperty(std::string_view property) const {
    const auto& declared = InfoOf(_shader).properties;
    return std::ranges::find(declared, property, &Declared::name) != declared.end();
}

void Material::SetFloat(std::string_view property, float value) {
    SetVector(property, Scalar(value));
}

float Material::GetFloat(std::string_view property) const {
    return GetVector(property).x;
}

void Material::SetVector(std::string_view property, const Vec4& value) {
    Edit(property).value = value;
}

Vec4 Material::GetVector(std::string_view property) const {
    const Property* found = Find(property);
    return found ? found->value : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Edit(property).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const Property* found = Find(property);
    return found ? found->texture : nullptr;
}

Vec2 Material::MainTextureOffset() const {
    return Vec2(GetVector("_MainTexOffset"));
}

void Material::SetMainTextureOffset(Vec2 offset) {
    SetVector("_MainTexOffset", {offset, 0, 0});
}

// The pointer lasts only until a new property is added, which may move the list; the same goes for
// the reference from Edit.
const Material::Property* Material::Find(std::string_view property) const {
    for (const Property& candidate : _properties)
        if (candidate.name == property)
            return &candidate;
    return nullptr;
}

size_t Material::Fingerprint() const {
    if (_fingerprint == 0)
        Summarise();
    return _fingerprint;
}

Vec4 Material::Outline() const {
    if (_fingerprint == 0)
        Summarise();
    return _outline;
}

// An unknown name is added with a zero value and no texture. The setters write just one of the
// two, so a property can hold both.
Material::Property& Material::Edit(std::string_view property) {
    _fingerprint = 0;
    const auto found = std::ranges::find(_properties, property, &Property::name);
    if (found != _properties.end())
        return *found;
    return _properties.emplace_back(Property{std::string(property), Vec4(0), nullptr});
}

void Material::Summarise() const {
    size_t hash = static_cast<size_t>(_shader) + 1;
    const auto mix = [&hash](size_t value) { hash = (hash ^ value) * 0x100000001B3 + (hash >> 29); };
    // A texture counts by its address, not its pixels, and properties are mixed in the order of
    // the list.
    for (const Property& property : _properties) {
        mix(std::hash<std::string>()(property.name));
        mix(std::hash<Texture*>()(property.texture.get()));
        for (int i = 0; i < 4; ++i)
            mix(std::hash<float>()(property.value[i]));
    }
    // Zero stands for out of date, so the lowest bit is set to keep a real hash from being zero.
    _fingerprint = hash | 1;

    _outline = Vec4(0);
    // Black counts as no outline, and of two coloured ones "_outlineColor" wins because it comes
    // later. HasProperty keeps out a colour left from a former shader: Lit with a red outline has
    // none once it becomes Ground.
    for (const char* property : {"_OutlineColor", "_outlineColor"}) {
        const Vec4 color = GetVector(property);
        if (HasProperty(property) && color.x + color.y + color.z > 0)
            _outline = {color.x, color.y, color.z, 1};
    }
}

}  // namespace Engine
