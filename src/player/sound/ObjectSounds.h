#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Engine {
class NavAgent;
}

namespace Core {

class CharacterMover;
class FirstPersonControl;

enum class SoundType { None, Hited, Extract, Death, Periodic, Steps, Attack };

struct SoundData {
    SoundType Type = SoundType::None;
    std::string Name;    ///< the sound group
    float MinDelay = 0;  ///< seconds between two periodic sounds
    float MaxDelay = 0;
    bool PlayOnTransform = true;  ///< follows the object, and stops with its controller

    bool CanPlay() const { return !Name.empty() && Type != SoundType::None; }
};

class IImpactSound {
public:
    virtual void PlaySingle(SoundType soundType) = 0;

protected:
    ~IImpactSound() = default;
};

/// An object's sounds by occasion, and one that it makes now and then. Disabling it silences the object and ends the
/// periodic sound for good; single sounds can still be played.
class IslandObjectSoundController : public Component, public IImpactSound {
public:
    /// Plays every entry of the type.
    void PlaySingle(SoundType soundType) override;

    std::vector<SoundData> _soundDatas;
    SoundData _periodicSound;
    float _periodicSoundsAfterStartDelay = 0;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Routine PlayPeriodically();
};

/// Footsteps for as long as its character moves: by its path agent when that is enabled, and otherwise by its
/// `CharacterMover` or `FirstPersonControl`.
class PlayerStepsSound : public Component {
public:
    static bool IsPlayerMoves(float sqrLength) { return sqrLength > std::numeric_limits<float>::denorm_min(); }
    static bool IsPlayerMoves(Vec2 vector) { return IsPlayerMoves(glm::dot(vector, vector)); }
    static bool IsPlayerMoves(Vec3 vector) { return IsPlayerMoves(SqrLength(vector)); }

    void UpdateSound(bool play);

    SoundData _soundData;

protected:
    void OnStart() override;

private:
    void OnUpdate() override { UpdateSound(IsMoving()); }
    bool IsMoving() const;

    Ref<NavAgent> _agent;
    Ref<CharacterMover> _mover;
    Ref<FirstPersonControl> _control;
};

/// Starts the island's ambience.
class IslandPlaylistController : public Component {
public:
    std::string _playListName = "Ambient";

protected:
    void OnStart() override;
};

}  // namespace Core
