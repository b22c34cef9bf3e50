/*
 * Builds the settings window and registers it as a template. The SettingsUI component is added
 * first, and most controls are bound straight to its fields, while the sensitivity slider, the
 * social button and the apply button carry components of their own. The question before a reset is
 * a hidden layer over the window, opened and closed by handlers local to this code. Those handlers
 * and the change to the language list are added last, because they need controls that exist only
 * after the screen is built.
 */
#include "content/shell/ShellContent.h"
#include "content/theme/Theme.h"
#include "engine/platform/Application.h"
#include "shell/screens/ScrollRectMover.h"
#include "shell/settings/SettingsControls.h"
#include "shell/settings/SettingsUI.h"
#include "shop/SocialButton.h"

namespace Content {

namespace {

// Given to the graphics row, the slider and the dropdown alike so that their edges line up. In the
// graphics row the title takes what the two arrow buttons leave.
constexpr float ControlWidth = 380;

/// Shown only in a build that has the address.
Node Link(const char* key, Ref<Engine::Button>& field, const std::string& address) {
    // The button is built and bound even when the address is empty, so the field still refers to a
    // real button and only its visibility changes. With no support address just that link is
    // hidden, but an empty privacy address hides both the privacy and the terms links.
    Node link = Button(key, field).Small();
    return address.empty() ? link.Hidden() : link;
}

// The panel is captured as a copy of the reference, so it must already be bound when this is
// called: a copy taken earlier would stay empty.
void Switches(Engine::Button& button, Ref<SceneObject> panel, bool shown) {
    button.OnClickFixed.Add([=] {
        panel->SetActive(shown);
        PlayClickSound();
    });
}

void BuildSettingsScreen(SceneObject& root) {
    auto& ui = root.Add<SettingsUI>();
    // Each language is written in its own tongue, so players can find theirs whatever the current
    // one is.
    ui._languages = {"English", "Español", "Português", "Русский"};
    const BuildSettings& build = Application::Build();
    // These serve only to connect the question below, so they are locals and not fields of
    // SettingsUI. They may go out of scope afterwards, because the buttons keep their handlers and
    // the handlers hold their own reference to the panel.
    Ref<Engine::Button> askReset, cancelReset;
    Ref<SceneObject> question;

    // The question is the last layer, so its backdrop covers the settings window while it is open.
    // The button that confirms the reset is bound to SettingsUI, whereas the asking and cancelling
    // buttons only open and close this layer.
    Screen(
        root,
        {
            Backdrop().Pressable(ui._background),
            Window(
                "settings_key", {820, 0},
                Column{
                    Field(
                        "settings_graphics_key",
                        Row{
                            IconButton("left", ui._graphicLower, Metrics::Touch, Tone::Wood).Named("GraphicsLower"),
                            Label(ui._graphicsTitle).Bold().OneLine().Grow(),
                            IconButton("right", ui._graphicBetter, Metrics::Touch, Tone::Wood).Named("GraphicsBetter"),
                        }
                            .Width(ControlWidth)),
                    Field("settings_sensitivity_key", Slider({}, 1, 10, true)
                                                          .Width(ControlWidth)
                                                          .Named("SensitivitySlider")
                                                          .Add<SettingsElement>([](SettingsElement& element) {
                                                              // The slider is given no field of its own, so the
                                                              // element picks it up from the object they share.
                                                              element._slider =
                                                                  element.Object().Require<Engine::Slider>();
                                                          })),
                    Field("settings_language_key",
                          Dropdown(ui._languageDropDown).Width(ControlWidth).Named("LanguageDropdown")),
                    Field("settings_mute_key", Toggle(ui._soundToggle).Named("MuteToggle")),
                    Field("settings_fps_key", Toggle(ui._60FpsLockToggle).Named("FrameRateToggle")),
                    Row{
                        Link("settings_privacy_key", ui._rulesButton, build.privacyPolicyUrl),
                        Link("settings_terms_key", ui._agreementButton, build.privacyPolicyUrl),
                        Link("settings_support_key", ui._supportButton, build.supportEmail),
                        Link("settings_news_key", ui._blogButton, build.socialPageUrl),
                    }
                        .Named("SettingsLinks"),
                    Divider(),
                    Row{Stack{}.Named("SocialButton").Owning<SocialButton>([](SocialButton& social) {
                            // Both labels and the button belong to the SocialButton component,
                            // which can update them without going through SettingsUI.
                            return std::vector{Button(Column{Label(social._socialConnectedText).OneLine(),
                                                             Label(social._userLabelText).Small().OneLine()}
                                                          .Gap(0),
                                                      social._connectButton, Tone::Blue)};
                        }),
                        Button("settings_reset_key", askReset, Tone::Red).Named("AskResetButton"),
                        Button("settings_apply_key", {}, Tone::Green).Named("ApplyButton").Add<SettingsApply>()}
                        .Named("SettingsAccount"),
                }
                    .Gap(Metrics::SmallGap),
                ui._exitButton),
            Stack{
                Backdrop(),
                Window("settings_reset_key", {700, 0},
                       Column{
                           Label("settings_reset_question_key").MinSize(0, 120),
                           Row{
                               Button("cancel_key", cancelReset).Width(270),
                               Button("settings_reset_confirm_key", ui._resetProgress, Tone::Red)
                                   .Width(270)
                                   .Named("ResetButton"),
                           }
                               .Gap(Metrics::Margin),
                       }),
            }
                .Fill()
                .Hidden()
                .Bind(question),
        });
    // Has to follow Screen, which fills the three references used here; dereferencing the buttons
    // any earlier would fail.
    Switches(*askReset, question, true);
    Switches(*cancelReset, question, false);

    // A copy of the present template, which the new one wraps. If the new builder read
    // listTemplate from the dropdown instead, it would find itself there and call itself without
    // end.
    const Template<ScrollView> list = ui._languageDropDown->listTemplate;
    // Keeps the name and runs the old builder first, so the mover is added to a list that is
    // already complete.
    ui._languageDropDown->listTemplate = {list.Name(), [list](SceneObject& object) {
                                              list.Build()(object);
                                              object.Add<ScrollRectMover>();
                                          }};
}

}  // namespace

void RegisterSettings() {
    Templates::Register("UI/SettingsUI", BuildSettingsScreen);
}

}  // namespace Content
