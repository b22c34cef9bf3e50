#pragma once

#include <string>
#include <string_view>

#include "core/OwnerHost.h"

namespace Networking {

/// The token by which the server knows this player. It is a secret: it goes into requests and the preferences, and
/// never into the log, onto a screen or to analytics. All instances hold the same one, which outlives a full reload.
class TokenManager {
public:
    static constexpr std::string_view PreferenceTokenName = "NetworkToken";

    explicit TokenManager(SharedLogic::IOwnerHost& host) : _host(host) {}

    /// Empty before the first registration.
    std::string Token() const;
    void SetToken(std::string token);
    /// Deletes the stored copy only: the registration after a full reload still needs the held one.
    void Reset();

private:
    SharedLogic::IOwnerHost& _host;
};

}  // namespace Networking
