#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

class Texture;

/// How a surface is drawn. Each line names the properties that the shader has besides "_Color", a tint which all have.
enum class Shader {
    Lit,          ///< vertex colours under the sun: "_outlineColor", "_OutlineColor" (black for no outline)
    Foliage,      ///< as Lit, but two-sided and swaying by vertex alpha: also "_sway"
    Glow,         ///< as Lit, but shining by itself
    Ground,       ///< lit land, which shapes the sea's shallows and takes blob shadows
    Terrain,      ///< Ground coloured by the weights in "_BlendTex": "_sandColor", "_grassColor", "_stoneColor"
    Dissolve,     ///< crumbles away as "_dissolve" goes from 0.5 to 0
    PreBuild,     ///< a ghost that turns solid from the bottom up as "_preBuildBlend" goes from 0 to 1
    Ghost,        ///< lit and see-through in "_Color", for previews
    RegionFog,    ///< a drifting cloud bank that clears as "_blend" goes from 1 to 0; vertex alpha thins its edge
    Transparent,  ///< unlit "_MainTex" times vertex colour: "alphaFade" and the main texture offset
    Additive,     ///< as Transparent, but adding light
    Foam,         ///< white where a surface meets the sea; replaces the others in the foam camera
    Sky,          ///< "_zenithColor", "_cloudColor"
    Sea,          ///< "_shallowColor", "_deepColor", "_foamColor", "_swell" (metres), "_waveSize" (metres)
    Grade,        ///< a camera's whole picture with "_contrast", "_saturation" and "_vignette"
    Overlay,      ///< the plain 2D picture
    BlockerHole,  ///< 2D, with a soft round hole: "_CenterPos", "_Radius", "_ToAlphaLength"
    RoundFade,    ///< 2D, fading out beyond "_Radius" of "_CenterPos" over "_ToAlphaLength"
    Shine,        ///< 2D, a band of light that crosses the picture as "_slider" goes from 0 to 1.5
};

/// The shader of a name: the enumerator's own, or "Fernwick/vegetation_Dissolve". Throws for any other.
Shader FindShader(std::string_view name);

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and the values of its properties. Renderers share a material until one asks for its own. Materials of
/// equal content are still drawn together, so a private copy costs nothing until it is changed.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value{0};
        std::shared_ptr<Texture> texture;

        bool operator==(const Property&) const = default;
    };

    /// An empty name gives the shader's.
    explicit Material(Shader shader, std::string name = {});
    static MaterialPtr Create(Shader shader, Color color = {}, std::string name = {});
    /// A copy whose name ends in " (Instance)".
    MaterialPtr Clone() const;

    Shader GetShader() const { return _shader; }
    /// Values that were set stay; the new shader's other properties get their defaults.
    void SetShader(Shader shader);
    /// Whether the present shader has the property.
    bool HasProperty(std::string_view property) const;

    // Any name can be set; what was never set reads as zero.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, const Vec4& value);
    Vec4 GetVector(std::string_view property) const;
    void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVec4()); }
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    Vec2 MainTextureOffset() const;
    void SetMainTextureOffset(Vec2 offset);

    const Property* Find(std::string_view property) const;
    /// Equal for materials that draw alike.
    size_t Fingerprint() const;
    /// The colour of the outline, or transparent black when there is none.
    Vec4 Outline() const;

    std::string name;

private:
    Property& Edit(std::string_view property);
    void Summarise() const;

    Shader _shader;
    std::vector<Property> _properties;
    mutable size_t _fingerprint = 0;  ///< zero after a change
    mutable Vec4 _outline{0};
};

}  // namespace Engine
