#pragma once

#include <filesystem>

#include "shop/promo/BannersConfig.h"

namespace Engine {
class Texture;
}

namespace Toolkit::CrossPromo {

/// The pictures of banners, kept as "<id>.png" under "Promo/banners" in the data folder, so that they outlast the run.
/// Ids that `IsValidBannerId` refuses are never turned into paths: such a banner is simply not cached.
struct BannersCache {
    static constexpr std::string_view BANNERS_FALDER = "/Promo/banners";
    static constexpr std::string_view CACHING_FILE_FORMAT = ".png";
    static constexpr std::string_view BANNERS_CACHE_DATA_SAVE_KEY = "BannersCacheData";

    static std::filesystem::path GetDirectory();
    static std::filesystem::path GetFullPath(std::string_view imageID,
                                             std::string_view formatKey = CACHING_FILE_FORMAT);

    /// Writes the picture as PNG, replacing an older one, and records its size.
    static void CacheImage(std::string_view imageID, const Engine::Texture& img);
    static bool IsImageCached(std::string_view imageID);
    /// The file and its size entry.
    static void RemoveImageFromCache(std::string_view imageID);
    /// The ids of the cached files; empty when there is no folder.
    static std::vector<std::string> GetCachedFilesNames();

    /// With the size recorded for the id. None, after a log line, when the file is missing or does not decode.
    static SpritePtr GetSprite(std::string_view imageID);
    static SpritePtr GetSprite(std::string_view imageID, const TextureData& textureData);
    static SpritePtr GetSprite(std::string_view imageID, int width, int height);
};

/// The pixel size of each cached picture, in the preferences under "BannersCacheData" followed by its id.
struct CachedTexturesData {
    static std::string GetDataKey(std::string_view imageID);
    static void UpdateTextureData(std::string_view imageID, const Engine::Texture& img);
    /// 1280 x 720 when nothing is recorded.
    static TextureData GetTextureData(std::string_view imageID);
    static void RemoveTextureData(std::string_view imageID);
    static void RemovePlayerPrefsKey(std::string_view key);
    static std::string TextureDataToJson(const TextureData& data);
    static TextureData TextureDataFromJson(std::string_view json);
};

/// The version of the configuration whose pictures were all fetched, per application id of the cross-promotion.
/// Not to be confused with the accepted version of the privacy agreement.
struct ConfigurationVerify {
    static constexpr std::string_view KEY = "BannerConfigurationVersion";

    static std::string GetFullKey(int appID);
    static bool HasVersion(int appID);
    /// 0 when absent.
    static int GetBannerConfigurationVersion(int appID);
    static void SetBannerConfigurationVersion(int appID, int value);
    static void SaveConfiguration(int version, int appID) { SetBannerConfigurationVersion(appID, version); }
    static bool CompareVersion(int compared, int appID);
    static void CleanConfiguration(int appID);
};

/// The file work of the cache.
struct FilesIOExtensions {
    static constexpr std::string_view PNG_KEY = ".png";
    static constexpr std::string_view RIGHT_SLASH = "/";
    static constexpr char ASTERISK_SYMBOL = '*';

    /// The names without extension of the files in `directory` that match a pattern such as "*.png".
    static std::vector<std::string> GetCachedFilesNames(const std::filesystem::path& directory,
                                                        std::string_view searchPattern);
    static void WriteTexture2DToPng(const std::filesystem::path& filename, const Engine::Texture& img);
    /// The decoded picture, whose own size replaces the one given; none when it cannot be read.
    static std::shared_ptr<Engine::Texture> ReadTexture2D(const std::filesystem::path& path, std::string_view imageID,
                                                          int width, int height);
    /// A sprite of the whole picture; none, after the log line "Failed to load sprite : ...", on any failure.
    static SpritePtr ReadSprite(const std::filesystem::path& path, std::string_view imageID, int width, int height);
    static void CreateDirectoryIfNotExists(const std::filesystem::path& dirPath);
};

struct WebLoadingConstants {
    /// The two as they are.
    static std::string GetLoadFileURL(std::string_view serverIP, std::string_view path);
    static std::string GetServerIP(std::string_view IP, int port);
};

/// The largest banner that is downloaded or decoded.
struct BannerLimits {
    static constexpr size_t MaxImageBytes = 4 << 20;
    static constexpr int MaxImageSide = 4096;
    static constexpr size_t MaxConfigBytes = 256 << 10;
};

}  // namespace Toolkit::CrossPromo
