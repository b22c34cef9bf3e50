#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/Shell.h"

/// The cross-promotion: banners that advertise the publisher's other games, fetched from a content server, cached on
/// disk, shown in the consent scene and after a death, and counted by a statistics server.
namespace Toolkit::CrossPromo {

using namespace Core;

/// Where the two servers are. Both come from the build settings; an empty content server means no request at all.
struct BannerConfig {
    static constexpr int DefaultStatsServerPort = 8091;

    /// Scheme and host, without a trailing slash.
    static std::string ServerCDN();
    /// The numeric IPv4 address of the statistics server, empty when there is none.
    static std::string StatsServerId();
    static int StatsServerPort();
    /// The edition's configuration document, empty without a content server.
    static std::string ConfigUrl();
};

/// One banner of the configuration document.
struct BannerInfo {
    bool Active = false;
    std::string Banner_ID;
    std::string Banner_File;  ///< relative to the content server's root
    std::string Banner_Link;
    int Percent = 0;  ///< weight in the random choice
};

/// The configuration document. Members it leaves out keep their defaults.
struct BannersConfig {
    int Version = 0;
    int Application_ID = 0;
    std::vector<BannerInfo> Banners;  ///< in the document's order

    /// Raises for text that is no such document.
    static BannersConfig FromJson(std::string_view text);
};

/// A banner id names a file in the cache and is sent with a 16-bit length, so only short ids of letters, digits, "_"
/// and "-" are taken.
bool IsValidBannerId(std::string_view id);

/// Only web addresses are opened.
bool IsWebLink(std::string_view link);

/// The pixel size of a cached picture.
struct TextureData {
    int Width = 1280;
    int Height = 720;
};

}  // namespace Toolkit::CrossPromo
