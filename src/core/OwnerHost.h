#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace SharedLogic {

class SharedLogicCore;

/// A question for the player, in texts that are already localised. Without a name there is no second button.
struct OwnerDialog {
    std::string title;
    std::string description;
    std::string yesButtonName;
    std::function<void()> yesAction;
    std::string noButtonName;
    std::function<void()> noAction;
};

/// What the core's owner and the server channel need of the application. The rules have their own view of it, `IHost`.
class IOwnerHost {
public:
    virtual ~IOwnerHost() = default;

    virtual std::filesystem::path DataFolder() = 0;
    virtual std::string DeviceId() = 0;

    /// A missing key reads as empty or 0. Changes reach the disk at once.
    virtual std::string GetPreferenceText(std::string_view key) = 0;
    virtual int GetPreferenceInt(std::string_view key) = 0;
    virtual void SetPreferenceText(std::string_view key, const std::string& value) = 0;
    virtual void DeletePreference(std::string_view key) = 0;
    /// Why the last write of the preferences failed, until a write succeeds; no error while they are written.
    virtual std::error_code PreferencesWriteError() = 0;
    /// Writes the preferences that wait, also those that a failed write left, and the file again if it has gone.
    virtual void RetryPreferences() = 0;

    /// The text of a localisation key in the player's language.
    virtual std::string Localize(std::string_view key) = 0;
    /// Answers whether it is shown: it is not while another dialog is open.
    virtual bool ShowDialog(OwnerDialog dialog) = 0;
    /// Shows it in front of the open dialog, if there is one, which is hidden until this one has closed and then comes
    /// back as it was. Answers whether it is shown, or one with the same texts is open already.
    virtual bool ShowDialogInFront(OwnerDialog dialog) = 0;
    /// Closes the open dialog at once, also from inside its own button's action.
    virtual void DestroyCurrentDialog() = 0;
    /// Lets the player choose between two saves. `serverData` is gone when the call returns.
    virtual void ShowSaveDifference(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP) = 0;

    /// The page of the running edition.
    virtual void OpenStorePage() = 0;
    virtual void SetTimeScale(float scale) = 0;
    /// Both take effect after the call: the owner must still exist when they return.
    virtual void FullReload() = 0;
    virtual void Quit() = 0;
};

/// A dialog with one button, from localisation keys.
OwnerDialog LocalizedDialog(std::string_view title, std::string_view description, std::string_view button,
                            std::function<void()> action);

}  // namespace SharedLogic
