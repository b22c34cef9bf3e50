#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

struct Frame {
    Edges border;
    float density = 1;
};

/// The borders and densities that the "sprites.json" of a folder gives its pictures, by name.
using Frames = std::unordered_map<std::string, Frame>;

Frames ReadFrames(const std::filesystem::path& file, std::string_view path) {
    const std::optional<std::string> text = Toolkit::Files::ReadText(file);
    if (!text)
        return {};
    return Resources::Reading(path, ".json", [&] {
        Frames frames;
        for (const auto& [name, frame] : nlohmann::json::parse(*text).get<nlohmann::json::object_t>()) {
            const std::array<float, 4> border = frame.at("border");
            frames[name] = {{border[0], border[1], border[2], border[3]}, frame.at("density")};
        }
        return frames;
    });
}

// These caches hold what the files say, which does not change while the program runs, so they outlast a run.

/// `path` is the resource path of a picture in the folder.
const Frames& FramesOf(const std::filesystem::path& folder, std::string_view path) {
    static std::unordered_map<std::string, Frames> folders;
    const auto [entry, isNew] = folders.try_emplace(folder);
    // A damaged table raises once, and its pictures have no frames from then on.
    if (isNew)
        entry->second =
            ReadFrames(folder / "sprites.json", std::string(path.substr(0, path.rfind('/') + 1)) + "sprites");
    return entry->second;
}

}  // namespace

SpritePtr Sprite::Find(std::string_view path) {
    static std::unordered_map<std::string, SpritePtr> files;
    const std::filesystem::path file = Resources::FileOf(path, ".png");
    if (const auto known = files.find(file); known != files.end())
        return known->second;
    if (!std::filesystem::exists(file))
        return nullptr;

    const auto sprite = std::make_shared<Sprite>();
    sprite->_name = file.stem();
    sprite->_path = path;
    // Known before its frame is read, which may raise.
    files[file] = sprite;
    const Frames& frames = FramesOf(file.parent_path(), path);
    if (const auto frame = frames.find(sprite->_name); frame != frames.end()) {
        sprite->_border = frame->second.border;
        sprite->_density = frame->second.density;
    }
    return sprite;
}

SpritePtr Sprite::Load(std::string_view path) {
    if (SpritePtr found = Find(path))
        return found;
    // Raised once: a later request is given a blank picture.
    static std::unordered_map<std::string, SpritePtr> missing;
    const auto [entry, isNew] = missing.try_emplace(Resources::FileOf(path, ".png"));
    if (!isNew)
        return entry->second;
    const auto blank = std::make_shared<Sprite>();
    blank->_name = std::filesystem::path(path).stem();
    blank->_path = path;
    blank->_texture = std::make_shared<Texture>(1, 1);
    entry->second = blank;
    throw Resources::Damaged(path, ".png", "it is missing");
}

std::vector<SpritePtr> Sprite::LoadAll(std::string_view folder) {
    const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    std::vector<SpritePtr> sprites;
    for (const std::string& name : Resources::List(folder, ".png"))
        sprites.push_back(Load(prefix + name));
    return sprites;
}

void Sprite::DecodeAhead(std::span<const std::string_view> paths) {
    std::vector<SpritePtr> sprites;
    // A missing one raises where it is loaded to be shown.
    for (const std::string_view path : paths)
        sprites.push_back(Find(path));
    DecodeAhead(sprites);
}

void Sprite::DecodeAhead(std::span<const SpritePtr> sprites) {
    // Each thread decodes its share in turn, and hands each picture over as soon as it is done.
    constexpr size_t Threads = 4;
    using Share = std::vector<std::pair<std::filesystem::path, std::promise<TexturePtr>>>;
    std::vector<Share> shares(Threads);
    size_t next = 0;
    for (const SpritePtr& sprite : sprites) {
        if (!sprite || sprite->_path.empty() || sprite->_texture || sprite->_decoding.valid())
            continue;
        Share& share = shares[next++ % Threads];
        share.emplace_back(Resources::FileOf(sprite->_path, ".png"), std::promise<TexturePtr>());
        sprite->_decoding = share.back().second.get_future();
    }
    for (Share& share : shares) {
        if (share.empty())
            continue;
        // Detached: a sprite that is let go meanwhile only leaves its picture unclaimed.
        std::thread([share = std::move(share)]() mutable {
            for (auto& [file, picture] : share) {
                try {
                    picture.set_value(Texture::Decode(Toolkit::Files::ReadText(file).value_or("")));
                } catch (...) {
                    picture.set_value(nullptr);
                }
            }
        }).detach();
    }
}

SpritePtr Sprite::Create(TexturePtr texture, std::string name, Edges border) {
    if (!texture)
        return nullptr;
    const auto sprite = std::make_shared<Sprite>();
    sprite->_texture = std::move(texture);
    sprite->_name = std::move(name);
    sprite->_border = border;
    return sprite;
}

const TexturePtr& Sprite::GetTexture() const {
    if (_texture)
        return _texture;
    if (_decoding.valid())
        _texture = _decoding.get();
    else
        _texture = Texture::Decode(Resources::FindText(_path, ".png").value_or(""));
    if (!_texture) {
        _texture = std::make_shared<Texture>(1, 1);
        throw Resources::Damaged(_path, ".png", "it is no picture that can be decoded");
    }
    return _texture;
}

glm::vec2 Sprite::Size() const {
    return glm::vec2(GetTexture()->Width(), GetTexture()->Height()) / _density;
}

}  // namespace Engine
