#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sound groups: the takes in resources/Sounds/<group>/, one at random but never the same twice running. What
/// is playing is reckoned from the frames' time, so it is the same with a sound device and without. The sounds come
/// with the program: a group or a playlist that has no takes, and a take that is no Ogg Vorbis sound, raise a
/// `DamagedFile` the first time they are played, and are silent from then on.
namespace Audio {

void Play2D(std::string_view group, float volume = 1);
void PlayAt(std::string_view group, Vec3 position, float volume = 1);
/// These two sounds belong to the object; they play to their end even when it is destroyed.
void PlayAt(std::string_view group, SceneObject& object, float volume = 1);
void PlayFollowing(std::string_view group, SceneObject& object, float volume = 1);

void Stop(std::string_view group, const SceneObject& object);
void StopAll(const SceneObject& object);
bool IsPlaying(std::string_view group, const SceneObject& object);
/// On any object, or on none.
bool IsPlaying(std::string_view group);

/// 0 to 1, for everything but the playlists.
void SetMasterVolume(float volume);
float MasterVolume();
void SetPlaylistVolume(float volume);
float PlaylistVolume();

/// The resource `path` + ".ogg", read once; none when it is missing. One that is damaged raises the first time.
AudioClipPtr FindClip(std::string_view path);

/// Opens the sound device on a worker, so that the first sound need not wait for it. Only for a game that plays sound.
void OpenDeviceAhead();

// For the frame loop. Without a listener, sounds are heard from where the last one stood.
void Update(float seconds, const SceneObject* listener);
void SetPaused(bool paused);

}  // namespace Audio

/// Plays the clips of resources/Playlists/<name>/ in order, over and over, until it is disabled.
class PlaylistController : public Component {
public:
    /// On a new object of the scene.
    static PlaylistController& Create();

    void ChangePlaylist(std::string_view name);
    bool IsPlaying() const;

protected:
    void OnDisable() override;
};

/// Plays single clips from its object, until it is disabled.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float spatialBlend = 0;  ///< 0 is flat, 1 comes from the object's place; the nearer of the two holds
    float volume = 1;

    /// Stops what it was playing, and starts `clip`.
    void Play();
    /// Once, over whatever else it plays.
    void PlayOneShot(AudioClipPtr once);
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void Start(AudioClipPtr started, bool loops);
};

}  // namespace Engine
