#pragma once

#include <optional>

#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "shell/Shell.h"

namespace Core {

struct LocalInformationStorage {
    static void SaveFloat(std::string_view name, float value) { Preferences::SetFloat(name, value); }
    static void SaveInt(std::string_view name, int value) { Preferences::SetInt(name, value); }
    static void SaveBool(std::string_view name, bool value) { SaveInt(name, value ? 1 : 0); }
    static float GetFloat(std::string_view name) { return Preferences::GetFloat(name); }
    static int GetInt(std::string_view name) { return Preferences::GetInt(name); }
    static bool GetBool(std::string_view name) { return GetInt(name) == 1; }
};

// A `T` that is read from JSON has a static `T FromJson(std::string_view)`, which raises on a malformed text.

struct ResourcesExtensions {
    /// None when the resource is missing.
    template <typename T>
    static std::optional<T> GetData(std::string_view path) {
        const auto text = Resources::FindText(path);
        return text ? std::optional(T::FromJson(*text)) : std::nullopt;
    }
};

template <typename T>
class IDataService {
public:
    virtual ~IDataService() = default;
    virtual std::optional<T> GetData() = 0;
};

/// A configuration's text, from the resources under "Configs/" or from a file in the data folder.
std::optional<std::string> ReadConfigText(const std::string& name, bool fromResources);

template <typename T>
class JsonDataService : public IDataService<T> {
public:
    explicit JsonDataService(std::string fileName, bool loadFromResources = true)
        : _configName(std::move(fileName)), _loadFromResources(loadFromResources) {}

    std::optional<std::string> GetAsset() const { return ReadConfigText(_configName, _loadFromResources); }

    /// A missing or empty text is logged as an error.
    std::optional<T> GetData() override {
        if (const auto text = GetAsset(); text && !text->empty())
            return OnTextAssetLoaded(*text);
        Log::Error("can't find res: {0}", _configName);
        return std::nullopt;
    }

    virtual T OnTextAssetLoaded(const std::string& txt) {
        if constexpr (std::is_same_v<T, std::string>)
            return txt;
        else
            return T::FromJson(txt);
    }

private:
    std::string _configName;
    bool _loadFromResources;
};

/// Answers the text as it stands.
using TextDataService = JsonDataService<std::string>;

}  // namespace Core
