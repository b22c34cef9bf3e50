#pragma once

#include "shell/screens/PopUp.h"

namespace Core {

class FadeView;

/// The standard question or message, with texts that are already localised. There is one at a time: a request made
/// while another is open or still closing is dropped. It outlives scenes, and so may its actions' captures.
class YesNoDialog : public PopUp {
public:
    using Action = std::function<void()>;

    /// With no `noButton` text there is no second button; with no `modalBlocker` action the backdrop does not close it.
    /// Answers whether it is shown.
    static bool Show(const std::string& title, const std::string& description, const std::string& yesButtonName,
                     Action yesAction = {}, const std::string& noButton = {}, Action noAction = {},
                     Action modalBlocker = {}, bool isFade = false);
    /// Yes fades the screen to black before its action runs.
    static void ShowWithFade(const std::string& title, const std::string& description, const std::string& yesButtonName,
                             Action yesAction, const std::string& noButton, Action noAction);
    /// Shows it in front of the open dialog, which is hidden until this one has ended and then comes back as it was;
    /// one that is closing already ends as it would have. Answers whether it is shown, or one with the same texts is
    /// open already.
    static bool ShowInFront(const std::string& title, const std::string& description, const std::string& yesButtonName,
                            Action yesAction, const std::string& noButton, Action noAction);
    /// Ends the open dialog at once, and those that it stands in front of.
    static void DestroyCurrent();

    static inline Global<Ref<YesNoDialog>> instance;

    Ref<Button> _yesButton, _noButton, _modalBlockerButton;
    Ref<Label> _titleText, _descriptionText, _yesText, _noText;
    Ref<Image> _modalBlocker;
    Ref<FadeView> _fadeView;

private:
    void OnDestroy() override;
    /// Makes the buttons deaf, so that only one answer is given.
    void Close();
    void Finish(const Action& action);

    /// The dialog that this one stands in front of, hidden until this one has ended.
    Ref<YesNoDialog> _behind;
};

/// Offers to try a failed network action again. A new one replaces the old.
class NoInternetDialog : public Component {
public:
    static void Show(std::function<void()> onYesClick, std::function<void()> noButtonClick = {});
    static void DestroyCurrent();

    static inline Global<Ref<NoInternetDialog>> _instance;

    Ref<Button> _yesButton, _noButton, _closeButton;
    Ref<Label> _titleText, _descriptionText, _yesText, _noText;
};

}  // namespace Core
