#pragma once

#include "engine/audio/AudioClip.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

/// The sound card, through OpenAL. Its streams must be destroyed before it is.
class AudioDevice {
public:
    /// None when the machine cannot play sound.
    static std::unique_ptr<AudioDevice> Open();

    struct Context;
    explicit AudioDevice(std::unique_ptr<Context> context);
    ~AudioDevice();

    void PlaceListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);

private:
    std::unique_ptr<Context> _context;
};

/// Clips that sound one after another without a gap, for as long as the stream lives and is fed.
class AudioStream {
public:
    AudioStream(AudioDevice& device, std::vector<AudioClipPtr> clips, bool loops, bool isSpatial);
    ~AudioStream();

    /// Decodes a little more, and starts the sound when it is not playing. Call it once a frame.
    void Feed(float volume, glm::vec3 position);
    void Pause();

private:
    struct Source;
    std::unique_ptr<Source> _source;
};

}  // namespace Engine
