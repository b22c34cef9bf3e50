#pragma once

#include <compare>
#include <string>

#include "engine/render/frame/ViewPlan.h"

namespace Engine {

/// Everything that decides a program's text.
struct ProgramKey {
    /// The switches that the shader globals stand for just now.
    static unsigned GlobalSwitches();

    // clang-tidy 14 takes the 0 that a defaulted comparison is weighed against for a null pointer.
    auto operator<=>(const ProgramKey&) const = default;  // NOLINT(modernize-use-nullptr)

    Shader shader = Shader::Lit;
    Pass pass = Pass::Surface;
    ShadowMode shadows = ShadowMode::None;
    bool skinned = false;
    unsigned switches = 0;
};

/// The shader whose program draws `shader`. Lit shares Foliage's, since its sway, its tint and the light through a
/// leaf all come to nothing where "_sway" is 0, as it is for every Lit material; and without a GPU each program costs
/// the driver some milliseconds at its first draw.
Shader ProgramOf(Shader shader);

/// GLSL for both stages. Uniforms whose names begin with an underscore are filled from the material or else from the
/// shader globals. Light, fog and grading are worked out for each vertex: without a GPU it is pixels that cost.
struct ShaderSource {
    static ShaderSource For(const ProgramKey& key);

    std::string vertex;
    std::string fragment;
};

/// Where the programs expect their vertex inputs. An instance's matrix takes three, one for each row.
enum VertexInput : unsigned { InPosition, InNormal, InColor, InUv, InJoints, InWeights, InMatrix };

}  // namespace Engine
