/*
 * Defines what the reporting code needs from an analytics and an attribution service, with
 * implementations that use just the log. `AnalManager` holds them through shared pointers to the
 * interfaces, so a port can swap them without touching the callers.
 */
#pragma once

#include <variant>

#include "shell/Shell.h"

namespace Core {

// Parameters travel in a vector, so their order is kept and a repeated name is not merged.
struct AnalyticsParameter {
    std::string name;
    // Adding an alternative also means checking `LoggedAnalytics::CustomEvent`, which quotes
    // strings and formats the rest bare.
    std::variant<std::string, int32_t, int64_t> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// A service that counts what players do.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // `AnalManager::Init` calls this ahead of the attribution service.
    virtual void Initialize(const std::string& appId, const std::string& secret) = 0;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void LevelUp(int level, const AnalyticsParameters& resources) = 0;
    // Besides the step numbers, `AnalManager` sends -1 for the beginning and -2 for the end.
    virtual void Tutorial(int step) = 0;
    virtual void InAppPurchase(const std::string& id, const std::string& type, int amount, int price,
                               const std::string& currency) = 0;
};

/// A service that tells where an installation came from.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
};

/// Writes each event to the log and sends nothing anywhere.
class LoggedAnalytics : public IAnalyticsService {
public:
    void Initialize(const std::string& /*appId*/, const std::string& /*secret*/) override {}
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LevelUp(int level, const AnalyticsParameters& resources) override;
    void Tutorial(int step) override;
    void InAppPurchase(const std::string& id, const std::string& type, int amount, int price,
                       const std::string& currency) override;
};

/// Asks nobody.
class LoggedAttribution : public IAttributionService {
public:
    // Logs the app id and leaves the key out.
    void Initialize(const std::string& developerKey, const std::string& appId) override;
};

}  // namespace Core
