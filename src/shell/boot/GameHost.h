/*
 * Declares the class through which the rules and the core's owner reach the engine and the shell.
 * It implements two interfaces at once, so either side sees its own half, while both are served by
 * the object that Get returns. Calls run outwards from the core: questions such as the time or a
 * preference get an answer, while events, dialogs and scene changes are passed on.
 */
#pragma once

#include "core/Host.h"
#include "core/OwnerHost.h"
#include "shell/Shell.h"

namespace Core {

/// Gives the rules and the core's owner their view of the engine and the shell. It has no state.
class GameHost : public IHost, public IOwnerHost {
public:
    // SceneLoader::FullReload takes this reference after it has destroyed the singletons, so the
    // host must not need one of them to be alive.
    static GameHost& Get();

    // Milliseconds need the 64 bits: a signed 32-bit count would overflow after about 25 days.
    int64_t UnixTimeMs() override;
    int64_t BootTimeMs() override;
    uint64_t NextSeed() override;
    // An empty optional and an empty string are different answers.
    std::optional<std::string> LoadText(std::string_view path) override;
    bool HasPicture(std::string_view path) override;
    std::string Localize(std::string_view key) override;
    void Notify(const std::string& text, const std::string& iconPath) override;
    bool IsInventoryOnTop() override;
    std::string CurrentScene() override;

    void OnInteracted(const std::string& source, const std::string& productId, int productCount, int level,
                      const std::string& levelName) override;
    void TradeStarted(const std::string& tradeId, int level, const ReportedItems& needed) override;
    void TradeEnded(const std::string& tradeId, int level, const ReportedItems& reward) override;
    void MailObjectAdded(const std::string& itemId, int count, const std::string& source, int level) override;
    void OnQuestTaken(const std::string& questId, int level, const std::string& sceneName) override;
    void OnQuestDone(const std::string& questId, int level, const std::string& sceneName) override;
    void DayilyRewardGet(int rewardDay, const ReportedItems& rewards, int level) override;

    std::filesystem::path DataFolder() override;
    std::string DeviceId() override;
    std::string GetPreferenceText(std::string_view key) override;
    int GetPreferenceInt(std::string_view key) override;
    void SetPreferenceText(std::string_view key, const std::string& value) override;
    void DeletePreference(std::string_view key) override;
    // As usual for std::error_code, a value that converts to false means no error.
    std::error_code PreferencesWriteError() override;
    void RetryPreferences() override;
    bool ShowDialog(OwnerDialog dialog) override;
    bool ShowDialogInFront(OwnerDialog dialog) override;
    void DestroyCurrentDialog() override;
    void ShowSaveDifference(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP) override;
    void OpenStorePage() override;
    void SetTimeScale(float scale) override;
    void FullReload() override;
    void Quit() override;
};

}  // namespace Core
