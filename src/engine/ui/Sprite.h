#pragma once

#include "engine/ui/Area.h"

#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Sprite;
class Texture;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for images. Loading one path twice gives the same sprite, and its file is decoded only when the pixels
/// are first needed, so holding many costs nothing. A "sprites.json" beside the file can give it a nine-slice border.
///
/// The pictures come with the program, so one that is missing or does not decode, and a "sprites.json" that cannot be
/// read, raise a `DamagedFile` when they are first needed. From then on the sprite shows nothing, and the pictures
/// beside a damaged "sprites.json" have no border, so that the notice that tells of the damage can still be drawn.
class Sprite {
public:
    /// By resource path without the extension.
    static SpritePtr Load(std::string_view path);
    /// The same, but null when there is no such picture, for a caller that does without it.
    static SpritePtr Find(std::string_view path);
    /// Every picture of a resource folder, in order of name.
    static std::vector<SpritePtr> LoadAll(std::string_view folder);
    /// Starts decoding the files of these pictures on a few threads of their own, for pictures that are needed soon
    /// but while the main thread is busy with something else (opening the window). Their first use waits for the
    /// result.
    static void DecodeAhead(std::span<const std::string_view> paths);
    static void DecodeAhead(std::span<const SpritePtr> sprites);
    /// From memory. The texture must not change afterwards.
    static SpritePtr Create(std::shared_ptr<Texture> texture, std::string name = {}, Edges border = {});

    /// The file's name without folder or extension.
    const std::string& Name() const { return _name; }
    /// The resource path; empty for a sprite from memory.
    const std::string& Path() const { return _path; }
    const std::shared_ptr<Texture>& GetTexture() const;

    /// In canvas units, as drawn by the artist.
    glm::vec2 Size() const;
    /// The margins that keep their size when the sprite is stretched, in canvas units.
    const Edges& Border() const { return _border; }
    bool IsSliced() const { return _border.Sum() != glm::vec2(0); }

private:
    std::string _name;
    std::string _path;
    Edges _border;
    float _density = 1;  ///< pixels to a canvas unit
    mutable std::shared_ptr<Texture> _texture;
    /// Only the main thread reads or resets it; the thread that decodes touches nothing of the sprite.
    mutable std::future<std::shared_ptr<Texture>> _decoding;
};

}  // namespace Engine
