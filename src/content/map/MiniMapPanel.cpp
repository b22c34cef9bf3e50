/*
 * Builds the minimap's frame and, on a child inside it, the component that shows the map, then
 * returns the frame's rectangle so that the caller can adjust it.
 */
#include "content/map/MiniMapPanel.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "shell/minimap/MiniMap.h"

namespace Content {

RectTransform& AddMiniMap(SceneObject& parent) {
    Image& frame = parent.AddChild("MiniMap").Add<Image>();
    frame.LoadSprite("Sprites/minimap_frame");
    RectTransform& rect = frame.Rectangle();
    // With anchors and pivot in the same corner, the frame extends left and down from it, and the
    // offset of -16 is the gap to both edges.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({200, 200});
    rect.SetAnchoredPosition({-16, -16});

    SceneObject& markers = frame.Object().AddChild("Markers");
    auto& inside = markers.Add<RectTransform>();
    inside.SetPivot({1, 1});
    // Keeps the markers 12 units inside the frame, which leaves 176 of its 200.
    inside.Stretch(12);
    auto& panel = markers.Add<MiniMapMain>();
    panel._scale = 3.6f;
    panel._materialForMiniMapUnit = Material::Create(Shader::RoundFade);
    return rect;
}

}  // namespace Content
