/*
 * Builds the GLSL ES text of a program's vertex and fragment stages from a ProgramKey, by putting
 * #define lines in front of shared pieces of GLSL. The key's shader and pass choose a Recipe,
 * which is one piece of text and its first defines; the switch bits, skinning and shadow mode then
 * add theirs. Common goes between the defines and the chosen piece, and gives it the vertex
 * inputs, Place, Fog and Grade. GlobalSwitches packs the switch bits and ShaderSource::For unpacks
 * them, and both rely on the order of Keywords and OtherSwitches. No GL call is made here.
 */
#include "engine/render/gl/ShaderSource.h"

#include <array>

#include "engine/render/ShaderGlobals.h"

namespace Engine {
namespace {

// Each program below is one text for both stages: VARYING is `out` in one and `in` in the other.

constexpr const char* Common = R"glsl(
precision highp float;
precision highp sampler2DShadow;
uniform float uTime;
uniform vec4 _Color;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
layout(location = 4) in vec4 inJoints;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in mat3x4 inMatrix;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 _lightMain, _ambientColor, _shadowColor, _skyColor, _fogColor, _fogSunColor, _windVector;
uniform float _lightPower, _fogDistance, _fogHeight, _fogHeightFalloff, _sunLowHorizon, _windPower, _sway;
uniform float _Contrast, _Saturation;
#ifdef SKINNED
uniform mat3x4 uJoints[64];
#endif

vec3 Sun() { return normalize(_lightMain.xyz); }

void Place(out vec3 position, out vec3 normal) {
    position = inPosition;
    normal = inNormal;
#ifdef SKINNED
    ivec4 joint = ivec4(inJoints);
    mat3x4 skin = uJoints[joint.x] * inWeights.x + uJoints[joint.y] * inWeights.y +
                  uJoints[joint.z] * inWeights.z + uJoints[joint.w] * inWeights.w;
    position = vec4(position, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#endif
    position = vec4(position, 1.0) * inMatrix;
    normal = normalize(vec4(normal, 0.0) * inMatrix);
#if defined(SWAYS) && !defined(STILL_AIR)
    float gust = sin(uTime * 1.1 - dot(position.xz, _windVector.xz) * 0.22);
    float flutter = sin(uTime * 3.3 + dot(position, vec3(1.3, 0.9, 1.7)));
    float reach = inColor.a * _sway * _windPower * min(0.4 + 0.2 * abs(inPosition.y), 1.3);
    position += (_windVector.xyz * (0.03 + 0.11 * gust) + vec3(0.015, 0.035, -0.015) * flutter) * reach;
#endif
}

vec3 FogColor(vec3 direction) {
#ifdef _FOGDIR_ON
    float towardsSun = max(dot(direction, Sun()), 0.0);
    return mix(_fogColor.rgb, _fogSunColor.rgb, min(towardsSun * towardsSun * _sunLowHorizon, 1.0));
#else
    return _fogColor.rgb;
#endif
}

// The fog's colour, and in alpha how much of the surface it hides.
vec4 Fog(vec3 position) {
    float range = max(distance(position, uEye), 0.001);
    float thickness = range * _fogDistance * 0.055;
#ifdef _FOGHEIGHT_ON
    thickness /= 1.0 + max(position.y - _fogHeight, 0.0) * _fogHeightFalloff * 0.02;
#endif
    return vec4(FogColor((position - uEye) / range), 1.0 - exp(-thickness * (0.45 + thickness)));
}

vec3 Grade(vec3 color) {
#ifdef _POST_ON
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Saturation);
    color = (color - 0.5) * (0.7 + 0.1 * _Contrast) + 0.5;
#endif
    return color;
}
#else
#define VARYING in
out vec4 outColor;
#endif
)glsl";

// Colour is worked out at the vertex, and the fragment stage scales, mixes or cuts it. With
// SHADOWS, vSunlight is taken out of vShade and added back times the light found, so a fully lit
// pixel gets the colour it would have without shadows. Light is also added towards the rim of the
// shadow picture, from nothing at 0.41 from its centre to full at 0.49, so that shadows fade
// before the picture ends at 0.5 instead of stopping at a line. The looked-up place is lifted off
// the surface by uShadowTexel, which keeps a face from shading itself.
constexpr const char* Surface = R"glsl(
VARYING vec3 vShade;
#ifdef SHADOWS
VARYING vec3 vSunlight;
VARYING vec3 vShadowPlace;
#endif
#if defined(DISSOLVE) || defined(PREBUILD) || defined(TERRAIN)
VARYING vec2 vPlace;
#endif
#if defined(GROUND) && !defined(PLAIN)
#define MOTTLED
VARYING vec3 vMottle;
#endif
#ifdef TERRAIN
VARYING vec3 vHaze;
uniform sampler2D _BlendTex;
#endif

#ifdef VERTEX
uniform mat4 uShadowViewProjection;
uniform float uShadowTexel;
uniform vec2 uMeshHeights;
uniform vec4 uOutline, _snowColor, _snowDirection;
uniform float _snowBrightness;

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);

    vec3 albedo = inColor.rgb * _Color.rgb;
#ifdef SWAYS
    // No two plants are quite the same green, and a leaf is lit alike on both sides.
    albedo *= 1.0 + vec3(0.07, 0.035, -0.02) * (_sway * sin(inMatrix[0].w * 1.9 + inMatrix[2].w * 2.7));
#endif
#ifdef GHOST
    albedo = (0.65 + 0.5 * inColor.g) * _Color.rgb;
#endif
#if defined(_SNOW_ON) && !defined(GHOST)
    float snow = smoothstep(0.3, 0.6, dot(normal, _snowDirection.xyz));
    albedo = mix(albedo, _snowColor.rgb * _snowBrightness, snow * 0.9);
#endif
    float facing = dot(normal, Sun());
    float sunlit = clamp(facing * 1.05 + 0.08, 0.0, 1.0);
#ifdef SWAYS
    sunlit = max(sunlit, _sway * inColor.a * (0.3 - 0.3 * facing));
#endif
    // Shade is the sky's blue from above and the sand's warmth from below.
    vec3 shade = _shadowColor.rgb * (vec3(1.1, 1.04, 0.95) + 0.07 * facing + vec3(-0.1, 0.0, 0.14) * normal.y);
    vec3 sunlight = max(_ambientColor.rgb * _lightPower - _shadowColor.rgb, 0.0) * sunlit;
#ifdef GLOW
    shade = vec3(1.0);
    sunlight = vec3(0.0);
#endif
    shade = shade * albedo + uOutline.rgb * 0.07;
    sunlight *= albedo;

    vec4 fog = Fog(position);
    vShade = Grade(mix(shade + sunlight, fog.rgb, fog.a));
#ifdef TERRAIN
    vHaze = fog.rgb * fog.a;
    vShade = (shade + sunlight) * (1.0 - fog.a);
    vPlace = (inUv + 0.5) / vec2(textureSize(_BlendTex, 0));
#endif
#ifdef SHADOWS
    vSunlight = sunlight * (1.0 - fog.a);
    vShade -= vSunlight;
    vec3 lifted = position + (normal * sign(facing) * 1.4 + Sun()) * uShadowTexel;
    vShadowPlace = (uShadowViewProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef MOTTLED
    vMottle = vec3(position.xz * vec2(0.085, 0.11), (1.0 - distance(position, uEye) / 34.0) * normal.y * normal.y);
#endif
#ifdef DISSOLVE
    vPlace = (position.xz + position.y * vec2(0.8, -0.6)) * 0.13;
#endif
#ifdef PREBUILD
    vPlace = vec2((inPosition.y - uMeshHeights.x) / max(uMeshHeights.y - uMeshHeights.x, 0.001), 0.0);
#endif
}
#else
#ifdef SHADOW_MAP
uniform sampler2DShadow uShadows;
uniform float uShadowStep;
#else
uniform sampler2D uShadows;
#endif
uniform sampler2D _noiseTxr;
uniform float _dissolve, _preBuildBlend;
uniform vec4 _sandColor, _grassColor, _stoneColor;

void main() {
    outColor = vec4(vShade, 1.0);
#ifdef SHADOWS
#if !defined(SHADOW_MAP)
    float lit = texture(uShadows, vShadowPlace.xy).r;
#elif defined(SOFT_SHADOWS)
    vec3 aside = vec3(0.5, 0.3, 0.0) * uShadowStep;
    float lit = (texture(uShadows, vShadowPlace + aside) + texture(uShadows, vShadowPlace - aside)) * 0.5;
#else
    float lit = texture(uShadows, vShadowPlace);
#endif
    vec2 offCentre = vShadowPlace.xy - 0.5;
    outColor.rgb += vSunlight * min(lit + max(dot(offCentre, offCentre) * 14.0 - 2.4, 0.0), 1.0);
#endif
#ifdef MOTTLED
    // Patches and flecks underfoot, where the facets alone would be bare.
    vec4 grain = texture(_noiseTxr, vMottle.xy) - 0.5;
    float patches = clamp((grain.r + grain.b * 0.3) * 24.0, -0.5, 0.5) + clamp((grain.b - 0.3) * 30.0, 0.0, 0.8);
    outColor.rgb *= 1.0 - vec3(0.036, 0.038, 0.046) * (patches * max(vMottle.z, 0.0));
#endif
#ifdef TERRAIN
    vec3 share = texture(_BlendTex, vPlace).rgb + vec3(0.002, 0.0, 0.0);
    vec3 soil = _sandColor.rgb * share.r + _grassColor.rgb * share.g + _stoneColor.rgb * share.b;
    outColor.rgb = outColor.rgb * soil / (share.r + share.g + share.b) + vHaze;
#endif
#ifdef DISSOLVE
    float left = _dissolve * 1.9 + 0.05 - dot(texture(_noiseTxr, vPlace).gb, vec2(0.5));
    if (left < 0.0)
        discard;
    outColor.rgb = mix(vec3(1.0, 0.9, 0.6), outColor.rgb, min(left * 22.0, 1.0));
#endif
#ifdef PREBUILD
    float above = vPlace.x - (_preBuildBlend * 1.1 - 0.05);
    vec4 ghost = vec4(outColor.rgb * 0.4 + vec3(0.35, 0.58, 0.62), 0.45);
    outColor = mix(above > 0.0 ? ghost : outColor, vec4(1.0, 0.95, 0.7, 1.0), max(1.0 - abs(above) * 22.0, 0.0));
#endif
#ifdef GHOST
    outColor.a = _Color.a;
#endif
}
#endif
)glsl";

constexpr const char* Silhouette = R"glsl(
uniform vec4 uOutline;
#ifdef VERTEX
uniform vec2 uScreen;
void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifdef OUTLINE
    float angle = float(gl_InstanceID) * 6.2832 / float(OUTLINE);
    gl_Position.xy += vec2(cos(angle) * uScreen.y / uScreen.x, sin(angle)) * 0.0085 * gl_Position.w;
#endif
}
#else
void main() { outColor = uOutline; }
#endif
)glsl";

// Writes how much light is left under a round shadow, which Surface reads from the red channel
// when SHADOW_MAP is not defined. The squared distance from the middle is compared, so the darkest
// value, 0.15, reaches out to half the radius (0.5 squared is 0.25) and full light returns at the
// radius. The corners of the card stay at 1. Place is not used, so neither sway nor skinning moves
// the card.
constexpr const char* Blob = R"glsl(
VARYING vec2 vPlace;
#ifdef VERTEX
void main() {
    vPlace = inUv * 2.0 - 1.0;
    gl_Position = uViewProjection * vec4(vec4(inPosition, 1.0) * inMatrix, 1.0);
}
#else
void main() { outColor = vec4(0.15 + 0.85 * smoothstep(0.25, 1.0, dot(vPlace, vPlace))); }
#endif
)glsl";

// Vertex colour times _Color times the texture, with no light, fog or grading. Clamping alphaFade
// means that a fade running past its end can neither brighten the result nor turn its alpha
// negative.
constexpr const char* Unlit = R"glsl(
VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef VERTEX
uniform vec4 _MainTexOffset;
uniform float alphaFade;
void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = inColor * _Color * vec4(1.0, 1.0, 1.0, clamp(alphaFade, 0.0, 1.0));
    vUv = inUv + _MainTexOffset.xy;
}
#else
uniform sampler2D _MainTex;
void main() { outColor = vColor * texture(_MainTex, vUv); }
#endif
)glsl";

// Two reads of the noise drift different ways, the second with its axes swapped and at another
// scale, so that their repeats do not line up. The four weights add up to 1, which keeps billow
// between 0 and 1. As the vertex alpha times _blend falls, the thin parts open first: at 0.5 the
// term is billow minus 0.325, so anything thinner than that is gone. The last factor brings the
// rest to nothing at 0, which the first alone would not do for billows above 0.85. The noise is
// placed by world position, so neighbouring pieces join without a seam.
constexpr const char* RegionFog = R"glsl(
VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vUv = position.xz * 0.009;
    vColor = inColor * _Color;
    vColor.rgb *= mix(vec3(0.8, 0.86, 0.95), vec3(1.0), smoothstep(-0.3, 0.7, dot(normal, Sun())));
}
#else
uniform sampler2D _noiseTxr;
uniform float _blend;
void main() {
    vec4 under = texture(_noiseTxr, vUv + uTime * vec2(0.003, 0.001));
    vec4 over = texture(_noiseTxr, vUv.yx * 1.3 - uTime * vec2(0.002, 0.004));
    float billow = under.a * 0.35 + over.r * 0.3 + under.g * 0.25 + over.b * 0.1;
    vec3 color = mix(vec3(0.8, 0.87, 0.94), vec3(1.0), smoothstep(0.3, 0.58, billow));
    outColor = vec4(color * vColor.rgb, smoothstep(0.0, 0.3, billow + vColor.a * _blend * 1.05 - 0.85) *
                                            min(vColor.a * _blend * 8.0, 1.0));
    if (outColor.a < 0.02)
        discard;
}
#endif
)glsl";

constexpr const char* Foam = R"glsl(
VARYING float vHeight;
#ifdef VERTEX
uniform float _seaLevel;
void main() {
    vec3 position, normal;
    Place(position, normal);
    vHeight = position.y - _seaLevel;
    position.xz += normal.xz * 0.45;
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
void main() {
    if (abs(vHeight - 0.1) > 0.4)
        discard;
    outColor = vec4(1.0);
}
#endif
)glsl";

// One text for the dome, the clouds and the sun's card. The colour goes from the fog's at the
// horizon, about half way to _skyColor at a height of 0.1, and on to _zenithColor; below the
// horizon the height is held at 0. The dome takes inPosition itself as its direction, so its mesh
// needs a radius of 1. For SUN, vColor carries the place on the card instead of a colour: the disc
// ends at a tenth of the range and the halo at 1. The 0.001 in the cross product still gives a
// direction when the sun is straight overhead.
constexpr const char* Sky = R"glsl(
VARYING vec4 vColor;
#ifdef VERTEX
uniform vec4 _zenithColor, _cloudColor;
uniform float _cloudsFade, _sunSize;

vec3 SkyColor(vec3 direction) {
    float height = max(direction.y, 0.0);
    vec3 color = mix(FogColor(direction), _skyColor.rgb, 1.0 - exp(-height * 7.0));
    return mix(color, _zenithColor.rgb, smoothstep(0.05, 0.85, height));
}

void main() {
    vec3 position, normal;
    Place(position, normal);
#if defined(SUN)
    vec3 across = normalize(cross(Sun(), vec3(0.001, 1.0, 0.0)));
    vColor = vec4(inPosition.xz * 2.0, 0.0, 0.0);
    position = Sun() + (across * vColor.x + cross(Sun(), across) * vColor.y) * 0.04 * _sunSize;
#elif defined(CLOUDS)
    vec3 direction = normalize(position);
    float light = clamp(0.42 + 0.3 * dot(normal, Sun()) + 0.6 * inColor.r, 0.0, 1.0);
    vec3 color = mix(mix(_skyColor.rgb, _cloudColor.rgb, 0.55) * vec3(1.0, 0.95, 0.97), _cloudColor.rgb, light);
    vColor.rgb = Grade(mix(SkyColor(direction), color, _cloudsFade * min(0.5 + direction.y * 3.5, 1.0)));
#else
    vColor.rgb = Grade(SkyColor(inPosition));
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
uniform float _sunPower, _sunGlow;
void main() {
#ifdef SUN
    float range = length(vColor.xy);
    float halo = max(1.0 - range, 0.0);
    float disc = 1.0 - smoothstep(0.085, 0.1, range);
    outColor = vec4(1.0, 0.98, 0.9 + 0.07 * disc, (disc + halo * halo * halo * _sunGlow) * _sunPower);
#else
    outColor = vec4(vColor.rgb, 1.0);
#endif
}
#endif
)glsl";

// vMirror folds two blends into one, the sky's reflection over the water and the haze over both: a
// mirror of 0.1 under a haze of 0.2 hides 1 - 0.9 * 0.8 = 0.28 of the water. Depth is held just
// inside the far plane, or the far water would be clipped. The 0.0001 keeps normalize defined when
// looking straight down. The lip of foam reaches metres 0.60 at low tide and 0.88 at high. Rollers
// lie about 2.8 apart and move towards smaller metres as uTime grows, one passing every 7 seconds.
// PLAIN saves the second noise read.
constexpr const char* Sea = R"glsl(
VARYING vec4 vWaves;    // two drifting places in the noise
VARYING vec4 vMaps;     // places on the shore map and in the foam camera's picture
VARYING vec4 vMirror;   // the sky and the haze, and how much of the water they hide
VARYING vec3 vDetail;   // how well ripples show, the sun's path, the tide
#ifdef VERTEX
uniform vec4 _shoreRect;
uniform mat4 _FoamProjectionMatrix;
uniform float _swell, _waveSize;
void main() {
    vec3 position = vec4(inPosition, 1.0) * inMatrix;
    vec2 place = position.xz / _waveSize;
    float tide = sin(uTime * 0.9 + place.x * 1.1 + place.y * 0.7);
    position.y += _swell * (0.7 * tide + 0.3 * sin(uTime * 1.4 - place.x * 2.0 + place.y * 3.0));
    gl_Position = uViewProjection * vec4(position, 1.0);
    // The horizon lies beyond any camera's far plane.
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999999);

    // Waves are longer than they are wide.
    place *= vec2(0.8, 1.35);
    vWaves = vec4(place + uTime * vec2(0.011, 0.007),
                  mat2(0.6, 0.45, -0.45, 0.6) * place - uTime * vec2(0.006, 0.012));
    vMaps = vec4((position.xz - _shoreRect.xy) / _shoreRect.zw, (_FoamProjectionMatrix * vec4(position, 1.0)).xy);

    vec3 look = normalize(position - uEye);
    float grazing = 1.0 - abs(look.y);
    float mirror = grazing * grazing * grazing * grazing * grazing * 0.13;
    vec4 fog = Fog(position);
    fog.a *= 0.3;
    vMirror = vec4(mix(_skyColor.rgb * mirror, fog.rgb, fog.a), 1.0 - (1.0 - mirror) * (1.0 - fog.a));
    float glare = max(dot(normalize(look.xz + 0.0001), normalize(Sun().xz + 0.0001)), 0.0);
    vDetail = vec3(smoothstep(0.004, 0.09, -look.y), pow(glare, 10.0) * grazing, tide);
}
#else
uniform sampler2D _shoreTex, _noiseTxr, _foamTexture;
uniform vec4 _shallowColor, _deepColor, _foamColor;
void main() {
    vec3 shore = texture(_shoreTex, vMaps.xy).rgb;
    vec4 first = texture(_noiseTxr, vWaves.xy) - 0.5;
#ifdef PLAIN
    vec4 waves = first * 1.4;
#else
    vec4 waves = first + texture(_noiseTxr, vWaves.zw) - 0.5;
#endif
    float deep = smoothstep(0.28, 0.98, shore.r + waves.a * 0.04);
    vec3 color = mix(_shallowColor.rgb, _deepColor.rgb, vec3(min(deep * 1.35, 1.0), deep, deep * deep));

    // Light wave backs, and a web of bright crests that shows best over the sand.
    float backs = clamp((waves.r + waves.b * 0.22 - 0.12) * 14.0, 0.0, 1.0);
    float crests = clamp(1.4 - abs(waves.g + waves.b * 0.18) * 26.0, 0.0, 1.0) * clamp(0.45 + first.r * 2.5, 0.0, 1.0);
    color += vDetail.x * (vec3(0.028, 0.048, 0.05) * (backs + waves.r + waves.a) + crests * (0.17 - 0.14 * deep));
    color = color * (1.0 - vMirror.a) + vMirror.rgb;

    float glint = clamp((waves.b + waves.g * 0.5 - 0.93 + 0.42 * vDetail.y) * 14.0, 0.0, 1.0) * vDetail.x;

    // A lip of foam that breathes with the tide, and thinner lines rolling in towards it.
    float metres = shore.g * 8.0 + waves.r * 0.55 + waves.b * 0.22;
    float lip = clamp((0.74 + 0.14 * vDetail.z - metres) * 14.0, 0.0, 1.0);
    float roller = abs(fract(metres * 0.36 + uTime * 0.143) - 0.5);
    float rolling = clamp((0.085 - metres * 0.017 + waves.g * 0.1 - roller) * 45.0, 0.0, 1.0);
    float foam = max(lip * 0.92, rolling * clamp(1.0 - shore.g * 1.5, 0.0, 0.7));
#ifdef FOAM_CAMERA
    foam = max(foam, clamp((texture(_foamTexture, vMaps.zw).r + waves.b * 0.4 - 0.45) * 6.0, 0.0, 0.85));
#endif
    foam = max(foam, glint);

    float opacity = max(0.3 + shore.r * 1.45 + vMirror.a + crests * 0.15, 1.0 - shore.b);
    outColor = vec4(mix(color, _foamColor.rgb, foam), max(opacity, foam));
}
#endif
)glsl";

// Positions arrive in pixels from the lower left corner and are mapped straight to clip space,
// without a matrix. The range is measured from the middle of the screen in canvas units, so
// _CenterPos, _Radius and _ToAlphaLength must be in those units too. The small lower bounds on the
// divisors let _ToAlphaLength be 0, which gives a hard edge. GRADE changes nothing but alpha at
// _saturation 1, _contrast 1 and _vignette 0.
constexpr const char* Flat = R"glsl(
VARYING vec4 vColor;
VARYING vec2 vUv;
uniform vec2 uScreen;
#ifdef VERTEX
uniform float uRowScale;  // the picture's rows over those that its copy holds
void main() {
    gl_Position = vec4(inPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vColor = inColor * _Color;
    vUv = vec2(inUv.x, inUv.y * uRowScale);
}
#else
uniform sampler2D uPicture;
uniform vec4 uRunBounds, _CenterPos;
uniform float uCanvasScale, _Radius, _ToAlphaLength, _slider, _contrast, _saturation, _vignette;
void main() {
    outColor = vColor * texture(uPicture, vUv);
    float range = distance((gl_FragCoord.xy - uScreen * 0.5) / uCanvasScale, _CenterPos.xy);
#if defined(HOLE)
    // The radius is the whole width of the control to be shown, so the hole is clear to a little over half of it.
    outColor.a *= smoothstep(0.0, 1.0, (range - _Radius * 0.55) / max(_ToAlphaLength * 0.4, 0.001));
#elif defined(ROUND_FADE)
    outColor.a *= 1.0 - clamp((range - _Radius) / max(_ToAlphaLength, 0.001), 0.0, 1.0);
#elif defined(SHINE)
    vec2 place = (gl_FragCoord.xy - uRunBounds.xy) / uRunBounds.zw;
    float band = (place.x * 0.85 + place.y * 0.15) - (_slider * 0.96 - 0.22);
    outColor.a *= 1.0 - smoothstep(0.0, 0.2, abs(band));
#elif defined(GRADE)
    vec3 color = mix(vec3(dot(outColor.rgb, vec3(0.3, 0.59, 0.11))), outColor.rgb, _saturation);
    outColor = vec4(((color - 0.5) * _contrast + 0.5) * (1.0 - _vignette * dot(vUv - 0.5, vUv - 0.5)), 1.0);
#endif
}
#endif
)glsl";

// Bits 0 to 3 of the switches, in this order. Each name serves both as the keyword asked of
// ShaderGlobals and as the define that the GLSL tests, so the spelling must match in both.
constexpr std::array Keywords{"_FOGDIR_ON", "_FOGHEIGHT_ON", "_POST_ON", "_SNOW_ON"};
// Bits 4 to 7. The order must be that of the list of conditions in GlobalSwitches, since nothing
// but position ties a name to its condition.
constexpr std::array OtherSwitches{"STILL_AIR", "PLAIN", "SOFT_SHADOWS", "FOAM_CAMERA"};

struct Recipe {
    const char* text;
    // Each entry is written after "#define ", so it may carry a value as well as a name.
    std::vector<std::string> defines;
};

Recipe RecipeOf(Shader shader) {
    switch (shader) {
    // Lit takes the plain Surface at the end, as would a value with no case here.
    case Shader::Lit: break;
    // GROUND adds the mottling, unless PLAIN is on. It fades to nothing 34 units from the eye and
    // on steep faces.
    case Shader::Ground: return {Surface, {"GROUND"}};
    case Shader::Foliage: return {Surface, {"SWAYS"}};
    case Shader::Glow: return {Surface, {"GLOW"}};
    // The soil colours tint the light but must not tint the fog, so the haze travels apart and is
    // added last. The 0.002 makes a black blend map come out as sand instead of a division by
    // zero.
    case Shader::Terrain: return {Surface, {"TERRAIN"}};
    // At a _dissolve of 1 nothing is cut, since the noise can take at most 1 from 1.95. Pixels
    // about to go are pale.
    case Shader::Dissolve: return {Surface, {"SWAYS", "DISSOLVE"}};
    // Solid below a rising line and ghostly above it. The line's glow reaches 0.045 to either
    // side, so at a _preBuildBlend of 0 or 1, where the line stands at -0.05 or 1.05 of the
    // height, it is off the mesh.
    case Shader::PreBuild: return {Surface, {"PREBUILD"}};
    case Shader::Ghost: return {Surface, {"GHOST"}};
    case Shader::RegionFog: return {RegionFog};
    case Shader::Transparent:
    case Shader::Additive: return {Unlit};
    case Shader::Foam: return {Foam};
    case Shader::Sky: return {Sky};
    case Shader::Sea: return {Sea};
    case Shader::Grade: return {Flat, {"GRADE"}};
    case Shader::Overlay: return {Flat};
    // With a _Radius of 100 and a _ToAlphaLength of 50, clear up to 55 and full from 75.
    case Shader::BlockerHole: return {Flat, {"HOLE"}};
    // The reverse of HOLE: with the same numbers, full up to 100 and gone at 150.
    case Shader::RoundFade: return {Flat, {"ROUND_FADE"}};
    case Shader::Shine: return {Flat, {"SHINE"}};
    }
    return {Surface};
}

Recipe RecipeOf(const ProgramKey& key) {
    Recipe recipe = RecipeOf(key.shader);
    switch (key.pass) {
    case Pass::Surface:
    case Pass::SkyDome: break;
    // The count goes into the define because Silhouette divides the circle by it.
    case Pass::Outline: recipe.defines.push_back("OUTLINE " + std::to_string(OutlineCopies)); [[fallthrough]];
    // Only the text is replaced. The shader's own defines stay, so the shadow of a shader with
    // SWAYS sways too.
    case Pass::ShadowCaster: recipe.text = Silhouette; break;
    case Pass::Blob: recipe.text = Blob; break;
    // Only Sky tests SUN and CLOUDS; with another shader's text these passes would change nothing.
    case Pass::Sun: recipe.defines.emplace_back("SUN"); break;
    case Pass::Clouds: recipe.defines.emplace_back("CLOUDS"); break;
    }
    return recipe;
}

}  // namespace

Shader ProgramOf(Shader shader) {
    return shader == Shader::Lit ? Shader::Foliage : shader;
}

// Packs keywords first and then the other conditions, one bit each. At level 150, with only
// _POST_ON enabled and no foam texture, this gives 4 + 32 = 36: _POST_ON and PLAIN. Level 100 or
// less sets STILL_AIR and PLAIN together. It reads the shader globals, so it must not run while
// another thread changes them.
unsigned ProgramKey::GlobalSwitches() {
    const int level = ShaderGlobals::MaximumLevel();
    unsigned switches = 0;
    unsigned bit = 0;
    for (const char* keyword : Keywords)
        switches |= unsigned{ShaderGlobals::IsKeywordEnabled(keyword)} << bit++;
    for (const bool on :
         {level <= 100, level <= 200, level >= 500, ShaderGlobals::GetTexture("_foamTexture") != nullptr})
        switches |= unsigned{on} << bit++;
    return switches;
}

ShaderSource ShaderSource::For(const ProgramKey& key) {
    auto [text, defines] = RecipeOf(key);
    // The reverse of GlobalSwitches. Bits above the last name are ignored.
    for (size_t bit = 0; bit < Keywords.size() + OtherSwitches.size(); ++bit)
        if (key.switches >> bit & 1)
            defines.emplace_back(bit < Keywords.size() ? Keywords[bit] : OtherSwitches[bit - Keywords.size()]);
    if (key.skinned)
        defines.emplace_back("SKINNED");
    // Any mode but None asks for shadows; without SHADOW_MAP the fragment stage reads them as an
    // ordinary picture and compares no depths.
    if (key.shadows != ShadowMode::None)
        defines.emplace_back("SHADOWS");
    if (key.shadows == ShadowMode::Map)
        defines.emplace_back("SHADOW_MAP");

    std::string body;
    for (const std::string& define : defines)
        body += "#define " + define + "\n";
    // The defines must come before Common, whose own #ifdef lines already test them.
    body = body + Common + text;
    // GLSL ES wants #version on the very first line, so it goes in front here. VERTEX is the only
    // difference between the stages.
    return {"#version 300 es\n#define VERTEX\n" + body, "#version 300 es\n" + body};
}

}  // namespace Engine
