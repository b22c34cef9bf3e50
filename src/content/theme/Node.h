#pragma once

#include <optional>
#include <vector>

#include "content/theme/Palette.h"
#include "engine/ui/Label.h"
#include "shell/Shell.h"

namespace Engine {
class ToggleGroup;
}

namespace Content {

using namespace Core;

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The field that is to receive a widget: pass a `Ref<T>`, or `{}` for none.
template <typename T>
class Slot {
public:
    Slot() = default;
    Slot(Ref<T>& field) : _field(&field) {}

    T& Fill(T& widget) const {
        if (_field)
            *_field = widget;
        return widget;
    }

private:
    Ref<T>* _field = nullptr;
};

/// The description of one object of a screen and of those below it; Theme.h has the words that make them. Every
/// modifier answers the node, so they chain. A node refers to the fields it binds, so build it within the template
/// function that made it.
class [[nodiscard]] Node {
public:
    /// `make` gives the object its components, before its children are built.
    Node(std::string name, Builder make);
    /// Wherever a node is wanted, a key or a label field stands for its `Label`.
    Node(const char* key);
    Node(Ref<Engine::Label>& field);

    // Size. An axis that is left at 0 follows the content in a row, a column or at an anchor, and otherwise the parent.

    Node& Size(float width, float height);
    Node& Size(float side) { return Size(side, side); }
    Node& Width(float width) { return Size(width, _size.y); }
    Node& Height(float height) { return Size(_size.x, height); }
    Node& MinSize(float width, float height);
    /// Takes a share of the room left in its row or column.
    Node& Grow(float share = 1);

    // Place. These take the node out of its parent's row, column or grid.

    /// Its own corner, side or middle on the parent's. `offset` counts inwards from a side, else right and up.
    Node& At(Anchor anchor, Vec2 offset = {});
    /// Turns about, and is positioned by, another point of its own than its anchor.
    Node& Pivot(Anchor pivot);
    Node& Fill(Edges margin = {});
    /// With `At`: spans the parent on one axis.
    Node& FillWidth(float margin = 0);
    Node& FillHeight(float margin = 0);
    Node& Rotate(float degrees);

    // Of a row, a column, a grid or a panel.

    Node& Gap(float gap);
    Node& Padding(Edges padding);
    /// Of the members or, on a label, of the text.
    Node& Align(Anchor anchor);
    Node& Left() { return Align(Anchor::Left); }
    Node& Right() { return Align(Anchor::Right); }

    // Of every label within the node.

    Node& Small() { return TextSize(Metrics::SmallText); }
    Node& Large() { return TextSize(Metrics::TitleText); }
    Node& TextSize(float size);
    Node& Bold();
    /// Bold with a dark rim, for text over the world or a picture.
    Node& Outlined();
    /// Shrinks instead of wrapping.
    Node& OneLine();

    // Look and behaviour.

    /// The colour of its own image or text.
    Node& Tint(Color color);
    /// Puts a sprite behind it, or replaces its own.
    Node& Background(std::string sprite);
    /// Whether its image takes touches; a node without one gets a clear one.
    Node& Touchable(bool touchable = true);
    /// Makes any node a button.
    Node& Pressable(Slot<Engine::Button> field = {});
    /// Makes any node a toggle, framed in gold while it is on.
    Node& Selectable(Slot<Engine::Toggle> field = {});
    /// Puts all toggles within it in one group.
    Node& Exclusive(Slot<ToggleGroup> field = {});
    Node& Hidden();
    Node& Named(std::string name);
    /// Further children.
    Node& Holding(std::vector<Node> children);

    // Wiring. These run in the order given, after the children have been built.

    /// Sets the field to the object, or to its `T`, or else to the first `T` below it.
    template <typename T>
    Node& Bind(Ref<T>& field) {
        return With([&field](SceneObject& object) { field = Find<T>(object); });
    }
    /// Appends to the list.
    template <typename T>
    Node& Bind(std::vector<Ref<T>>& field) {
        return With([&field](SceneObject& object) { field.emplace_back(Find<T>(object)); });
    }

    /// Adds a component, and lets `setUp` set its fields.
    template <typename T>
    Node& Add(std::function<void(T&)> setUp = {}) {
        return With([setUp](SceneObject& object) {
            T& component = object.Add<T>();
            if (setUp)
                setUp(component);
        });
    }
    template <typename T>
    Node& Add(Ref<T>& field) {
        return Add<T>().Bind(field);
    }
    /// Adds a component and then the children that `children` makes for it, so that they can bind its fields.
    template <typename T>
    Node& Owning(std::function<std::vector<Node>(T&)> children) {
        return With([children](SceneObject& object) {
            for (const Node& child : children(object.Add<T>()))
                child.AddTo(object);
        });
    }
    Node& With(Builder step);

    /// Builds it as a new last child of `parent`.
    SceneObject& AddTo(SceneObject& parent) const;
    /// Builds it on `object` itself, such as a template's root.
    void BuildOn(SceneObject& object) const;

    /// For the theme's words: keeps to its content's size even where it could follow the parent.
    Node& Hug();

private:
    template <typename T>
    static T& Find(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return *Ref<T>(object.GetInChildren<T>(Search::IncludeInactive));
    }

    Node& Restyle(std::function<void(TextStyle&)> change);
    void Place(RectTransform& rectangle) const;

    std::string _name;
    Builder _make;
    std::vector<Node> _children;
    std::vector<Builder> _steps;

    Vec2 _size{0};
    std::optional<Anchor> _anchor;
    std::optional<Anchor> _pivot;
    Vec2 _offset{0};
    std::optional<Vec2> _margins[2];  ///< before and after, on an axis that spans the parent
    bool _hugs = false;
};

}  // namespace Content
