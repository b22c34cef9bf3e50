/*
 * Keeps one global list of playing voices and turns the calls of game code into entries of it.
 * Groups and playlists go through `Folder`, which loads their takes once, and then through
 * `Start`, which adds the voice; single clips of an `AudioSource` go straight to `Start`. `Update`
 * runs down each voice's time, feeds its stream if it has one, and drops the voices whose time is
 * over. Whether something is playing is answered from that time and not from the device.
 */
#include "engine/audio/Audio.h"

#include <future>
#include <list>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"

namespace Engine {

namespace {

/// The device runs a little behind the frames; a stream is kept this long after its end so as not to cut it short.
constexpr float DeviceLag = 0.25f;
constexpr size_t MostVoices = 64;

// Callers fill this by position as well as by name, so the order of the first members matters.
struct Voice {
    std::string group;
    EntityId owner;
    Ref<SceneObject> followed;
    std::optional<Vec3> position;  ///< none for a flat sound
    float volume = 1;
    bool isPlaylist = false;
    // Seconds left; infinite for a loop, and below zero while the device catches up.
    float remaining = 0;
    bool hasBegun = false;
    std::unique_ptr<AudioStream> stream;
};

struct Group {
    std::vector<AudioClipPtr> takes;
    int last = 0;
};

struct Mixer {
    AudioDevice* Device() {
        // The flag is set before the attempt, so a machine without a device is tried once and not
        // at every sound.
        if (!std::exchange(hasTriedDevice, true) && Application::Settings().sound) {
            // `get` waits for the worker if it is still opening the device.
            device = openedAhead.valid() ? openedAhead.get() : AudioDevice::Open();
            if (!device)
                Log::Info("no sound device: playing in silence");
        }
        return device.get();
    }

    Group& Folder(const std::string& path) {
        // The entry is made before its takes are loaded and stays when the line below throws, so
        // the next call for this path finds an empty group and returns it without raising again.
        const auto [entry, isNew] = folders.try_emplace(path);
        if (isNew) {
            // A damaged take raises once, and the group goes on without it.
            for (const std::string& name : Resources::List(path, ".ogg"))
                if (AudioClipPtr take = Audio::FindClip(path + "/" + name))
                    entry->second.takes.push_back(std::move(take));
            if (entry->second.takes.empty())
                throw Resources::Damaged(path, "", "there are no sounds in it");
        }
        return entry->second;
    }

    void Start(Voice voice, const std::vector<AudioClipPtr>& sequence, bool loops) {
        // One-shots are turned away once 64 voices exist; loops are let in regardless, since a
        // missing playlist would not come back by itself.
        if (sequence.empty() || (voices.size() >= MostVoices && !loops))
            return;
        // Only the first clip is measured, so a sequence of several must loop to be timed rightly.
        voice.remaining = loops ? Infinity : sequence.front()->Length();
        if (Device())
            voice.stream = std::make_unique<AudioStream>(*device, sequence, loops, voice.position.has_value());
        voices.push_back(std::move(voice));
    }

    void PlayGroup(Voice voice) {
        Group& group = Folder("Sounds/" + voice.group);
        if (group.takes.empty())
            return;
        const auto count = static_cast<int>(group.takes.size());
        // Moves on from the last take by a random step, wrapping round: with 4 takes, a last of 2
        // and a draw of 3, (2 + 3) % 4 gives 1. With a single take the remainder is always 0.
        group.last = (group.last + takeChoice.Range(1, count)) % count;
        Start(std::move(voice), {group.takes[static_cast<size_t>(group.last)]}, false);
    }

    void Stop(const Entity& owner) {
        // Removing a voice destroys its stream, which silences it at once.
        voices.remove_if([&](const Voice& voice) { return voice.owner == owner.Id(); });
    }

    bool IsPlaying(const std::function<bool(const Voice&)>& matches) const {
        return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.remaining > 0 && matches(voice); });
    }

    bool IsPlaying(const Entity& owner) const {
        return IsPlaying([&](const Voice& voice) { return voice.owner == owner.Id(); });
    }

    bool hasTriedDevice = false;
    std::future<std::unique_ptr<AudioDevice>> openedAhead;
    // Declared before `voices`, because members are destroyed in reverse order.
    std::unique_ptr<AudioDevice> device;  ///< outlives the voices' streams
    std::list<Voice> voices;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::map<std::string, Group> folders;
    Rng takeChoice;  ///< its own, so that adding a take changes nothing else in a seeded game
    float masterVolume = 1;
    float playlistVolume = 1;
    bool isPaused = false;
};

Global<Mixer> mixer;

}  // namespace

void Audio::Play2D(std::string_view group, float volume) {
    mixer->PlayGroup({.group = std::string(group), .volume = volume});
}

void Audio::PlayAt(std::string_view group, Vec3 position, float volume) {
    mixer->PlayGroup({.group = std::string(group), .position = position, .volume = volume});
}

void Audio::PlayAt(std::string_view group, SceneObject& object, float volume) {
    // The null leaves the sound where the object stood at the call; the id still lets `Stop` find
    // it.
    mixer->PlayGroup({std::string(group), object.Id(), nullptr, object.Position(), volume});
}

void Audio::PlayFollowing(std::string_view group, SceneObject& object, float volume) {
    mixer->PlayGroup({std::string(group), object.Id(), object, object.Position(), volume});
}

void Audio::Stop(std::string_view group, const SceneObject& object) {
    mixer->voices.remove_if([&](const Voice& voice) { return voice.owner == object.Id() && voice.group == group; });
}

void Audio::StopAll(const SceneObject& object) {
    mixer->Stop(object);
}

bool Audio::IsPlaying(std::string_view group, const SceneObject& object) {
    return mixer->IsPlaying([&](const Voice& voice) { return voice.owner == object.Id() && voice.group == group; });
}

bool Audio::IsPlaying(std::string_view group) {
    return mixer->IsPlaying([&](const Voice& voice) { return voice.group == group; });
}

void Audio::SetMasterVolume(float volume) {
    mixer->masterVolume = Clamp01(volume);
}

float Audio::MasterVolume() {
    return mixer->masterVolume;
}

void Audio::SetPlaylistVolume(float volume) {
    mixer->playlistVolume = Clamp01(volume);
}

float Audio::PlaylistVolume() {
    return mixer->playlistVolume;
}

AudioClipPtr Audio::FindClip(std::string_view path) {
    // A clip that is missing or raises leaves a null in the cache, so later calls return none
    // without reading again.
    const auto [entry, isNew] = mixer->clips.try_emplace(std::string(path));
    if (!isNew)
        return entry->second;
    if (auto bytes = Resources::FindText(path, ".ogg"))
        entry->second = Resources::Reading(
            path, ".ogg", [&] { return std::make_shared<const AudioClip>(std::string(path), std::move(*bytes)); });
    return entry->second;
}

void Audio::OpenDeviceAhead() {
    if (!mixer->hasTriedDevice && !mixer->openedAhead.valid())
        mixer->openedAhead = std::async(std::launch::async, [] { return AudioDevice::Open(); });
}

void Audio::Update(float seconds, const SceneObject* listener) {
    // Looks at `device` directly, as `Device()` would open one from the frame loop before any
    // sound is wanted.
    if (listener && mixer->device)
        mixer->device->PlaceListener(listener->Position(), listener->Forward(), listener->Up());
    for (Voice& voice : mixer->voices) {
        // The time of the frame in which it began lies before its start.
        if (std::exchange(voice.hasBegun, true))
            voice.remaining -= seconds;
        // A flat voice stays flat even with an object to follow. Once `followed` tests false, the
        // last position holds.
        if (voice.followed && voice.position)
            voice.position = voice.followed->Position();
        // `Feed` starts a source that is not playing, so calling it here during a pause would undo
        // the pause.
        if (voice.stream && !mixer->isPaused)
            voice.stream->Feed(voice.volume * (voice.isPlaylist ? mixer->playlistVolume : mixer->masterVolume),
                               voice.position.value_or(Vec3()));
    }
    // An infinite time never gets this low, so loops last until they are stopped.
    mixer->voices.remove_if([](const Voice& voice) { return voice.remaining < -DeviceLag; });
}

// Only pausing acts on the streams. After unpausing, the next `Update` feeds them, and that starts
// them again.
void Audio::SetPaused(bool paused) {
    mixer->isPaused = paused;
    for (const Voice& voice : mixer->voices)
        if (paused && voice.stream)
            voice.stream->Pause();
}

PlaylistController& PlaylistController::Create() {
    return SceneObject::Create("PlaylistController").Add<PlaylistController>();
}

void PlaylistController::ChangePlaylist(std::string_view name) {
    mixer->Stop(*this);
    if (IsActiveAndEnabled())
        mixer->Start({.owner = Id(), .isPlaylist = true}, mixer->Folder("Playlists/" + std::string(name)).takes, true);
}

bool PlaylistController::IsPlaying() const {
    return mixer->IsPlaying(*this);
}

void PlaylistController::OnDisable() {
    mixer->Stop(*this);
}

// `Stop` goes by owner, so one-shots that this source still plays are cut off too.
void AudioSource::Play() {
    Stop();
    Start(clip, loop);
}

void AudioSource::PlayOneShot(AudioClipPtr once) {
    Start(std::move(once), false);
}

void AudioSource::Start(AudioClipPtr started, bool loops) {
    if (!started || !IsActiveAndEnabled())
        return;
    const auto position = spatialBlend >= 0.5f ? std::optional(Object().Position()) : std::nullopt;
    mixer->Start({{}, Id(), Object(), position, volume}, {std::move(started)}, loops);
}

void AudioSource::Stop() {
    mixer->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return mixer->IsPlaying(*this);
}

}  // namespace Engine
