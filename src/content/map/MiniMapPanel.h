#pragma once

#include "content/Content.h"

namespace Content {

/// The minimap in its frame, 200 units a side, in the upper right corner of `parent`.
RectTransform& AddMiniMap(SceneObject& parent);

}  // namespace Content
