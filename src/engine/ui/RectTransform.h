#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace Engine {

class Canvas;
class Layout;
class Painter;
class SizeFitter;
class Widget;

/// The rectangle of an object on a canvas, in canvas units with y up. Its two anchors are fractions of the parent's
/// rectangle; the size delta is added to the span between them, and the anchored position moves the pivot from its
/// place in that span. The object's position is the pivot's, so its world position is in screen pixels and may be set.
///
/// Everything is worked out when it is asked for, also on inactive objects, and only where something has changed.
class RectTransform final : public Component, public IPoseDriver {
public:
    /// The object's rectangle, or null.
    static RectTransform* Of(const SceneObject& object);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition();
    Vec2 SizeDelta();
    /// From the lower left anchor to the lower left corner, and from the upper right one to that corner.
    Vec2 OffsetMin();
    Vec2 OffsetMax();

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    /// With both anchors in one place, this is the size.
    void SetSizeDelta(Vec2 size);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent, less a margin.
    void Stretch(Edges margin = {});

    Vec2 Size();
    /// Around the pivot, in its own units.
    Rect LocalRect();
    Area LocalArea();
    /// The upright box around it, in pixels.
    Area ScreenArea();
    Vec2 ScreenCenter() { return ScreenArea().Center(); }
    Vec2 ScreenToLocal(Vec2 pixels);
    bool ContainsScreenPoint(Vec2 pixels);

    // Within a row or a column, an axis whose size delta is 0 takes the size of the content, or of the room across.

    /// Its share of the room that a row or a column has left over.
    float Grow() const { return _grow; }
    void SetGrow(float share);
    /// The least size that its content can give it.
    void SetMinSize(Vec2 size);
    /// Keeps to its anchors although its parent has a layout.
    void SetIgnoresLayout(bool ignores);

    /// The size it was given or, where that is 0, the size of its content.
    float PreferredWidth();
    float PreferredHeight(float width);
    Vec2 GivenSize() const { return glm::max(_sizeDelta, 0.f); }

    /// For widgets: what it holds has a new size.
    void Invalidate();
    const std::vector<Ref<Widget>>& Widgets() const { return _widgets; }

private:
    friend class Canvas;
    friend class Layout;
    friend class SizeFitter;
    friend class Widget;

    void OnAttached() override;
    void OnEnable() override { Invalidate(); }
    void OnChildrenChanged() override;
    void OnAncestorsChanged() override;
    void BeforePoseUse() override { Resolve(); }
    void AfterPositionSet() override;

    RectTransform* ParentRect() const;
    Layout* EnabledLayout() const;
    float ContentWidth();
    float ContentHeight(float width);
    void MarkMoved();
    void Resolve();
    void Place(RectTransform* parent, bool isTopmost);
    void ArrangeChildren();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _minSize{0};
    float _grow = 0;
    bool _ignoresLayout = false;

    std::vector<Ref<Widget>> _widgets;
    Ref<Layout> _layout;
    Ref<SizeFitter> _fitter;
    Ref<Canvas> _canvas;

    std::optional<Area> _slot;  ///< given by the parent's layout
    Area _span;                 ///< between the anchors, in the parent's units
    Vec2 _position{0};
    Vec2 _size{0};
    std::optional<float> _contentWidth;
    std::optional<Vec2> _contentHeight;  ///< a width and the height at it
    bool _needsPlacing = true;
    bool _needsArranging = true;
    uint64_t _checkedAt = 0;
};

/// A component that lives on a rectangle, and adds one to its object when there is none.
class Widget : public Component {
public:
    RectTransform& Rectangle() const { return *_rectangle; }

    /// Changes how its object and everything below it is drawn. Runs before any `Draw` on the object.
    virtual void Affect(Painter& /*painter*/) {}
    virtual void Draw(Painter& /*painter*/) {}
    /// False keeps a touch at that screen point from its object and everything below it.
    virtual bool Admits(Vec2 /*point*/) { return true; }
    virtual bool TakesTouches() const { return false; }

    /// The room that its content asks for.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }

protected:
    void OnAttached() override;

private:
    Ref<RectTransform> _rectangle;
};

}  // namespace Engine
