#pragma once

#include <tsl/ordered_map.h>
#include <array>

#include "base/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Engine {
class Renderer;
}

namespace Core {

/// The detector's mode, and the kind of an interaction: run by "Interact", "Build" and "Delete".
enum class InteractionType { Default, Upgrade, Destroy };

constexpr auto EnumNames(InteractionType) {
    using enum InteractionType;
    return std::to_array<EnumEntry<InteractionType>>(
        {{Default, "Default"}, {Upgrade, "Upgrade"}, {Destroy, "Destroy"}});
}

enum class IconInteractionType { Default, StoneChop, TreeChop, PickUp, BoxOpen, Furniture };

class IInteractiveObject {
public:
    virtual void Run(SceneObject& interactor) = 0;
    virtual bool CanInteract(InteractionType type) const = 0;
    virtual void SetSelected(bool isSelected) = 0;

protected:
    ~IInteractiveObject() = default;
};

/// Raised with none for an object that has no interaction in the detector's mode.
using InterectiveObjectEvent = Signal<IInteractiveObject*>;

/// Something the player can act on through the crosshair. It sits on the object that has the collider, and an object
/// has at most one for each mode. A subclass that overrides a callback calls this class's first.
class AbstractInteraction : public Component, public IInteractiveObject {
public:
    using Registry = tsl::ordered_map<const SceneObject*, Ref<AbstractInteraction>>;

    static inline Global<Ref<AbstractInteraction>> CurrentSelected;

    /// The enabled interactions of a mode, by their objects.
    static const Registry& Interactions(InteractionType type);

    bool CanInteract(InteractionType type) const override { return type == _interactionType; }
    /// Outlines it. Deselecting any interaction clears `CurrentSelected`.
    void SetSelected(bool isSelected) override;
    /// Call it after the object's renderers have changed.
    void RecalcRenderers();
    bool CanBeDroppedInInventory() const;

    IconInteractionType _currentIconInteraction = IconInteractionType::Default;
    InteractionType _interactionType = InteractionType::Default;

protected:
    void OnEnable() override;
    /// An animated object gets a box round its body, so that a creature can be looted once its own colliders are off.
    void OnStart() override;
    void OnDisable() override;

private:
    Routine FitToBody();

    std::vector<MaterialPtr> _materialOutline;
    std::optional<InteractionType> _registeredAs;
};

/// Outlines some renderers on demand, apart from the crosshair.
class InteractionSelector : public Component {
public:
    void Select() { Paint(_selectColor); }
    void UnSelect() { Paint(_notSelectColor); }

    std::vector<Ref<Renderer>> _meshRenderers;
    Color _selectColor{0, 1, 0, 1};
    Color _notSelectColor = Color::Black();

private:
    void Paint(Color color);
};

}  // namespace Core
