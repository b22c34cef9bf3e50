/*
 * Decides when an object's named sounds start and stop. `IslandObjectSoundController` plays on
 * request and from a routine started in `OnStart`, whereas `PlayerStepsSound` asks in every update
 * whether its character moves and brings the footsteps into line.
 */
#include "player/sound/ObjectSounds.h"

#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "player/movement/CharacterMover.h"
#include "player/movement/FirstPersonControl.h"

namespace Core {

void IslandObjectSoundController::OnStart() {
    if (_periodicSound.CanPlay())
        StartRoutine(PlayPeriodically());
}

void IslandObjectSoundController::OnDisable() {
    StopAllRoutines();
    Audio::StopAll(Object());
}

Routine IslandObjectSoundController::PlayPeriodically() {
    co_await Seconds{_periodicSoundsAfterStartDelay};
    for (;;) {
        // Each gap is rolled anew. With a start delay of 5 and gaps of 10 to 20, the first sound
        // comes after 15 to 25 seconds.
        co_await Seconds{Random::Range(_periodicSound.MinDelay, _periodicSound.MaxDelay)};
        Audio::PlayFollowing(_periodicSound.Name, Object());
    }
}

void IslandObjectSoundController::PlaySingle(SoundType soundType) {
    for (const SoundData& sound : _soundDatas) {
        if (sound.Type != soundType || !sound.CanPlay())
            continue;
        if (sound.PlayOnTransform)
            Audio::PlayFollowing(sound.Name, Object());
        else
            Audio::PlayAt(sound.Name, Object().Position());
    }
}

void PlayerStepsSound::OnStart() {
    _agent = Object().Get<NavAgent>();
    _mover = Object().Get<CharacterMover>();
    _control = Object().Get<FirstPersonControl>();
}

bool PlayerStepsSound::IsMoving() const {
    // An enabled agent decides alone, even when it stands still. After it, a mover that is present
    // decides before the control, even when it is off.
    if (_agent && _agent->IsEnabled())
        return IsPlayerMoves(_agent->DesiredVelocity());
    // A dead body's mover is off, and keeps its last input.
    if (_mover)
        return _mover->IsEnabled() && IsPlayerMoves(_mover->GetMoveInput());
    return _control && IsPlayerMoves(_control->MoveDirection());
}

// Runs in every frame, so a sound that is already playing is left alone instead of being started
// again.
void PlayerStepsSound::UpdateSound(bool play) {
    if (!play)
        Audio::Stop(_soundData.Name, Object());
    else if (!Audio::IsPlaying(_soundData.Name, Object()))
        Audio::PlayFollowing(_soundData.Name, Object());
}

void IslandPlaylistController::OnStart() {
    PlaylistController::Create().ChangePlaylist(_playListName);
}

}  // namespace Core
