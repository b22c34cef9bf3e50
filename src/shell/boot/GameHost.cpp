/*
 * Answers the rules' requests with the engine and the shell, so that the rules need to know
 * neither. `EngineSharedLogic` registers the single instance with `SetHost` before it builds the
 * owner, and from then on calls arrive here and are passed on to the platform, the preferences,
 * the dialogs, the scene loader or `AnalManager`. The methods here keep no state of their own.
 */
#include "shell/boot/GameHost.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"
#include "shell/ShellHooks.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"

namespace Core {

// Built on the first call and kept until the program ends, so the address given to `SetHost`
// outlasts scenes and full reloads.
GameHost& GameHost::Get() {
    static GameHost host;
    return host;
}

int64_t GameHost::UnixTimeMs() {
    return Application::Device().UtcMilliseconds();
}

int64_t GameHost::BootTimeMs() {
    return Application::Device().BootMilliseconds();
}

// Takes the next number of the engine's shared generator, so asking for a seed also moves that
// sequence on.
uint64_t GameHost::NextSeed() {
    return Random::Generator().Next();
}

std::optional<std::string> GameHost::LoadText(std::string_view path) {
    return Resources::FindText(path);
}

// Asks with `Find`, where null simply means that there is no such picture, and not with `Load` as
// `SpriteOf` does.
bool GameHost::HasPicture(std::string_view path) {
    return Sprite::Find(path) != nullptr;
}

std::string GameHost::Localize(std::string_view key) {
    return GameLocalization::Localize(key);
}

// An empty path is allowed: `SpriteOf` turns it into a null sprite, which is passed on.
void GameHost::Notify(const std::string& text, const std::string& iconPath) {
    Notifications::Notify(text, SpriteOf(iconPath));
}

// The instance is tested first so that a mere question does not create the UI. Without one the
// answer is false.
bool GameHost::IsInventoryOnTop() {
    return SimpleUI::HasInstance() && SimpleUI::Instance()->IsLastActiveSibling(ScreenNames.InventoryView);
}

std::string GameHost::CurrentScene() {
    return SceneNames::CurrentScene();
}

void GameHost::OnInteracted(const std::string& source, const std::string& productId, int productCount, int level,
                            const std::string& levelName) {
    AnalManager::OnInteracted(source, productId, productCount, level, levelName);
}

// The list holds what the trade needs, whereas `TradeEnded` passes the reward.
void GameHost::TradeStarted(const std::string& tradeId, int level, const ReportedItems& needed) {
    AnalManager::TradeStarted(tradeId, level, needed);
}

void GameHost::TradeEnded(const std::string& tradeId, int level, const ReportedItems& reward) {
    AnalManager::TradeEnded(tradeId, level, reward);
}

void GameHost::MailObjectAdded(const std::string& itemId, int count, const std::string& source, int level) {
    AnalManager::MailObjectAdded(itemId, count, source, level);
}

void GameHost::OnQuestTaken(const std::string& questId, int level, const std::string& sceneName) {
    AnalManager::OnQuestTaken(questId, level, sceneName);
}

void GameHost::OnQuestDone(const std::string& questId, int level, const std::string& sceneName) {
    AnalManager::OnQuestDone(questId, level, sceneName);
}

void GameHost::DayilyRewardGet(int rewardDay, const ReportedItems& rewards, int level) {
    AnalManager::DayilyRewardGet(rewardDay, rewards, level);
}

std::filesystem::path GameHost::DataFolder() {
    return Application::DataFolder();
}

std::string GameHost::DeviceId() {
    return Application::DeviceId();
}

std::string GameHost::GetPreferenceText(std::string_view key) {
    return Preferences::GetString(key);
}

int GameHost::GetPreferenceInt(std::string_view key) {
    return Preferences::GetInt(key);
}

// Saves with each change and returns no error; a caller that must know asks
// `PreferencesWriteError` afterwards.
void GameHost::SetPreferenceText(std::string_view key, const std::string& value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

// A deletion has to be saved too, or the old value could be back at the next start.
void GameHost::DeletePreference(std::string_view key) {
    Preferences::Delete(key);
    Preferences::Save();
}

std::error_code GameHost::PreferencesWriteError() {
    return Preferences::LastWriteError();
}

void GameHost::RetryPreferences() {
    Preferences::Retry();
}

// The name and action of each button go in as neighbours, yes before no. `ShowDialogInFront` keeps
// the same order, so a change to `OwnerDialog` concerns both.
bool GameHost::ShowDialog(OwnerDialog dialog) {
    return YesNoDialog::Show(dialog.title, dialog.description, dialog.yesButtonName, dialog.yesAction,
                             dialog.noButtonName, dialog.noAction);
}

bool GameHost::ShowDialogInFront(OwnerDialog dialog) {
    return YesNoDialog::ShowInFront(dialog.title, dialog.description, dialog.yesButtonName, dialog.yesAction,
                                    dialog.noButtonName, dialog.noAction);
}

void GameHost::DestroyCurrentDialog() {
    YesNoDialog::DestroyCurrent();
}

// Both cores have the same type, so the compiler would not notice a swap: the hook expects the
// device's save first and the server's second.
void GameHost::ShowSaveDifference(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP) {
    shellHooks->ShowSaveDifference(phoneData, serverData, connectionToGP);
}

// Does nothing when the build has no store address. The app id is appended directly, so the
// address must already end with its separator: "details?id=" and "demo" give "details?id=demo".
void GameHost::OpenStorePage() {
    if (const BuildSettings& build = Application::Build(); !build.storeUrl.empty())
        Application::OpenUrl(build.storeUrl + build.appId);
}

void GameHost::SetTimeScale(float scale) {
    Time::SetScale(scale);
}

// This can run inside a call of the owner and destroys the scene's component; `lastOwner` in
// EngineSharedLogic.cpp keeps the owner alive until that call has returned.
void GameHost::FullReload() {
    SceneLoader::FullReload();
}

// Does not save here; that is left to `EngineSharedLogic::OnApplicationQuit`.
void GameHost::Quit() {
    Application::Quit();
}

}  // namespace Core
