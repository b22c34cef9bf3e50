#pragma once

#include <string>

namespace Toolkit {

/// The CMake settings of this build (cmake/Settings.cmake). An empty address means that no request is made.
struct BuildSettings {
    std::string version;
    std::string appId;  ///< one of the two below
    std::string freeAppId;
    std::string paidAppId;
    bool cheats = false;

    std::string serverAddress;
    std::string serverKey;
    std::string serverListUrl;
    std::string storeUrl;  ///< the application id is appended
    std::string contentServerUrl;
    std::string promoStatisticsAddress;
    std::string promoAppId;
    std::string adsGameId;
    std::string analyticsAppId;
    std::string analyticsSecret;
    std::string attributionKey;
    std::string privacyPolicyUrl;
    std::string socialPageUrl;
    std::string supportEmail;

    /// What the program was configured with. The running game reads its own copy, which a test may alter.
    static BuildSettings Configured();
};

}  // namespace Toolkit
