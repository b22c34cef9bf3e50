#pragma once

#include <map>
#include <optional>

#include "core/OwnerHost.h"
#include "support/TestSupport.h"

namespace Testing {

/// The application as the core's owner sees it: a temporary data folder, preferences in memory, and one dialog.
class TestOwnerHost : public SharedLogic::IOwnerHost {
public:
    /// The open dialog's title; empty when there is none.
    std::string DialogTitle() const { return dialog ? dialog->title : ""; }
    void PressYes() { std::exchange(dialog, std::nullopt).value().yesAction(); }
    void PressNo() { std::exchange(dialog, std::nullopt).value().noAction(); }

    TemporaryFolder folder;
    std::map<std::string, std::string, std::less<>> preferences;
    std::error_code preferencesError;
    std::optional<SharedLogic::OwnerDialog> dialog;
    std::function<void(SharedLogic::SharedLogicCore&, SharedLogic::SharedLogicCore&, bool)> onSaveDifference;
    std::string requested;  ///< "store", "reload" or "quit"

    std::filesystem::path DataFolder() override { return folder.Path(); }
    std::string DeviceId() override { return "device"; }

    std::string GetPreferenceText(std::string_view key) override {
        const auto found = preferences.find(key);
        return found == preferences.end() ? "" : found->second;
    }
    int GetPreferenceInt(std::string_view key) override { return std::stoi("0" + GetPreferenceText(key)); }
    void SetPreferenceText(std::string_view key, const std::string& value) override {
        preferences[std::string(key)] = value;
    }
    void DeletePreference(std::string_view key) override { preferences.erase(std::string(key)); }
    std::error_code PreferencesWriteError() override { return preferencesError; }

    bool ShowDialog(SharedLogic::OwnerDialog shown) override {
        if (dialog)
            return false;
        dialog = std::move(shown);
        return true;
    }
    void DestroyCurrentDialog() override { dialog.reset(); }
    void ShowSaveDifference(SharedLogic::SharedLogicCore& phoneData, SharedLogic::SharedLogicCore& serverData,
                            bool connectionToGP) override {
        onSaveDifference(phoneData, serverData, connectionToGP);
    }

    void OpenStorePage() override { requested = "store"; }
    void SetTimeScale(float /*scale*/) override {}
    void FullReload() override { requested = "reload"; }
    void Quit() override { requested = "quit"; }
};

}  // namespace Testing
