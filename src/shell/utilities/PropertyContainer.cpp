/*
 * Converts stored values between the property types and resolves texts that name a sprite or a
 * sound clip or hold a list. `ConvertProperty` picks the conversion at compile time for each
 * stored type and hands texts to `Parse`. The sprite and clip lookups read their property as text
 * first; the sprites are loaded on first use and then shared.
 */
#include "shell/utilities/PropertyContainer.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "base/Utf8.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Sprite.h"
#include "shell/utilities/Utils.h"

namespace Core {

namespace {

// The whole word must be readable, apart from case and outer spaces: " True" reads as true, but
// "12abc" raises, and so does "3.5" for an int.
template <typename T>
T Parse(const std::string& text) {
    const std::string word = Utf8::ToLower(Trim(text));
    if constexpr (std::is_same_v<T, bool>) {
        if (word == "true" || word == "false")
            return word == "true";
    } else {
        T value{};
        const char* last = word.data() + word.size();
        if (const auto [end, error] = std::from_chars(word.data(), last, value); error == std::errc() && end == last)
            return value;
    }
    throw std::invalid_argument(Format("\"{0}\" cannot be read as {1}", text, NameOfType(typeid(T))));
}

Global<std::vector<SpritePtr>> sprites;

}  // namespace

template <typename T>
T ConvertProperty(const Property& value) {
    return std::visit(
        []<typename Stored>(const Stored& stored) -> T {
            // Text results are tested first, so a text read as text is not parsed. A float read as
            // an int is rounded where a cast would cut it off: 2.7 gives 3.
            if constexpr (std::is_same_v<T, std::string>)
                return Format("{0}", stored);
            else if constexpr (std::is_same_v<Stored, std::string>)
                return Parse<T>(stored);
            else if constexpr (std::is_same_v<T, int> && std::is_same_v<Stored, float>)
                return RoundToInt(stored);
            else
                return static_cast<T>(stored);
        },
        value);
}

// The template's body is visible only here, so a further result type needs its own line or fails
// to link.
template bool ConvertProperty(const Property&);
template int ConvertProperty(const Property&);
template float ConvertProperty(const Property&);
template std::string ConvertProperty(const Property&);

void PropertyExtensions::GetProperty(const IPropertyContainer& obj, const std::string& id, SpritePtr& sprite) {
    constexpr size_t MostPerAtlas = 150;
    if (sprites->empty()) {
        for (const char* atlas : {"Textures/GameItems", "Textures/atlas2"}) {
            std::vector<SpritePtr> loaded = Sprite::LoadAll(atlas);
            loaded.resize(std::min(loaded.size(), MostPerAtlas));
            sprites->insert(sprites->end(), loaded.begin(), loaded.end());
        }
    }
    // Finds the first match, so a name present in both atlases comes from the one loaded first.
    const auto found = std::ranges::find(
        *sprites, Utf8::ToLower(obj.GetProperty<std::string>(id)),
        [](const SpritePtr& each) { return Utf8::ToLower(Utils::RemoveBracketsInText(each->Name())); });
    sprite = found == sprites->end() ? nullptr : *found;
}

void PropertyExtensions::GetProperty(const IPropertyContainer* obj, const std::string& id, AudioClipPtr& clip) {
    clip = obj ? Audio::FindClip(obj->GetProperty<std::string>(id)) : nullptr;
    if (!obj)
        Log::Warning("Unable to load sound clip from id:{0}", id);
}

std::vector<Property> PropertyExtensions::ListOf(const IPropertyContainer& obj, const std::string& id) {
    const auto text = obj.GetProperty<std::string>(id);
    if (text.empty())
        return {};
    // A single value is returned as stored, keeping its type. `at` finds the key, since an absent
    // one gave an empty text above.
    if (text.find(',') == text.npos)
        return {obj.Properties().at(id)};
    std::vector<Property> list;
    // Strings lose their quotes and other elements stay JSON text to be parsed later: [1, "a"]
    // gives the texts 1 and a. Malformed JSON raises.
    for (const auto& element : nlohmann::ordered_json::parse(text))
        list.emplace_back(element.is_string() ? element.get<std::string>() : element.dump());
    return list;
}

}  // namespace Core
