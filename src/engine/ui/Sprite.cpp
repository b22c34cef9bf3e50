#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

const nlohmann::json& FramesOf(const std::filesystem::path& folder) {
    static std::unordered_map<std::string, nlohmann::json> folders;
    const auto [entry, isNew] = folders.try_emplace(folder);
    if (isNew) {
        const std::filesystem::path file = folder / "sprites.json";
        entry->second = nlohmann::json::parse(Toolkit::Files::ReadText(file).value_or("{}"), nullptr, false);
        if (!entry->second.is_object())
            Toolkit::Log::Error("{0} is malformed", file.string());
    }
    return entry->second;
}

}  // namespace

SpritePtr Sprite::Load(std::string_view path) {
    static std::unordered_map<std::string, SpritePtr> files;
    const std::filesystem::path file = Resources::FileOf(path, ".png");
    if (const auto known = files.find(file); known != files.end())
        return known->second;
    if (!std::filesystem::exists(file))
        return nullptr;

    const auto sprite = std::make_shared<Sprite>();
    sprite->_name = file.stem();
    sprite->_path = path;
    const nlohmann::json& frames = FramesOf(file.parent_path());
    if (const auto frame = frames.find(sprite->_name); frame != frames.end()) {
        const std::array<float, 4> border = frame->at("border");
        sprite->_border = {border[0], border[1], border[2], border[3]};
        sprite->_density = frame->at("density");
    }
    return files[file] = sprite;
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
    for (const std::string_view path : paths)
        sprites.push_back(Load(path));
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
    if (!_texture && _decoding.valid())
        _texture = _decoding.get();
    else if (!_texture)
        _texture = Texture::Decode(Resources::FindText(_path, ".png").value_or(""));
    if (!_texture) {
        Toolkit::Log::Error("The picture {0}.png cannot be read", _path);
        _texture = std::make_shared<Texture>(1, 1);
    }
    return _texture;
}

glm::vec2 Sprite::Size() const {
    return glm::vec2(GetTexture()->Width(), GetTexture()->Height()) / _density;
}

}  // namespace Engine
