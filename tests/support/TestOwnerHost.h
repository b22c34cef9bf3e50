#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/OwnerHost.h"
#include "support/TestSupport.h"

namespace Testing {

/// The application as the core's owner sees it: a temporary data folder, preferences in memory, and one dialog open
/// at a time, in front of those that it hides.
class TestOwnerHost : public SharedLogic::IOwnerHost {
public:
    /// The open dialog's title; empty when there is none.
    std::string DialogTitle() const { return dialog ? dialog->title : ""; }
    void PressYes() { Answer(&SharedLogic::OwnerDialog::yesAction); }
    void PressNo() { Answer(&SharedLogic::OwnerDialog::noAction); }

    TemporaryFolder folder;
    std::map<std::string, std::string, std::less<>> preferences;
    /// Why the last write of the preferences failed.
    std::error_code preferencesError;
    /// What a write of the preferences that is tried again fails with: none once there is room.
    std::error_code preferencesRetryError;
    int preferenceRetries = 0;
    /// Put before every text, as a language would change it.
    std::string language;
    /// The texts of keys that have one; every other key is its own text.
    std::map<std::string, std::string, std::less<>> texts;
    std::optional<SharedLogic::OwnerDialog> dialog;
    /// Hidden behind the open one, the last the next to come back.
    std::vector<SharedLogic::OwnerDialog> behind;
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
    void RetryPreferences() override {
        ++preferenceRetries;
        if (preferencesError)
            preferencesError = preferencesRetryError;
    }

    std::string Localize(std::string_view key) override {
        const auto text = texts.find(key);
        return language + (text == texts.end() ? std::string(key) : text->second);
    }
    bool ShowDialog(SharedLogic::OwnerDialog shown) override {
        if (dialog)
            return false;
        dialog = std::move(shown);
        return true;
    }
    bool ShowDialogInFront(SharedLogic::OwnerDialog shown) override {
        if (dialog && dialog->title == shown.title && dialog->description == shown.description)
            return true;
        if (dialog)
            behind.push_back(*std::exchange(dialog, std::nullopt));
        dialog = std::move(shown);
        return true;
    }
    void DestroyCurrentDialog() override {
        dialog.reset();
        behind.clear();
    }
    void ShowSaveDifference(SharedLogic::SharedLogicCore& phoneData, SharedLogic::SharedLogicCore& serverData,
                            bool connectionToGP) override {
        onSaveDifference(phoneData, serverData, connectionToGP);
    }

    void OpenStorePage() override { requested = "store"; }
    void SetTimeScale(float /*scale*/) override {}
    void FullReload() override { requested = "reload"; }
    void Quit() override { requested = "quit"; }

private:
    void Answer(std::function<void()> SharedLogic::OwnerDialog::*button) {
        const std::function<void()> action = std::exchange(dialog, std::nullopt).value().*button;
        if (!behind.empty()) {
            dialog = std::move(behind.back());
            behind.pop_back();
        }
        action();
    }
};

}  // namespace Testing
