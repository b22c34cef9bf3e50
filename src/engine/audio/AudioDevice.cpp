/*
 * Decodes Ogg Vorbis clips from memory with vorbisfile and plays them through OpenAL. `AudioClip`
 * opens a `Decoder` once to check its bytes and take its length, while an `AudioStream` keeps one
 * open on the clip it is playing. Each `Feed` frees the buffers that were played, queues at most
 * one new chunk, and starts the source if it had stopped.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

constexpr int ChunksPerSecond = 4;
// Twelve quarter seconds are about three seconds of sound. As a feed adds one chunk at most, the
// queue fills over a dozen frames or more.
constexpr int ChunksAhead = 12;        // enough to play through the stall of a scene load
constexpr float FullVolumeWithin = 4;  // metres
constexpr float SilentBeyond = 45;

/// Reads a clip, which must outlive it.
class Decoder {
public:
    // No close callback is given, since the bytes belong to the clip.
    explicit Decoder(const AudioClip& clip) : _bytes(clip.Encoded()) {
        if (ov_open_callbacks(this, &_file, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0)
            throw std::runtime_error(clip.Name() + " is not an Ogg Vorbis sound");
    }
    // vorbisfile holds the address of this object for its callbacks, so it must stay where it was
    // made.
    Decoder(const Decoder&) = delete;
    ~Decoder() { ov_clear(&_file); }

    float Length() { return static_cast<float>(ov_time_total(&_file, -1)); }
    int Rate() { return static_cast<int>(ov_info(&_file, -1)->rate); }

    /// The next fraction of a second, mixed to one or two channels. Empty at the end.
    std::vector<int16_t> Chunk(bool mono) {
        std::vector<int16_t> samples;
        const auto add = [&](float value) {
            // Decoded samples can overshoot the range of -1 to 1; without the clamp they would not
            // fit 16 bits.
            samples.push_back(static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * INT16_MAX));
        };
        // One read may give fewer frames than asked, hence the loop. At 44100 Hz a chunk is 11025
        // frames.
        for (int wanted = Rate() / ChunksPerSecond; wanted > 0;) {
            float** channels = nullptr;
            const long count = ov_read_float(&_file, &channels, wanted, nullptr);
            // Zero is the end and a negative count an error; both close the chunk with what it
            // has.
            if (count <= 0)
                break;
            const float* left = channels[0];
            // A clip of one channel is heard on both sides; channels after the second are dropped.
            const float* right = channels[ov_info(&_file, -1)->channels > 1 ? 1 : 0];
            for (long i = 0; i < count; ++i) {
                add(mono ? (left[i] + right[i]) / 2 : left[i]);
                if (!mono)
                    add(right[i]);
            }
            wanted -= static_cast<int>(count);
        }
        return samples;
    }

private:
    static size_t Read(void* into, size_t size, size_t count, void* decoder) {
        auto& self = *static_cast<Decoder*>(decoder);
        // `copy` throws if the position lies past the end, which `Seek` never lets happen.
        const size_t copied = self._bytes.copy(static_cast<char*>(into), size * count, self._at);
        self._at += copied;
        return copied / size;
    }

    static int Seek(void* decoder, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Decoder*>(decoder);
        const size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self._at : self._bytes.size();
        // A negative offset comes out right through unsigned wrapping: 100 bytes and -10 from the
        // end give 90. A target before the start wraps to a huge number and is refused below.
        const size_t target = base + static_cast<size_t>(offset);
        if (target > self._bytes.size())
            return -1;
        self._at = target;
        return 0;
    }

    static long Tell(void* decoder) { return static_cast<long>(static_cast<Decoder*>(decoder)->_at); }

    std::string_view _bytes;
    size_t _at = 0;
    OggVorbis_File _file{};
};

ALint Ask(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {
    // The decoder reads `_bytes`, which must therefore be in place already; its constructor is
    // what throws for bad bytes.
    _length = Decoder(*this).Length();
}

struct AudioDevice::Context {
    // OpenAL wants a context released before it is destroyed, and destroyed before its device is
    // closed.
    ~Context() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto context = std::make_unique<Context>();
    if (!context->context || alcMakeContextCurrent(context->context) != ALC_TRUE)
        return nullptr;
    // Volume falls in a straight line between the two distances set on each source: full up to 4
    // metres, half at 24.5, none from 45.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return std::make_unique<AudioDevice>(std::move(context));
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : _context(std::move(context)) {}

AudioDevice::~AudioDevice() = default;

// OpenAL is right-handed, so z is negated here and in `Feed`.
void AudioDevice::PlaceListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

struct AudioStream::Source {
    // Stopping marks all queued buffers as played, so `DropPlayed` then frees every one. A buffer
    // still queued could not be deleted.
    ~Source() {
        alSourceStop(id);
        DropPlayed();
        alDeleteSources(1, &id);
    }

    void DropPlayed() const {
        for (int count = Ask(id, AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    void QueueChunk() {
        if (!decoder && next < clips.size())
            decoder.emplace(*clips[next]);
        // One queue holds one sample rate: a clip of another waits until the last has played out.
        if (!decoder || (decoder->Rate() != rate && Ask(id, AL_BUFFERS_QUEUED) > 0))
            return;
        rate = decoder->Rate();
        // OpenAL places only mono sounds in space, so a spatial stream is mixed down.
        const std::vector<int16_t> samples = decoder->Chunk(isSpatial);
        // The clip is over: nothing is queued now, and the next call opens the following one.
        // Without looping, `next` ends at the number of clips and no decoder is opened again.
        if (samples.empty()) {
            decoder.reset();
            next = loops ? (next + 1) % clips.size() : next + 1;
            return;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, isSpatial ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), rate);
        alSourceQueueBuffers(id, 1, &buffer);
    }

    ALuint id = 0;
    std::vector<AudioClipPtr> clips;
    bool loops = false;
    bool isSpatial = false;
    size_t next = 0;
    std::optional<Decoder> decoder;
    int rate = 0;
};

// The device goes unused because OpenAL calls act on the current context, which
// `AudioDevice::Open` has set.
AudioStream::AudioStream(AudioDevice&, std::vector<AudioClipPtr> clips, bool loops, bool isSpatial)
    : _source(std::make_unique<Source>()) {
    _source->clips = std::move(clips);
    _source->loops = loops;
    _source->isSpatial = isSpatial;
    alGenSources(1, &_source->id);
    alSourcef(_source->id, AL_REFERENCE_DISTANCE, FullVolumeWithin);
    alSourcef(_source->id, AL_MAX_DISTANCE, SilentBeyond);
}

AudioStream::~AudioStream() = default;

void AudioStream::Feed(float volume, glm::vec3 position) {
    const ALuint id = _source->id;
    alSourcef(id, AL_GAIN, volume);
    alSource3f(id, AL_POSITION, position.x, position.y, -position.z);
    // Asked first: a source that runs dry after this line must not replay what it still holds.
    const bool isPlaying = Ask(id, AL_SOURCE_STATE) == AL_PLAYING;
    _source->DropPlayed();
    if (Ask(id, AL_BUFFERS_QUEUED) < ChunksAhead)
        _source->QueueChunk();
    // Covers the first feed, the end of a pause and a queue that ran dry. A finished stream holds
    // no buffers and stays silent.
    if (!isPlaying && Ask(id, AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(id);
}

void AudioStream::Pause() {
    alSourcePause(_source->id);
}

}  // namespace Engine
