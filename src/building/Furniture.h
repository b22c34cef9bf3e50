#pragma once

#include <map>

#include "building/BuildUnit.h"
#include "engine/render/Mesh.h"
#include "rules/GameEvents.h"
#include "rules/building/FurnitureContainer.h"
#include "rules/definitions/GameItem.h"

namespace ConcreteSharedLogic {
class FurnitureModule;
}

namespace Core {

class FurnUnitUI;

enum class FurnAnchorType : uint8_t { SmallFound, BigFound, SmallWall, BigWall, GardenAnchor, CampfireAnchor, Mount };

constexpr auto EnumNames(FurnAnchorType) {
    using enum FurnAnchorType;
    return std::to_array<EnumEntry<FurnAnchorType>>({{SmallFound, "SmallFound"},
                                                     {BigFound, "BigFound"},
                                                     {SmallWall, "SmallWall"},
                                                     {BigWall, "BigWall"},
                                                     {GardenAnchor, "GardenAnchor"},
                                                     {CampfireAnchor, "CampfireAnchor"},
                                                     {Mount, "Mount"}});
}

/// A place of one kind where furniture may stand, on a building piece or on the site. The enabled ones are listed by
/// their objects.
class FurnAnchor : public Component {
public:
    static const std::map<const SceneObject*, Ref<FurnAnchor>>& Anchors() { return *_anchors; }

    /// The level of the piece that carries it, as it is now; `_placingLevel` when no piece does.
    int GetLevel() const;
    uint8_t GetType() const { return static_cast<uint8_t>(_type); }

    FurnAnchorType _type = FurnAnchorType::SmallFound;
    int _placingLevel = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Global<std::map<const SceneObject*, Ref<FurnAnchor>>> _anchors;
};

/// Casts down once, two frames after its furniture was placed, and hangs it under the building piece it stands on, so
/// that the piece cannot be removed from under it.
class FurnPlacer : public Component {
public:
    LayerMask _layerMask = 0;
    float _rayDistance = 0.5f;  ///< metres
    Ref<SceneObject> _rayOriginPoint;

protected:
    void OnEnable() override;

private:
    Routine Place();

    bool _hasRun = false;
};

/// A chest, a workshop or a decoration. While its component is enabled it is the placement preview, green on a free
/// anchor of its kind and red elsewhere; placed or restored, it is disabled and shows its normal look.
class FurnUnit : public Component, public IRemovable {
public:
    /// Run on every placement.
    static inline Global<Signal<>> OnTutorBuild;

    /// Places it: registers its storage or workshop and gives it its container interaction.
    void Build(const FurnituresItems& furnitureItem);
    /// Takes back what was registered when it was placed.
    void SetupFromSave(int furnitureIdInt, const std::string& furnitureId);
    /// Tells the player why not, when its chest or workshop still holds something.
    bool CanRemove() const;
    /// Raises after the notice when it cannot be removed; otherwise gives the item back and destroys the object.
    void OnRemove();
    void Remove() override { OnRemove(); }

    bool CorrectAnchor(const RaycastHit& hit) const;
    bool FreeVolume() const;

    void SetID(std::string id) { _id = std::move(id); }
    const std::string& GetID() const { return _id; }
    ConcreteSharedLogic::FurnIDEnum GetIDEnum() const { return _idEnum; }
    uint8_t GetFurnIDByte() const { return static_cast<uint8_t>(_idEnum); }
    bool GetCorrect() const { return _correct; }

    FurnAnchorType _type = FurnAnchorType::SmallFound;
    float _deltaAngle = 90;       ///< degrees a press of "Rotate"
    float _buildDistance = 5;     ///< metres
    LayerMask _layerMask = 0;     ///< of the anchor ray
    LayerMask _placingLayer = 0;  ///< of the ground ray
    LayerMask _checkVolumeLayers = 0;
    Ref<BoxCollider> _boxCollider;
    Ref<FurnPlacer> _placer;
    Ref<SceneObject> _normalMesh;
    Ref<SceneObject> _greenMesh;
    Ref<SceneObject> _redMesh;
    Vec3 _offsetPos{0};  ///< in the anchor's axes
    std::string _id;
    ConcreteSharedLogic::FurnIDEnum _idEnum = ConcreteSharedLogic::FurnIDEnum::noUse;
    Vec3 _rotationOffset{0};
    Ref<SceneObject> _camTrans;
    std::optional<RaycastHit> _hit;
    std::optional<RaycastHit> _hitGround;
    bool _correct = false;
    int FurnitureId = 0;  ///< of its chest's storage or its workshop
    const FurnituresItems* Item = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void ShowLook(bool isValid) const;
    void AddContainer(FurnitureType type, int id);
};

/// Gives a workshop its normal or its broken mesh, by its state in the rules.
class FabriqueStateSwitcher : public Component {
public:
    void Setup(int fabriqueId);
    void UpdateState(const FabriqueStateChangeEvent&);

    MeshPtr NormalMesh;
    MeshPtr BrokenMesh;
    int _currentFabriqueId = -1;

protected:
    void OnDestroy() override;
};

/// The furniture menu of build mode: one entry for each kind, shown while the player holds one, and the preview of
/// the chosen kind, which "Build" places.
class FurnManager : public Component {
public:
    void GetFurniture(bool state, const std::string& id);
    void InstantiateObject(const std::string& path);
    void SetTextInformation(const FurnUnit& actualBuilding);
    void DestroyActual();
    void RemoveAll() { DestroyActual(); }
    void SetStartBuild();
    void SetArray();
    static void PlayGUISound();

    Template<FurnUnitUI> _furnUnitWindow;
    Ref<SceneObject> _furnUnitParent;  ///< where the entries go
    Ref<SceneObject> _rotateButton;
    Ref<Label> _aboutBuildingLimits;
    Ref<SceneObject> _aboutLimitsObject;
    Ref<SceneObject> _actualObject;
    std::vector<Ref<FurnUnitUI>> _furnUnits;
    const FurnituresItems* _actualItem = nullptr;
    std::vector<const FurnituresItems*> _furnItems;
    Ref<Label> _emptyLabel;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    Routine SaveLater();

    FurnitureModule* _furnitureModule = nullptr;
};

/// The placement limit of a kind of furniture, from its recipe; -1 for none. A kind without a recipe cannot be placed.
int FurnitureLimit(std::string_view id);

}  // namespace Core
