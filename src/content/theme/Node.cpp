/*
 * Collects a description of a scene object and builds it on demand. The chained calls either set
 * plain values, such as size, anchor and margins, or queue a step for later. BuildOn then places
 * the rectangle, runs the node's own builder, adds the children and runs the queued steps last, in
 * the order of the calls. Steps can therefore rely on the layout, graphic and labels made before
 * them, and a parent's step has the last word over what its children set.
 */
#include "content/theme/Node.h"

#include "content/theme/Theme.h"

namespace Content {

namespace {

// Anchors are numbered row by row, three to a row. Index 5 gives column 2 and row 1, which halved
// is the point (1, 0.5): the far side, halfway up.
Vec2 PointOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace

Node::Node(std::string name, Builder make) : _name(std::move(name)), _make(std::move(make)) {}
// Lets a bare text key, or below it a label field, stand wherever a node is expected, such as the
// title of a window.
Node::Node(const char* key) : Node(Label(key)) {}
Node::Node(Ref<Engine::Label>& field) : Node(Label(field)) {}

Node& Node::Size(float width, float height) {
    _size = {width, height};
    return *this;
}

Node& Node::MinSize(float width, float height) {
    return With([=](SceneObject& object) { object.Require<RectTransform>().SetMinSize({width, height}); });
}

Node& Node::Grow(float share) {
    return With([=](SceneObject& object) { object.Require<RectTransform>().SetGrow(share); });
}

Node& Node::At(Anchor anchor, Vec2 offset) {
    _anchor = anchor;
    _offset = offset;
    // An anchor and margins exclude each other here, so At after Fill drops the filling. Fill
    // after At keeps the anchor, which then still decides the pivot.
    _margins[0] = _margins[1] = std::nullopt;
    return *this;
}

Node& Node::Pivot(Anchor pivot) {
    _pivot = pivot;
    return *this;
}

Node& Node::Fill(Edges margin) {
    _margins[0] = {margin.left, margin.right};
    _margins[1] = {margin.bottom, margin.top};
    return *this;
}

Node& Node::FillWidth(float margin) {
    _margins[0] = Vec2(margin);
    return *this;
}

Node& Node::FillHeight(float margin) {
    _margins[1] = Vec2(margin);
    return *this;
}

Node& Node::Rotate(float degrees) {
    return With([=](SceneObject& object) { object.SetLocalEulerAngles({0, 0, degrees}); });
}

Node& Node::Gap(float gap) {
    return With([=](SceneObject& object) { object.Require<Layout>().SetSpacing(Vec2(gap)); });
}

Node& Node::Padding(Edges padding) {
    return With([=](SceneObject& object) { object.Require<Layout>().SetPadding(padding); });
}

Node& Node::Align(Anchor anchor) {
    return With([=](SceneObject& object) {
        // On a label the anchor aligns the text itself; on other objects it aligns the children
        // and needs a Layout to be there.
        if (auto* label = object.Get<Engine::Label>()) {
            TextStyle style = label->Style();
            style.alignment = PointOf(anchor);
            label->SetStyle(style);
        } else {
            object.Require<Layout>().SetAlignment(PointOf(anchor));
        }
    });
}

Node& Node::TextSize(float size) {
    return Restyle([=](TextStyle& style) { style.size = size; });
}

Node& Node::Bold() {
    return Restyle([](TextStyle& style) { style.face = FontFace::Bold; });
}

Node& Node::Outlined() {
    return Restyle([](TextStyle& style) {
        // A regular face becomes bold along with the outline, while a face already chosen is kept.
        if (style.face == FontFace::Regular)
            style.face = FontFace::Bold;
        style.effect = TextEffect::Outline;
    });
}

Node& Node::OneLine() {
    return Restyle([](TextStyle& style) { style.wraps = false; });
}

Node& Node::Restyle(std::function<void(TextStyle&)> change) {
    return With([change = std::move(change)](SceneObject& object) {
        // The change reaches every label beneath the object, inactive ones too, and not just its
        // own. Styling a row thus restyles the labels inside it, after they have applied their own
        // steps.
        for (Engine::Label* label : object.GetAllInChildren<Engine::Label>(Search::IncludeInactive)) {
            TextStyle style = label->Style();
            change(style);
            label->SetStyle(style);
        }
    });
}

Node& Node::Tint(Color color) {
    return With([=](SceneObject& object) { object.Require<Graphic>().SetColor(color); });
}

Node& Node::Background(std::string sprite) {
    return With([sprite = std::move(sprite)](SceneObject& object) {
        object.GetOrAdd<Engine::Image>().SetSprite(ThemeSprite(sprite));
    });
}

Node& Node::Touchable(bool touchable) {
    return With([=](SceneObject& object) {
        // An object without a graphic gets an image so that there is something to be touched. An
        // existing graphic is kept, since Require below works on whichever is there.
        if (!object.Get<Graphic>())
            object.Add<Engine::Image>().needsSprite = true;
        object.Require<Graphic>().SetTakesTouches(touchable);
    });
}

Node& Node::Pressable(Slot<Engine::Button> field) {
    // Touchable queues its step first, so the graphic exists when the button is added. The field
    // is filled only when the node is built.
    return Touchable().With([=](SceneObject& object) { field.Fill(object.Add<Engine::Button>()); });
}

Node& Node::Selectable(Slot<Engine::Toggle> field) {
    return Touchable().With(
        [=](SceneObject& object) { field.Fill(object.Add<Engine::Toggle>()).SetMark(Selection().AddTo(object)); });
}

Node& Node::Exclusive(Slot<ToggleGroup> field) {
    return With([=](SceneObject& object) {
        ToggleGroup& group = field.Fill(object.Add<ToggleGroup>());
        // The toggles are found among the children, which works because steps run after the
        // children have been added. A toggle added later has to be given the group separately.
        for (Engine::Toggle* toggle : object.GetAllInChildren<Engine::Toggle>(Search::IncludeInactive))
            toggle->SetGroup(&group);
    });
}

Node& Node::Hidden() {
    return With([](SceneObject& object) { object.SetActive(false); });
}

Node& Node::Named(std::string name) {
    _name = std::move(name);
    return *this;
}

Node& Node::Holding(std::vector<Node> children) {
    std::ranges::move(children, std::back_inserter(_children));
    return *this;
}

Node& Node::With(Builder step) {
    _steps.push_back(std::move(step));
    return *this;
}

Node& Node::Hug() {
    _hugs = true;
    return *this;
}

SceneObject& Node::AddTo(SceneObject& parent) const {
    // Built switched off, so that under a live parent too no component is created before its fields are set.
    return BuildCopy(
        _name, [this](SceneObject& root) { BuildOn(root); }, &parent,
        [this](SceneObject& root) { root.SetName(_name); });
}

void Node::BuildOn(SceneObject& object) const {
    // The rectangle comes first so that the builder, the children and the steps all find it in
    // place.
    Place(object.GetOrAdd<RectTransform>());
    if (_make)
        _make(object);
    for (const Node& child : _children)
        child.AddTo(object);
    for (const Builder& step : _steps)
        step(object);
}

void Node::Place(RectTransform& rectangle) const {
    const Vec2 anchor = PointOf(_anchor.value_or(Anchor::Center));
    const Vec2 pivot = _pivot ? PointOf(*_pivot) : anchor;
    Vec2 min = anchor, max = anchor, size = _size, position = _offset;
    glm::bvec2 fits(false);
    for (int axis = 0; axis < 2; ++axis) {
        // An axis stretches when it has margins, or when nothing else settles it: no size, no
        // anchor and no Hug. Margins of 10 and 30 give a size of -40 and, with the pivot in the
        // middle, a position of 10 - 20 = -10, which leaves exactly those margins on either side.
        if (_margins[axis] || (_size[axis] == 0 && !_anchor && !_hugs)) {
            const Vec2 margin = _margins[axis].value_or(Vec2(0));
            min[axis] = 0;
            max[axis] = 1;
            size[axis] = -margin[0] - margin[1];
            position[axis] = margin[0] + size[axis] * pivot[axis];
        } else {
            // A size of zero on an axis that does not stretch means as large as the content, which
            // SizeFitter handles below.
            fits[axis] = _size[axis] == 0;
            // At the far edge the sign is turned, so a positive offset points inward from both
            // edges and a negative one sticks out: 16 becomes -16 where the anchor is 1. At the
            // centre it is left alone.
            position[axis] *= anchor[axis] == 1 ? -1.f : 1.f;
        }
    }
    rectangle.SetAnchors(min, max);
    rectangle.SetPivot(pivot);
    rectangle.SetSizeDelta(size);
    rectangle.SetAnchoredPosition(position);
    // A node placed by anchor or margins leaves its parent's layout, even if just one axis has
    // margins. Hug and Size alone keep it in.
    rectangle.SetIgnoresLayout(_anchor || _margins[0] || _margins[1]);
    if (glm::any(fits))
        rectangle.Object().Add<SizeFitter>(fits.x, fits.y);
}

}  // namespace Content
