/*
 * Stands in for the application around the rules: it registers itself as the global host, answers
 * queries from public fields that a test sets, and records what the rules send out. Time comes
 * from two counters that Advance moves together. The analytics overrides turn their arguments into
 * one line of text through Report, with item lists flattened by Listed, so a test can compare
 * plain strings.
 */
#pragma once

#include <map>

#include "base/Text.h"
#include "core/Host.h"
#include "core/SharedTime.h"

namespace Testing {

/// The rules' surroundings in a test: a clock that stands still until it is moved, fixed seeds, resources from a map,
/// and a record of every note and analytics call. It is the host for as long as it lives.
class TestHost : public SharedLogic::IHost {
public:
    TestHost() { SharedLogic::SetHost(this); }
    // The host is registered by address. A copy would not be registered, yet its destructor would
    // clear the registration of the original.
    TestHost(const TestHost&) = delete;
    // Clears the host whichever one is set, so two of these must not overlap in lifetime.
    ~TestHost() override { SharedLogic::SetHost(nullptr); }

    // Moves wall time and boot time by the same amount. Changing now alone imitates a player who
    // sets the device's clock.
    void Advance(int64_t milliseconds) {
        now += milliseconds;
        ticks += milliseconds;
    }

    int64_t now = 63'845'064'000'000;  ///< a time stamp: 2024-03-03 12:00 UTC
    int64_t ticks = 5000;
    uint64_t seed = 1;
    std::map<std::string, std::string, std::less<>> resources;
    std::map<std::string, std::string, std::less<>> texts;  ///< a key without one reads as itself
    std::string scene = "HomeLocation";
    bool inventoryOnTop = false;

    std::vector<std::string> notes;
    std::vector<std::string> analytics;  ///< the call's name and arguments, with blanks between them

    // The field counts from the game's own epoch, so the starting value comes out as
    // 1'709'467'200'000.
    int64_t UnixTimeMs() override { return now - SharedLogic::SharedTime::UnixEpoch; }
    int64_t BootTimeMs() override { return ticks; }
    // Returns the value before the increment: 1, then 2, and so on.
    uint64_t NextSeed() override { return seed++; }

    std::optional<std::string> LoadText(std::string_view path) override {
        const auto found = resources.find(path);
        // A missing path gives no value, while a resource with empty text gives an empty string.
        return found == resources.end() ? std::nullopt : std::optional(found->second);
    }
    bool HasPicture(std::string_view path) override { return resources.contains(path); }
    std::string Localize(std::string_view key) override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    }

    void Notify(const std::string& text, const std::string& /*iconPath*/) override { notes.push_back(text); }
    bool IsInventoryOnTop() override { return inventoryOnTop; }
    std::string CurrentScene() override { return scene; }

    void OnInteracted(const std::string& source, const std::string& productId, int productCount, int level,
                      const std::string& levelName) override {
        Report("OnInteracted", source, productId, productCount, level, levelName);
    }
    void TradeStarted(const std::string& tradeId, int level, const SharedLogic::ReportedItems& needed) override {
        Report("TradeStarted", tradeId, level, Listed(needed));
    }
    void TradeEnded(const std::string& tradeId, int level, const SharedLogic::ReportedItems& reward) override {
        Report("TradeEnded", tradeId, level, Listed(reward));
    }
    void MailObjectAdded(const std::string& itemId, int count, const std::string& source, int level) override {
        Report("MailObjectAdded", itemId, count, source, level);
    }
    void OnQuestTaken(const std::string& questId, int level, const std::string& sceneName) override {
        Report("OnQuestTaken", questId, level, sceneName);
    }
    void OnQuestDone(const std::string& questId, int level, const std::string& sceneName) override {
        Report("OnQuestDone", questId, level, sceneName);
    }
    void DayilyRewardGet(int rewardDay, const SharedLogic::ReportedItems& rewards, int level) override {
        Report("DayilyRewardGet", rewardDay, Listed(rewards), level);
    }

private:
    template <typename... Args>
    void Report(const Args&... words) {
        // Each argument is formatted on its own and joined in order: quest "q1" taken at level 3
        // in "Cave" becomes "OnQuestTaken q1 3 Cave".
        analytics.push_back(Toolkit::Join({Toolkit::Format("{0}", words)...}, " "));
    }

    // Keeps the order of the items: 3 of "a" and 2 of "b" become "a:3,b:2", a single word in the
    // reported line.
    static std::string Listed(const SharedLogic::ReportedItems& items) {
        std::vector<std::string> entries;
        for (const auto& [id, count] : items)
            entries.push_back(Toolkit::Format("{0}:{1}", id, count));
        return Toolkit::Join(entries, ",");
    }
};

}  // namespace Testing
