#pragma once

#include "content/Content.h"

namespace Content {

/// The start banner and the in-game banner, which the consent scene holds.
void AddCrossPromotion(SceneObject& scene);

}  // namespace Content
