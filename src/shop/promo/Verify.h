#pragma once

#include <tsl/ordered_map.h>
#include <optional>

#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

/// One server of a server list.
struct JsonCollection {
    std::string IPAdress;
    int Port = 0;
};

/// "Primary" and "Secondary" to one server each.
struct VerifyDictionary {
    tsl::ordered_map<std::string, JsonCollection> JsonDict;
};

struct AppVersions {
    std::vector<int> Current;
    std::vector<int> Update;  ///< a version that requires an update
    std::string UpdateUrl;
    std::string EMail;
    std::string VkUrl;
    std::string FacebookUrl;
};

struct PlatfromCollection {
    AppVersions Android;
    AppVersions iOS;
};

/// The server-list document: server kinds to their servers, and the application versions that are supported.
struct VerifyServers {
    tsl::ordered_map<std::string, VerifyDictionary> Servers;
    PlatfromCollection Versions;

    /// Raises for text that is no such document. Members it does not know are ignored.
    static VerifyServers FromJson(std::string_view text);
};

/// Fetches the server-list document when it starts, and announces whether that worked. It runs only where a scene
/// holds it. The document's address is a build setting; without one nothing is requested and the fetch fails.
class Verify : public SingletonBehaviour<Verify> {
public:
    static constexpr std::string_view TypeName = "Verify";
    static constexpr size_t MaxDocumentBytes = 64 << 10;
    static constexpr std::chrono::seconds Timeout{15};

    /// Raised with the outcome of every fetch.
    static inline Global<Signal<bool>> OnJsonLoaded;

    static std::string CONFIGS_URL();

    /// These raise before a fetch has succeeded, or for a server that the document lacks.
    const JsonCollection& PrimaryMultiplayerServer() const { return Server("MultiplayerServer", "Primary"); }
    const JsonCollection& SecondaryMultiplayerServer() const { return Server("MultiplayerServer", "Secondary"); }
    const JsonCollection& PrimaryRatingServer() const { return Server("Ratings", "Primary"); }
    const JsonCollection& SecondaryRatingServer() const { return Server("Ratings", "Secondary"); }
    const JsonCollection& PrimaryBundleServer() const { return Server("Bundles", "Primary"); }
    const JsonCollection& SecondaryBundleServer() const { return Server("Bundles", "Secondary"); }
    const AppVersions& SupportedAppVersions() const;

    /// Whether the last fetch succeeded.
    bool JsonLoaded() const { return _jsonLoaded; }
    /// Fetches again.
    void StartVerify() { StartRoutine(Fetch()); }

private:
    void OnStart() override;
    Routine Fetch();
    const VerifyServers& Document() const;
    const JsonCollection& Server(const std::string& kind, const std::string& entry) const;

    std::optional<VerifyServers> _verifiServers;
    bool _jsonLoaded = false;
};

}  // namespace Core
