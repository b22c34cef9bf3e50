/*
 * Draws the enabled canvases from back to front into one batch. DrawAll hands each canvas a fresh
 * full-screen painter, and DrawTree carries it down the objects. Widgets alter the painter in
 * Affect and then use it in Draw.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Application.h"
#include "engine/ui/drawing/Painter.h"

namespace Engine {

namespace {

// Filled by OnEnable and emptied by OnDisable, which World calls before it destroys a live
// component.
Global<std::vector<Canvas*>> enabledCanvases;
Global<Atlas> atlas;

// The painter comes by value, so tint, clip and shift reach the objects below but not the
// siblings.
void DrawTree(const SceneObject& object, Painter painter) {
    if (const RectTransform* rectangle = RectTransform::Of(object)) {
        const Mat4& matrix = object.WorldMatrix();
        painter.toScreen = {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3]) + painter.shift};
        // A separate pass before drawing, so that a CanvasGroup also fades widgets that stand
        // before it on its object.
        for (const Ref<Widget>& widget : rectangle->Widgets())
            if (widget && widget->IsActiveAndEnabled())
                widget->Affect(painter);
        if (painter.tint.a <= 0 || painter.clip.IsEmpty())
            return;
        for (const Ref<Widget>& widget : rectangle->Widgets())
            if (widget && widget->IsActiveAndEnabled())
                widget->Draw(painter);
    }
    for (const SceneObject* child : object.Children())
        if (Canvas::IsMember(*child))
            DrawTree(*child, painter);
}

}  // namespace

float Canvas::ScaleFactor() {
    // At least one pixel, so that the factor stays above zero for those who divide by it. A 2560 x
    // 1080 screen gives min(2, 1.5) = 1.5.
    const Vec2 scale = glm::max(Application::ScreenSize(), 1.f) / ReferenceSize;
    return std::min(scale.x, scale.y);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted = *enabledCanvases;
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

void Canvas::DrawAll(OverlayBatch& batch) {
    batch.Clear();
    batch.canvasScale = ScaleFactor();
    atlas->BeginFrame();
    Painter painter(batch, *atlas);
    painter.screen = painter.clip = {{0, 0}, Application::ScreenSize()};
    for (const Canvas* canvas : Sorted())
        DrawTree(canvas->Object(), painter);
}

bool Canvas::IsMember(const SceneObject& object) {
    if (!object.IsActive() || object.IsDoomed())
        return false;
    const RectTransform* rectangle = RectTransform::Of(object);
    // A nested canvas is left out, as DrawAll already draws it from the sorted list.
    return !rectangle || !rectangle->_canvas;
}

void Canvas::OnAttached() {
    Widget::OnAttached();
    Rectangle()._canvas = this;
}

void Canvas::OnEnable() {
    enabledCanvases->push_back(this);
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, this);
}

void CanvasGroup::Affect(Painter& painter) {
    painter.tint.a *= _alpha;
}

void Clip::Affect(Painter& painter) {
    painter.clip = painter.clip.Intersection(Rectangle().ScreenArea());
}

}  // namespace Engine
