#include "engine/ui/RectTransform.h"

#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

/// Rises with every change to any rectangle. One that was checked at this number is right without a look at its
/// parents.
Global<uint64_t> revision{[] { return uint64_t{1}; }};
Global<Vec2> knownScreenSize;

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(object.PoseDriver());
}

Vec2 RectTransform::AnchoredPosition() {
    Resolve();
    return _slot ? _position - _span.At(_pivot) : _anchoredPosition;
}

Vec2 RectTransform::SizeDelta() {
    Resolve();
    return _size - _span.Size();
}

Vec2 RectTransform::OffsetMin() {
    return AnchoredPosition() - SizeDelta() * _pivot;
}

Vec2 RectTransform::OffsetMax() {
    return AnchoredPosition() + SizeDelta() * (1.f - _pivot);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    MarkMoved();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot)
        Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) == position && !_slot)
        return;
    if (_slot) {
        const Vec2 step = position - AnchoredPosition();
        if (_slot)
            _slot = {_slot->min + step, _slot->max + step};
    }
    MarkMoved();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (std::exchange(_sizeDelta, size) != size)
        Invalidate();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _pivot);
}

void RectTransform::Stretch(Edges margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(margin.Min(), -margin.Max());
}

Vec2 RectTransform::Size() {
    Resolve();
    return _size;
}

Area RectTransform::LocalArea() {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

Rect RectTransform::LocalRect() {
    const Vec2 corner = LocalArea().min;
    return {corner.x, corner.y, _size.x, _size.y};
}

Area RectTransform::ScreenArea() {
    const Area local = LocalArea();
    const Bounds box = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Object().WorldMatrix());
    return {Vec2(box.min), Vec2(box.max)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) {
    const Mat4& matrix = Object().WorldMatrix();
    const glm::mat2 axes(matrix);
    return glm::determinant(axes) == 0 ? Vec2(Infinity) : glm::inverse(axes) * (pixels - Vec2(matrix[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 pixels) {
    return LocalArea().Contains(ScreenToLocal(pixels));
}

void RectTransform::SetGrow(float share) {
    _grow = share;
    Invalidate();
}

void RectTransform::SetMinSize(Vec2 size) {
    _minSize = size;
    Invalidate();
}

void RectTransform::SetIgnoresLayout(bool ignores) {
    _ignoresLayout = ignores;
    Invalidate();
    if (RectTransform* parent = ParentRect())
        parent->OnChildrenChanged();
}

float RectTransform::PreferredWidth() {
    return _sizeDelta.x > 0 ? _sizeDelta.x : ContentWidth();
}

float RectTransform::PreferredHeight(float width) {
    return _sizeDelta.y > 0 ? _sizeDelta.y : ContentHeight(width);
}

float RectTransform::ContentWidth() {
    if (!_contentWidth) {
        float width = _minSize.x;
        for (const Ref<Widget>& widget : _widgets)
            if (widget && widget->IsEnabled())
                width = std::max(width, widget->ContentWidth());
        _contentWidth = width;
    }
    return *_contentWidth;
}

float RectTransform::ContentHeight(float width) {
    if (!_contentHeight || _contentHeight->x != width) {
        float height = _minSize.y;
        for (const Ref<Widget>& widget : _widgets)
            if (widget && widget->IsEnabled())
                height = std::max(height, widget->ContentHeight(width));
        _contentHeight = {width, height};
    }
    return _contentHeight->y;
}

void RectTransform::Invalidate() {
    _contentWidth.reset();
    _contentHeight.reset();
    _needsArranging = true;
    MarkMoved();
    if (RectTransform* parent = ParentRect(); parent && parent->_layout && !_ignoresLayout)
        parent->Invalidate();
}

void RectTransform::MarkMoved() {
    _needsPlacing = true;
    ++*revision;
}

void RectTransform::OnAttached() {
    _anchoredPosition = Vec2(Object().LocalPosition());
    Object().SetPoseDriver(this);
    Invalidate();
}

void RectTransform::OnChildrenChanged() {
    if (_layout)
        Invalidate();
}

void RectTransform::OnAncestorsChanged() {
    _slot.reset();
    _needsArranging = true;
    MarkMoved();
}

void RectTransform::AfterPositionSet() {
    SetAnchoredPosition(Vec2(Object().LocalPosition()) - _span.At(_pivot));
}

RectTransform* RectTransform::ParentRect() const {
    return Object().Parent() ? Of(*Object().Parent()) : nullptr;
}

Layout* RectTransform::EnabledLayout() const {
    return _layout && _layout->IsEnabled() ? _layout.Get() : nullptr;
}

void RectTransform::Resolve() {
    if (const Vec2 screen = Application::ScreenSize(); std::exchange(*knownScreenSize, screen) != screen)
        ++*revision;
    if (std::exchange(_checkedAt, *revision) == *revision)
        return;

    RectTransform* above = nullptr;
    for (const SceneObject* object = Object().Parent(); object && !above; object = object->Parent())
        above = Of(*object);
    if (above)
        above->Resolve();
    RectTransform* parent = above && &above->Object() == Object().Parent() ? above : nullptr;
    if (parent && std::exchange(parent->_needsArranging, false))
        parent->ArrangeChildren();

    const bool isTopmost = _canvas && !above;
    if (std::exchange(_needsPlacing, false) || isTopmost)
        Place(parent, isTopmost);
}

void RectTransform::Place(RectTransform* parent, bool isTopmost) {
    const Vec2 oldSize = _size;
    const Area outer = parent ? parent->LocalArea() : Area();
    _span = {outer.At(_anchorMin), outer.At(_anchorMax)};
    Vec3 scale = Object().LocalScale();

    if (isTopmost) {
        scale = Vec3(Canvas::ScaleFactor());
        _size = *knownScreenSize / scale.x;
        _position = *knownScreenSize * _pivot;
    } else if (_slot) {
        _size = _slot->Size();
        _position = _slot->At(_pivot);
    } else {
        _size = _span.Size() + _sizeDelta;
        const bool fits = _fitter && _fitter->IsEnabled();
        if (fits && _fitter->FitsWidth())
            _size.x = ContentWidth();
        if (fits && _fitter->FitsHeight())
            _size.y = ContentHeight(_size.x);
        _position = _span.At(_pivot) + _anchoredPosition;
    }
    Object().DrivePose(Vec3(_position, 0), scale);
    _needsArranging |= _size != oldSize;
}

void RectTransform::ArrangeChildren() {
    Layout* layout = EnabledLayout();
    for (const SceneObject* object : Object().Children()) {
        if (RectTransform* child = Of(*object)) {
            child->_needsPlacing = true;
            if (!layout || child->_ignoresLayout)
                child->_slot.reset();
        }
    }
    if (layout)
        layout->Arrange();
}

void Widget::OnAttached() {
    _rectangle = Object().GetOrAdd<RectTransform>();
    std::erase(_rectangle->_widgets, Ref<Widget>());
    _rectangle->_widgets.emplace_back(this);
    _rectangle->Invalidate();
}

}  // namespace Engine
