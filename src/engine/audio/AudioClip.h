#pragma once

#include <memory>
#include <string>

namespace Engine {

/// An Ogg Vorbis sound, kept compressed and decoded as it plays.
class AudioClip {
public:
    /// Throws std::runtime_error, naming the clip, when the bytes are not Ogg Vorbis.
    AudioClip(std::string name, std::string bytes);

    const std::string& Name() const { return _name; }
    const std::string& Encoded() const { return _bytes; }
    /// Seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    std::string _bytes;
    float _length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
