/*
 * Turns build settings into server addresses and JSON text into banner records, and holds the
 * tests that ids and links must pass before use. Parsing does not apply those tests: a record with
 * a bad id or link is kept, and the code that uses it has to ask. Absent settings give empty
 * strings, while a malformed document raises.
 */
#include "shop/promo/BannersConfig.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "shell/boot/Constants.h"

namespace Toolkit::CrossPromo {

namespace {

constexpr size_t MaxBannerIdLength = 64;

// An absent or null member leaves the field as it was, which is how the defaults of the structs
// survive. A member of an unsuitable type, such as text for a number, raises.
template <typename T>
void ReadIfPresent(const nlohmann::ordered_json& json, const char* key, T& field) {
    if (const auto member = json.find(key); member != json.end() && !member->is_null())
        member->get_to(field);
}

/// "1.2.3.4" or "1.2.3.4:5678".
std::pair<std::string, int> StatsAddress() {
    const std::string& address = Application::Build().promoStatisticsAddress;
    const size_t colon = address.find(':');
    if (colon == address.npos)
        return {address, BannerConfig::DefaultStatsServerPort};
    // `std::stoi` raises when no number follows the colon or it does not fit an int; the port is
    // then 0 and the host is kept. Without any colon the default port applies.
    try {
        return {address.substr(0, colon), std::stoi(address.substr(colon + 1))};
    } catch (const std::exception&) {
        return {address.substr(0, colon), 0};
    }
}

}  // namespace

std::string BannerConfig::ServerCDN() {
    std::string server = Application::Build().contentServerUrl;
    // Every trailing slash goes, since `ConfigUrl` adds its own. A setting made of slashes alone
    // becomes empty and so counts as no server.
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    return server;
}

std::string BannerConfig::StatsServerId() {
    return StatsAddress().first;
}

int BannerConfig::StatsServerPort() {
    return StatsAddress().second;
}

std::string BannerConfig::ConfigUrl() {
    const std::string server = ServerCDN();
    if (server.empty())
        return {};
    // Each edition has a document of its own, named after its application id.
    const BuildSettings& build = Application::Build();
    return server + "/CrossPromo/" + (Constants::IsProVersion() ? build.paidAppId : build.freeAppId) + ".json";
}

// All or nothing: malformed text, a "Banners" member that is no array, or one entry that is no
// object raises, and no partial configuration is returned.
BannersConfig BannersConfig::FromJson(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(text);
    if (!json.is_object())
        throw std::runtime_error("The banner configuration is not an object");
    BannersConfig config;
    ReadIfPresent(json, "Version", config.Version);
    ReadIfPresent(json, "Application_ID", config.Application_ID);
    if (const auto banners = json.find("Banners"); banners != json.end() && !banners->is_null()) {
        for (const auto& entry : banners->get_ref<const nlohmann::ordered_json::array_t&>()) {
            if (!entry.is_object())
                throw std::runtime_error("A banner is not an object");
            // The reference is valid until the vector next grows, so the banner is filled
            // completely before another is added.
            BannerInfo& banner = config.Banners.emplace_back();
            ReadIfPresent(entry, "Active", banner.Active);
            ReadIfPresent(entry, "Banner_ID", banner.Banner_ID);
            ReadIfPresent(entry, "Banner_File", banner.Banner_File);
            ReadIfPresent(entry, "Banner_Link", banner.Banner_Link);
            ReadIfPresent(entry, "Percent", banner.Percent);
        }
    }
    return config;
}

// A length of 64 is still accepted. Dots and slashes are refused, so an id cannot name another
// folder when `BannersCache` appends it to its own. The ranges are plain ASCII, independent of the
// locale.
bool IsValidBannerId(std::string_view id) {
    if (id.empty() || id.size() > MaxBannerIdLength)
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool IsWebLink(std::string_view link) {
    const auto startsWith = [link](std::string_view scheme) {
        return link.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), link.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    // Spaces, control characters and DEL disqualify the link. The cast keeps bytes above 0x7F from
    // turning negative where `char` is signed, which would make them look like control characters.
    const bool printable = std::none_of(link.begin(), link.end(),
                                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
    return printable && (startsWith("http://") || startsWith("https://"));
}

}  // namespace Toolkit::CrossPromo
