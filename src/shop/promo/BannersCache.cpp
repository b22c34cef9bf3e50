/*
 * Keeps banner pictures as files in the data folder and their pixel sizes in the preferences, both
 * keyed by banner id. Writing goes from the id check through the folder and the PNG file to the
 * size entry; reading goes from the id to a path, the decoded bytes and a sprite. A bad id or
 * unreadable picture ends in a null sprite when reading, while writing raises. A separate
 * preference entry per application id remembers a configuration version, so that it can be
 * compared later.
 */
#include "shop/promo/BannersCache.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Toolkit::CrossPromo {

// The folder constant starts with a slash, and joining a rooted path would discard the data folder
// on the left. `relative_path` strips that root, leaving "Promo/banners" to be appended.
std::filesystem::path BannersCache::GetDirectory() {
    return Application::DataFolder() / std::filesystem::path(BANNERS_FALDER).relative_path();
}

// Raises `std::invalid_argument` for a refused id, so callers that must not throw test the id
// first. The check precedes the join because the id becomes part of a file name.
std::filesystem::path BannersCache::GetFullPath(std::string_view imageID, std::string_view formatKey) {
    if (!IsValidBannerId(imageID))
        throw std::invalid_argument(Format("\"{0}\" is no banner id", imageID));
    return GetDirectory() / (std::string(imageID) + std::string(formatKey));
}

// The folder must exist before the file is written, and the size is recorded last, so a write that
// raises leaves the size entry untouched. A refused id raises from `GetFullPath`.
void BannersCache::CacheImage(std::string_view imageID, const Engine::Texture& img) {
    FilesIOExtensions::CreateDirectoryIfNotExists(GetDirectory());
    FilesIOExtensions::WriteTexture2DToPng(GetFullPath(imageID), img);
    CachedTexturesData::UpdateTextureData(imageID, img);
}

bool BannersCache::IsImageCached(std::string_view imageID) {
    std::error_code error;
    // The id test must stand first: `&&` then skips `GetFullPath`, which would raise. With the
    // error code, a failed file query counts as not cached.
    return IsValidBannerId(imageID) && std::filesystem::is_regular_file(GetFullPath(imageID), error);
}

void BannersCache::RemoveImageFromCache(std::string_view imageID) {
    if (!IsValidBannerId(imageID))
        return;
    std::error_code error;
    // A missing file is no error here. The result is ignored, so the size entry goes even when the
    // file could not be deleted.
    std::filesystem::remove(GetFullPath(imageID), error);
    CachedTexturesData::RemoveTextureData(imageID);
}

std::vector<std::string> BannersCache::GetCachedFilesNames() {
    return FilesIOExtensions::GetCachedFilesNames(GetDirectory(), "*" + std::string(CACHING_FILE_FORMAT));
}

// The size is looked up before the id is checked. That does no harm, since the lookup only builds
// a preference key, and the last overload still refuses the id.
SpritePtr BannersCache::GetSprite(std::string_view imageID) {
    return GetSprite(imageID, CachedTexturesData::GetTextureData(imageID));
}

SpritePtr BannersCache::GetSprite(std::string_view imageID, const TextureData& textureData) {
    return GetSprite(imageID, textureData.Width, textureData.Height);
}

SpritePtr BannersCache::GetSprite(std::string_view imageID, int width, int height) {
    if (!IsValidBannerId(imageID)) {
        Log::Warning("Failed to load sprite : \"{0}\" is no banner id", imageID);
        return nullptr;
    }
    // The size given is passed along but does not shape the picture: `ReadTexture2D` ignores it,
    // and the texture comes from the decoded file.
    return FilesIOExtensions::ReadSprite(GetFullPath(imageID), imageID, width, height);
}

// The id follows the prefix with no separator: "sale_1" gives "BannersCacheDatasale_1". Writing,
// reading and removal must all use this key to meet the same entry.
std::string CachedTexturesData::GetDataKey(std::string_view imageID) {
    return std::string(BannersCache::BANNERS_CACHE_DATA_SAVE_KEY) + std::string(imageID);
}

void CachedTexturesData::UpdateTextureData(std::string_view imageID, const Engine::Texture& img) {
    Preferences::SetString(GetDataKey(imageID), TextureDataToJson({img.Width(), img.Height()}));
}

TextureData CachedTexturesData::GetTextureData(std::string_view imageID) {
    const std::string key = GetDataKey(imageID);
    if (!Preferences::Has(key))
        return {};
    // An entry that exists but does not parse also ends in the default size, through
    // `TextureDataFromJson`.
    return TextureDataFromJson(Preferences::GetString(key));
}

void CachedTexturesData::RemoveTextureData(std::string_view imageID) {
    RemovePlayerPrefsKey(GetDataKey(imageID));
}

void CachedTexturesData::RemovePlayerPrefsKey(std::string_view key) {
    if (Preferences::Has(key))
        Preferences::Delete(key);
}

// A picture of 640 by 360 becomes {"Width":640,"Height":360}. The member names must match those
// read in `TextureDataFromJson`.
std::string CachedTexturesData::TextureDataToJson(const TextureData& data) {
    nlohmann::ordered_json json;
    json["Width"] = data.Width;
    json["Height"] = data.Height;
    return json.dump();
}

TextureData CachedTexturesData::TextureDataFromJson(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so falls through to the defaults.
    const auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    TextureData data;
    // The object test comes first because `value` raises on anything else. A missing member reads
    // as null and fails the integer test. Both sides are needed: {"Width":640} alone yields 1280 x
    // 720, not 640 x 720.
    if (parsed.is_object() && parsed.value("Width", nlohmann::ordered_json()).is_number_integer() &&
        parsed.value("Height", nlohmann::ordered_json()).is_number_integer()) {
        data.Width = parsed["Width"];
        data.Height = parsed["Height"];
    }
    return data;
}

std::string ConfigurationVerify::GetFullKey(int appID) {
    return std::string(KEY) + std::to_string(appID);
}

bool ConfigurationVerify::HasVersion(int appID) {
    return Preferences::Has(GetFullKey(appID));
}

int ConfigurationVerify::GetBannerConfigurationVersion(int appID) {
    return Preferences::GetInt(GetFullKey(appID));
}

void ConfigurationVerify::SetBannerConfigurationVersion(int appID, int value) {
    Preferences::SetInt(GetFullKey(appID), value);
}

// The presence test matters for version 0: an absent entry also reads as 0 and would otherwise
// count as a match.
bool ConfigurationVerify::CompareVersion(int compared, int appID) {
    return HasVersion(appID) && GetBannerConfigurationVersion(appID) == compared;
}

void ConfigurationVerify::CleanConfiguration(int appID) {
    if (HasVersion(appID))
        Preferences::Delete(GetFullKey(appID));
}

// Works on the ending alone: a leading asterisk is dropped and the rest must close the file name.
// A pattern without an asterisk is itself taken as the ending.
std::vector<std::string> FilesIOExtensions::GetCachedFilesNames(const std::filesystem::path& directory,
                                                                std::string_view searchPattern) {
    std::vector<std::string> names;
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        return names;
    // Only patterns of the form "*<ending>" are needed.
    const std::string_view ending =
        searchPattern.empty() || searchPattern.front() != ASTERISK_SYMBOL ? searchPattern : searchPattern.substr(1);
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        // The strict size comparison leaves out a file named just ".png", whose id would be empty.
        // "sale_1.png" has 10 characters, less 4 for the ending, which gives "sale_1".
        if (entry.is_regular_file(error) && name.size() > ending.size() && name.ends_with(ending))
            names.push_back(name.substr(0, name.size() - ending.size()));
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void FilesIOExtensions::WriteTexture2DToPng(const std::filesystem::path& filename, const Engine::Texture& img) {
    Files::WriteDurably(filename, img.EncodePng());
}

// Raises for a missing file, too many bytes or undecodable content. `ReadSprite` turns these into
// a log line and a null sprite, so a direct caller has to catch them itself.
std::shared_ptr<Engine::Texture> FilesIOExtensions::ReadTexture2D(const std::filesystem::path& path,
                                                                  std::string_view /*imageID*/, int /*width*/,
                                                                  int /*height*/) {
    const auto bytes = Files::ReadText(path);
    if (!bytes)
        throw std::runtime_error(Format("{0} does not exist", path.string()));
    // Checked before decoding, so an oversized file never reaches the decoder. Exactly 4,194,304
    // bytes still pass.
    if (bytes->size() > BannerLimits::MaxImageBytes)
        throw std::runtime_error(Format("{0} is too large", path.string()));
    auto texture = Engine::Texture::Decode(*bytes, BannerLimits::MaxImageSide);
    if (!texture)
        throw std::runtime_error(Format("{0} is no picture", path.string()));
    return texture;
}

SpritePtr FilesIOExtensions::ReadSprite(const std::filesystem::path& path, std::string_view imageID, int width,
                                        int height) {
    try {
        return Sprite::Create(ReadTexture2D(path, imageID, width, height), std::string(imageID));
    } catch (const std::exception& error) {
        Log::Warning("Failed to load sprite : {0}", error.what());
        return nullptr;
    }
}

// Creates missing parents too and does nothing when the folder is there. Any other failure raises,
// which stops `CacheImage` before it writes.
void FilesIOExtensions::CreateDirectoryIfNotExists(const std::filesystem::path& dirPath) {
    std::filesystem::create_directories(dirPath);
}

std::string WebLoadingConstants::GetLoadFileURL(std::string_view serverIP, std::string_view path) {
    return std::string(serverIP) + std::string(path);
}

// The result ends in a slash, so a path joined to it by `GetLoadFileURL` should not begin with
// one.
std::string WebLoadingConstants::GetServerIP(std::string_view IP, int port) {
    return Format("http://{0}:{1}/", IP, port);
}

}  // namespace Toolkit::CrossPromo
