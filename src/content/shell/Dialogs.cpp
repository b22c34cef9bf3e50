/*
 * Registers templates for the yes/no dialog, the no-internet dialog and the speech bubble. The two
 * question dialogs share one body but differ in their frame: the first is a pop-up with a fade
 * sheet, the second a plain canvas with a close button. In each builder the component comes first
 * and the nodes then fill its fields, so code that reads those fields has to follow the call that
 * builds the nodes.
 */
#include "content/shell/ShellContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/YesNoDialog.h"

namespace Content {

namespace {

/// Both question dialogs name these parts alike.
template <typename Question>
Node QuestionBody(Question& ui) {
    // Works for any type with these field names, with no common base needed. The minimum height of
    // 120 keeps the buttons from creeping up under a short question.
    return Column{
        Label(ui._descriptionText).MinSize(0, 120),
        Row{
            Button(ui._noText, ui._noButton).Width(270).Named("NoButton"),
            Button(ui._yesText, ui._yesButton, Tone::Green).Width(270).Named("YesButton"),
        }
            .Gap(Metrics::Margin),
    };
}

void BuildYesNoDialog(SceneObject& root) {
    // The canvas is added by hand because PopUpScreen takes no order, while CanvasScreen does.
    root.Add<Canvas>(CanvasOrder::Dialogs);
    auto& ui = root.Add<YesNoDialog>();
    PopUpScreen(ui, Window(ui._titleText, {700, 0}, QuestionBody(ui)), ui._modalBlockerButton);
    // Read only after PopUpScreen has run on ui, since nothing in this builder sets
    // BackgroundImage itself.
    ui._modalBlocker = ui._popUpSettings.BackgroundImage;

    // A clear sheet added last, over the dialog: once active it takes touches even while it cannot
    // be seen.
    Solid(Color::Clear()).Fill().Touchable().Hidden().Add(ui._fadeView).AddTo(root);
    // Has to follow the line above, which creates the object that _fadeView sits on.
    ui._fadeView->_fadeImage = ui._fadeView->Object().Require<Engine::Image>();
}

void BuildNoInternetDialog(SceneObject& root) {
    auto& ui = root.Add<NoInternetDialog>();
    CanvasScreen(root, CanvasOrder::Dialogs,
                 {Backdrop(), Window(ui._titleText, {700, 0}, QuestionBody(ui), ui._closeButton)});
}

void BuildBubble(SceneObject& root) {
    auto& ui = root.Add<Dialog>();
    ui._textSpeed = 0.3f;
    CanvasScreen(
        root, CanvasOrder::Bubble,
        {
            Solid(Color::Black().WithAlpha(0.3f)).Fill().Touchable().Named("BubbleBackdrop").Bind(ui._blockBackground),
            Panel(Row{
                      Stack{Icon("glow").Size(190).At(Anchor::Center).Tint(Palette::Gold.WithAlpha(0.45f)),
                            Icon(ui._iconImage)}
                          .Size(150),
                      Column{
                          Title(ui._title).Left(),
                          Paper(Label(ui._text).Left().Add(ui._textGroup)).MinSize(0, 104),
                      }
                          .Gap(Metrics::SmallGap)
                          .Grow(),
                      Column{
                          IconButton("close", ui._closeButton, Metrics::Touch, Tone::Wood).Named("BubbleCloseButton"),
                          IconButton("right", ui._nextButton, 88, Tone::Green).Named("BubbleNextButton"),
                      }
                          .Width(88)
                          .Align(Anchor::Center),
                  })
                .Width(960)
                .At(Anchor::Bottom, {0, 28})
                .Bind(ui._panel),
        });
    // Runs after CanvasScreen because the two fields are empty until the buttons are built. The
    // list holds copies of the references, which still lead to the same buttons.
    for (const Ref<Engine::Button>& button : {ui._closeButton, ui._nextButton})
        button->OnClickFixed.Add(PlayClickSound);
}

}  // namespace

void RegisterDialogs() {
    Templates::Register("UI/YesNoDialog/YesNoDialog", BuildYesNoDialog);
    Templates::Register("UI/YesNoDialog/NoInternetDialog", BuildNoInternetDialog);
    Templates::Register("UI/Dialog", BuildBubble);
}

}  // namespace Content
