#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class OverlayBatch;

/// The root of a tree of widgets, drawn over the world. A topmost canvas covers the screen and is never smaller than
/// 1280 x 720 of its units, whatever the screen's shape. Within a canvas, later siblings lie over earlier ones and
/// children over their parents. A canvas inside another keeps its own rectangle but is sorted, faded and clipped
/// on its own.
class Canvas : public Widget {
public:
    static inline const Vec2 ReferenceSize{1280, 720};

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    /// Pixels to a canvas unit; the same for every canvas.
    static float ScaleFactor();
    /// The enabled canvases, hindmost first.
    static std::vector<Canvas*> Sorted();
    /// Replaces the batch's content with this frame's picture of all canvases.
    static void DrawAll(OverlayBatch& batch);

    /// Whether `object` is shown as a part of the canvas above it.
    static bool IsMember(const SceneObject& object);

    int sortOrder;  ///< higher lies in front; of equals, the one enabled last

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades its object and everything below it. What is faded out still takes touches unless told otherwise.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Affect(Painter& painter) override;
    bool Admits(Vec2) override { return admitsTouches; }

    bool admitsTouches = true;

private:
    float _alpha = 1;
};

/// Keeps the drawing and the touches of everything below it within its rectangle.
class Clip : public Widget {
public:
    void Affect(Painter& painter) override;
    bool Admits(Vec2 point) override { return Rectangle().ContainsScreenPoint(point); }
};

}  // namespace Engine
