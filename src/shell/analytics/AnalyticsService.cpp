/*
 * Writes analytics events to the log as single lines of text. The specialised calls all turn into
 * a `CustomEvent`, so the line's form is decided in one place.
 */
#include "shell/analytics/AnalyticsService.h"

namespace Core {

// "AdShop" with lvl 5 and id "axe" gives: event AdShop lvl=5 id="axe".
void LoggedAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = "event " + name;
    for (const AnalyticsParameter& parameter : parameters) {
        // Quotes mark text, so the string "5" and the number 5 stay distinguishable.
        const char* format = std::holds_alternative<std::string>(parameter.value) ? " {0}=\"{1}\"" : " {0}={1}";
        line += std::visit([&](const auto& value) { return Format(format, parameter.name, value); }, parameter.value);
    }
    // Escaped last, so breaks in names and values are both covered.
    Log::Info(Replace(line, "\n", "\\n"));
}

void LoggedAnalytics::LevelUp(int level, const AnalyticsParameters& resources) {
    CustomEvent(Format("level-up {0}", level), resources);
}

void LoggedAnalytics::Tutorial(int step) {
    CustomEvent(Format("tutorial {0}", step), {});
}

void LoggedAnalytics::InAppPurchase(const std::string& id, const std::string& type, int amount, int price,
                                    const std::string& currency) {
    CustomEvent("purchase", {{"id", id}, {"type", type}, {"amount", amount}, {"price", price}, {"currency", currency}});
}

void LoggedAttribution::Initialize(const std::string& /*developerKey*/, const std::string& appId) {
    Log::Info("event launch app=\"{0}\"", appId);
}

}  // namespace Core
