#pragma once

namespace Engine {

/// What one quality level draws.
struct QualityLevel {
    int triangleBudget;   ///< for a whole frame; the least conspicuous things are left out to keep it
    int drawBudget;       ///< likewise, in draw calls
    float lodBias;        ///< multiplies the distance at which a model turns into its far version
    float smallestSize;   ///< share of the screen's height below which a thing is not drawn
    float decorDistance;  ///< metres
    float decorDensity;   ///< share of the decor pieces that is drawn
    int shadowMapSize;    ///< pixels; 0 for blob shadows
    float shadowRadius;   ///< metres round the middle of the view
    bool groundCasts;     ///< whether hills throw shadows
    int samples;          ///< multisampling; 0 for none
};

/// The six quality levels, and which of them is in use.
class Quality {
public:
    static constexpr int LevelCount = 6;

    static int Level();
    /// Clamped to the levels there are.
    static void SetLevel(int level);
    static const QualityLevel& Current();
};

}  // namespace Engine
