/*
 * Keeps the token in a process-wide optional, loaded from the preferences on first use and written
 * through by SetToken.
 */
#include "core/network/TokenManager.h"

#include <optional>

#include "base/Global.h"

namespace Networking {

namespace {
Toolkit::Global<std::optional<std::string>> heldToken;
}

std::string TokenManager::Token() const {
    if (!*heldToken)
        heldToken = _host.GetPreferenceText(PreferenceTokenName);
    return **heldToken;
}

void TokenManager::SetToken(std::string token) {
    heldToken = std::move(token);
    _host.SetPreferenceText(PreferenceTokenName, **heldToken);
}

void TokenManager::Reset() {
    // Loads the token if nobody has read it yet; once the preference is gone it could not be had
    // again.
    heldToken = Token();
    _host.DeletePreference(PreferenceTokenName);
}

}  // namespace Networking
