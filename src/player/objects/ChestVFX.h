#pragma once

#include "engine/render/Renderer.h"
#include "rules/definitions/DefinitionEnums.h"
#include "shell/Shell.h"

namespace Core {

struct ChestVFXObject {
    std::string Name;
    VisualEffects VisualEffect = VisualEffects::Norarity;
    MaterialPtr EffectMaterial;
};

/// The glow that tells a closed chest's rarity.
class ChestVFX : public Component {
public:
    /// Raises for a rarity that has no material.
    void InitEffect(VisualEffects properEffect);
    void DisableEffect();

    std::vector<ChestVFXObject> _vfxMaterials;
    Ref<SceneObject> _vfxObject;
};

}  // namespace Core
