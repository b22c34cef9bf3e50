#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/Record.h"

namespace SharedLogic {

/// Item ids with their counts, in order.
using ReportedItems = std::vector<std::pair<std::string, int>>;

/// Everything that the rules know of the world outside them. The shell implements it for the game and the tests have
/// their own, which is what lets the rules run without an engine.
class IHost {
public:
    virtual ~IHost() = default;

    /// The wall clock, since 1970.
    virtual int64_t UnixTimeMs() = 0;
    /// The monotonic clock, sleep included.
    virtual int64_t BootTimeMs() = 0;
    /// A fresh seed for a generator.
    virtual uint64_t NextSeed() = 0;

    /// A JSON resource by its path without extension, such as "Def/Export". None when it is missing.
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    virtual bool HasPicture(std::string_view path) = 0;
    virtual std::string Localize(std::string_view key) = 0;

    /// Queues a small note on the HUD. An empty path means no icon.
    virtual void Notify(const std::string& text, const std::string& iconPath) = 0;
    virtual bool IsInventoryOnTop() = 0;
    virtual std::string CurrentScene() = 0;

    // Analytics.
    virtual void OnInteracted(const std::string& source, const std::string& productId, int productCount, int level,
                              const std::string& levelName) = 0;
    virtual void TradeStarted(const std::string& tradeId, int level, const ReportedItems& needed) = 0;
    virtual void TradeEnded(const std::string& tradeId, int level, const ReportedItems& reward) = 0;
    virtual void MailObjectAdded(const std::string& itemId, int count, const std::string& source, int level) = 0;
    virtual void OnQuestTaken(const std::string& questId, int level, const std::string& sceneName) = 0;
    virtual void OnQuestDone(const std::string& questId, int level, const std::string& sceneName) = 0;
    virtual void DayilyRewardGet(int rewardDay, const ReportedItems& rewards, int level) = 0;
};

/// The host must be set before the first core is built, and outlive the last one. Null takes it away.
void SetHost(IHost* host);
IHost& Host();

}  // namespace SharedLogic
