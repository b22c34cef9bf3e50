#pragma once

#include "player/interactions/AbstractInteraction.h"
#include "rules/definitions/GameItem.h"

namespace Core {

class FPCharacterAttacker;

/// Trees and stones. Running it puts a fitting tool in the player's hands, turns the player to the object and swings
/// for as long as "Interact" is held; at the end the tool goes back where it came from. The hits are the tool's.
class ChopInteraction : public AbstractInteraction {
public:
    /// An object has been used up by chopping.
    static inline Global<Signal<>> OnTutorChop;

    static bool PlayerHasTool(std::string_view toolID);
    /// Unless silent, tells the player which tool is missing.
    bool CanChop(bool isSilence) const;
    bool IsChopping() const { return static_cast<bool>(_attacker); }

    void Run(SceneObject& interactor) override;
    /// Ends the chopping once the first swing is over.
    void StopInteraction() { _stopping = true; }
    void Stop();
    /// The object is used up: it cannot be chopped again while it fades.
    void OnFinish();

    Ref<SceneObject> LookAtTarget;
    float ChopDistance = 1.5f;  ///< from the player's feet to `LookAtTarget`; from further off the player steps in
    std::string RequiredTool;
    bool IsConreteTool = false;  ///< only `RequiredTool` will do
    ToolTypes ToolType = ToolTypes::hand;
    int MinToolTier = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the order of the game data.
    std::vector<const ToolsGameItem*> FittingTools() const;
    Routine Chop();
    Routine ApproachDuring(std::string_view stateTag);
    void Approach(float speed) const;
    void SwapTool() const;
    void ReturnTool() const;

    RoutineId _choping = RoutineId::None;
    bool _stopping = false;
    bool _isUsedUp = false;
    Ref<FPCharacterAttacker> _attacker;
    int _itemIndx = -1;
    bool _isEquiped = false;
    bool _equipedFromFastSlot = false;
};

}  // namespace Core
