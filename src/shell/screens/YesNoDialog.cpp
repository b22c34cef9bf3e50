/*
 * Builds dialogs from templates, wires their buttons and keeps the open one in a global reference.
 * In `YesNoDialog` an answer goes through `Close`, which silences the buttons and starts the
 * slide, and then `Finish`, which schedules the destruction and runs the action. `ShowInFront`
 * links the dialog it hides through `_behind`, and `OnDestroy` brings that one back.
 * `NoInternetDialog` has a reference of its own and goes without a slide.
 */
#include "shell/screens/YesNoDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/FadeView.h"

namespace Core {

namespace {

// Longer than the default slide of 0.2 seconds, which can therefore play out before the object
// goes.
constexpr float Linger = 0.5f;  ///< seconds from the answer to the dialog's end

}  // namespace

bool YesNoDialog::Show(const std::string& title, const std::string& description, const std::string& yesButtonName,
                       Action yesAction, const std::string& noButton, Action noAction, Action modalBlocker,
                       bool isFade) {
    // An answer does not clear `instance`, so a dialog that is still closing refuses new ones as
    // well.
    if (*instance)
        return false;
    YesNoDialog& dialog = Templates::Load("UI/YesNoDialog/YesNoDialog").Instantiate().Require<YesNoDialog>();
    dialog._modalBlocker->SetEnabled(true);
    dialog._titleText->SetText(title);
    dialog._descriptionText->SetText(description);
    dialog._yesText->SetText(yesButtonName);
    dialog._noText->SetText(noButton);
    dialog._noButton->Object().SetActive(!noButton.empty());
    // The fade's callback still needs the dialog, which the end of the slide could otherwise
    // disable or destroy first.
    if (isFade)
        dialog.DontDestroyOrDisable();

    dialog._yesButton->OnClick.Add(dialog, [&dialog, yesAction, isFade] {
        dialog.Close();
        PlayClickSound();
        // With a fade, `Finish` waits for the callback, so the countdown to destruction starts
        // only then. The other answers do not fade.
        if (isFade)
            dialog._fadeView->Show(
                1, [&dialog, yesAction] { dialog.Finish(yesAction); }, FadeView::FadeType::FadeIn);
        else
            dialog.Finish(yesAction);
    });
    dialog._noButton->OnClick.Add(dialog, [&dialog, noAction] {
        dialog.Close();
        dialog.Finish(noAction);
        PlayClickSound();
    });
    if (modalBlocker) {
        dialog._modalBlockerButton->OnClick.Add(dialog, [&dialog, modalBlocker] {
            dialog.Close();
            dialog.Finish(modalBlocker);
        });
    }

    dialog.ShowWindow();
    // Set only after the dialog is filled in and wired, so a failure before this leaves `instance`
    // empty.
    instance = dialog;
    dialog.Object().KeepAcrossScenes();
    return true;
}

void YesNoDialog::ShowWithFade(const std::string& title, const std::string& description,
                               const std::string& yesButtonName, Action yesAction, const std::string& noButton,
                               Action noAction) {
    // The action does nothing but is not empty, so a click on the backdrop closes the dialog. An
    // empty `Action` would leave the backdrop without a handler.
    Show(
        title, description, yesButtonName, std::move(yesAction), noButton, std::move(noAction), [] {}, true);
}

bool YesNoDialog::ShowInFront(const std::string& title, const std::string& description,
                              const std::string& yesButtonName, Action yesAction, const std::string& noButton,
                              Action noAction) {
    Ref<YesNoDialog> behind = *instance;
    if (behind && behind->_titleText->Text() == title && behind->_descriptionText->Text() == description)
        return true;
    // One that has been answered goes on to its end, fade and action included, beneath this one.
    if (behind && behind->_state == PopUpState::Hide)
        behind = {};
    // `Show` refuses while `instance` is set, so the open dialog is hidden and taken out of it
    // first.
    if (behind)
        behind->Object().SetActive(false);
    *instance = {};
    try {
        Show(title, description, yesButtonName, std::move(yesAction), noButton, std::move(noAction));
    } catch (...) {
        // Without this the old dialog would stay hidden, with no new one whose end could bring it
        // back.
        if (behind) {
            behind->Object().SetActive(true);
            instance = behind;
        }
        throw;
    }
    (*instance)->_behind = behind;
    return true;
}

void YesNoDialog::DestroyCurrent() {
    // Goes from the front to the back: if C hides B and B hides A, then C, B and A are destroyed
    // in turn.
    for (Ref<YesNoDialog> dialog = std::exchange(*instance, {}); dialog; dialog = dialog->_behind)
        dialog->Object().Destroy();
}

void YesNoDialog::OnDestroy() {
    // The hidden dialog returns only if it is not being destroyed itself, as it is when the whole
    // chain ends, and if no other dialog has taken `instance`.
    if (!_behind || _behind->IsDoomed() || (*instance && *instance != this))
        return;
    _behind->Object().SetActive(true);
    instance = _behind;
}

void YesNoDialog::Close() {
    for (const Ref<Button>& button : {_yesButton, _noButton, _modalBlockerButton})
        button->OnClick.Clear();
    DisableWindow();
}

void YesNoDialog::Finish(const Action& action) {
    // First, so that an action that fails does not leave the dialog in the way of all others.
    Object().DestroyAfter(Linger);
    if (action)
        action();
}

void NoInternetDialog::Show(std::function<void()> onYesClick, std::function<void()> noButtonClick) {
    // The old dialog goes without running either of its actions.
    DestroyCurrent();
    auto& dialog = Templates::Load("UI/YesNoDialog/NoInternetDialog").Instantiate().Require<NoInternetDialog>();
    dialog._titleText->SetText(Localize("no_internetdialog_title"));
    dialog._descriptionText->SetText(Localize("no_internetdialog_description"));
    dialog._yesText->SetText(Localize("repeat"));
    dialog._noText->SetText(Localize("cancel"));

    // Hiding the dialog at once keeps a second click from answering again. Its destruction is
    // scheduled before the action, so it comes even if the action throws.
    const auto answer = [&dialog](Button& button, const std::function<void()>& action, bool sounds) {
        button.OnClick.Add(dialog, [&dialog, action, sounds] {
            dialog.Object().SetActive(false);
            dialog.Object().DestroyAfter(Linger);
            if (action)
                action();
            if (sounds)
                PlayClickSound();
        });
    };
    answer(*dialog._yesButton, onYesClick, true);
    answer(*dialog._noButton, noButtonClick, true);
    // Closing runs neither action and makes no sound.
    answer(*dialog._closeButton, {}, false);

    dialog.Object().SetActive(true);
    _instance = dialog;
    dialog.Object().KeepAcrossScenes();
}

void NoInternetDialog::DestroyCurrent() {
    if (const Ref<NoInternetDialog> dialog = std::exchange(*_instance, {}))
        dialog->Object().Destroy();
}

}  // namespace Core
