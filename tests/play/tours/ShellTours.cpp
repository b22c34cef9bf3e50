/*
 * Pictures what surrounds play itself: consent and loading, the paid edition's gift, settings,
 * dialogs, and the notices about saves and damaged files. Some tours go through the real course of
 * events, and two of these quit, alter a file in the data folder and start again. Others hand a
 * dialog or notice to its host directly, with made-up causes, so nothing has to fail for the text
 * to be seen.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/Input.h"
#include "engine/platform/Resources.h"
#include "play/driver/Tour.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/economy/MoneyModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/quests/QuestModule.h"
#include "shell/boot/GameHost.h"
#include "shell/boot/SceneNames.h"
#include "shell/boot/StopNotice.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/RewardWindow.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shell/settings/SettingsUI.h"

namespace Testing {
namespace {

const Tour boot("boot", {.consented = false}, [](PlayDriver& game, const Look& look) {
    // Launch and not Start, because the consent screen has to be still waiting for an answer when
    // it is pictured.
    game.Launch();
    game.Step(3);
    game.Tap(game.Find("AgreeToggle"));
    look("consent");
    game.Press(game.Find("AcceptButton"));
    // The touch is lifted on the input itself and not through the driver. Await then runs the game
    // until the loading scene is the current one, and the picture follows a step later.
    Input::ReleaseTouch(0);
    game.Await("the boot scene", [] { return SceneNames::CurrentScene() == SceneNames::LoadingScene; });
    game.Step();
    look("loading");
});

// Only the app id differs from the default settings: the build takes the paid id as its own.
PlaySettings PaidEdition() {
    PlaySettings settings;
    settings.build.appId = settings.build.paidAppId;
    return settings;
}

/// The paid edition: its start gift arrives when the first island is loaded, and waits in the shop's mail.
const Tour paid("paid_gift", PaidEdition(), [](PlayDriver& game, const Look& look) {
    game.Start();
    // The lambda's result counts as false until the title is on the screen, so the wait ends when
    // the gift's window has come.
    game.Await("the start gift", [&] { return game.FindText("start_gift_title"); });
    look("paid_gift");
    game.TapText("ok_key");
    game.Wait(0.5f);
    game.Tap(game.Find("ShopButton"));
    game.Wait(0.5f);
    game.Tap(game.Find("ShopTab_Mail"));
    game.Wait(0.3f);
    look("paid_gift_mail");
});

const Tour settings("settings", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->Show<SettingsUI>();
    game.Step();
    look("settings");
    game.Tap(game.Find("AskResetButton"));
    look("settings_reset");
    // The reset is asked about but not confirmed, so the tour can go on with the settings window.
    game.TapText("cancel_key");
    game.Tap(game.Find("FrameRateToggle"));
    game.Wait(0.5f);
    look("settings_warning");
});

const Tour dialogs("dialogs", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    const QuestPtr quest = GetModule<QuestModule>().GetAllQuests().back();
    Notifications::Notify(Localize("res_wood_key"), SpriteOf(GameItem::LoadIcon("res_wood_icon")));
    game.Wait(0.5f);
    look("feed_note");
    Notifications::Add(NotifSettingsHIDQuest(quest, "quest_reward_taken_notif_title"));
    game.Wait(2.5f);
    look("feed_quest");
    // Gives the feed time to clear before the bubble is shown.
    game.Wait(4);

    Dialog::Show(Localize(quest->QuestKeyName), Localize(quest->QuestDialogueStart.front()),
                 SpriteOf("Tutorial/amulet"));
    game.Wait(0.5f);
    look("bubble");
    // Each dialog is destroyed before the next one comes, so that no picture holds two.
    Dialog::DestroyCurrent();

    NoInternetDialog::Show({});
    look("no_connection");
    NoInternetDialog::DestroyCurrent();

    SimpleUI::Instance()->GetOrCreate<RewardWindow>().ShowReward(
        Localize("start_gift_title"), Localize("start_gift_description"),
        SpriteOf(GameItem::LoadIcon("trader_reward_icon")), {{"res_wood", 20}, {"tool_axe_stone", 1}, {"coins", 150}},
        {});
    look("reward");
});

/// Closing the window while the game cannot be saved.
const Tour quitUnsaved("quit_unsaved", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The same question is asked twice with different error codes, first a full disk and then a
    // resource that is busy for now, to show the wording for each cause. The first has to be
    // answered before the second is raised.
    GameHost::Get().ShowDialog(
        SharedLogicOwner::QuitUnsavedQuestion(GameHost::Get(), std::make_error_code(std::errc::no_space_on_device)));
    game.Wait(0.5f);
    look("quit_unsaved");
    game.TapText("quit_unsaved_back");
    game.Wait(0.5f);
    GameHost::Get().ShowDialog(SharedLogicOwner::QuitUnsavedQuestion(
        GameHost::Get(), std::make_error_code(std::errc::resource_unavailable_try_again)));
    game.Wait(0.5f);
    look("quit_unsaved_held");
    game.TapText("quit_unsaved_back");
    game.Wait(0.5f);
});

/// A start that finds the previous save, but no last one.
const Tour saveMissing("save_missing", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The first start and quit leave a save behind. Renaming it only after the quit keeps the
    // running game from writing a new one in its place, and the next start finds the previous save
    // alone.
    game.Quit();
    std::filesystem::rename(game.DataFolder() / "save.bin", game.DataFolder() / "save.bin.previous");
    game.Start();
    game.Await("the message", [&] { return game.FindText("save_missing_description"); });
    look("save_missing");
    game.TapText("ok_key");
});

/// A start that finds the preferences damaged: the agreement is asked for again, and then the player is told why.
const Tour preferencesReset("preferences_reset", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.Quit();
    // A lone opening brace is not complete JSON, so the preferences cannot be parsed.
    // AcceptTheTerms then stands where other tours call Start, since the agreement has to be given
    // again.
    Files::WriteDurably(game.DataFolder() / "preferences.json", std::string_view("{"));
    game.AcceptTheTerms();
    game.Await("the message", [&] { return game.FindText("preferences_reset_description"); });
    game.Wait(0.5f);
    look("preferences_reset");
    game.TapText("ok_key");
});

/// What the player is told of a save whose coins and mail could not be read whole, with no save before it.
const Tour savePartial("save_partial", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // Finds a module's type by comparing the key with each type's Hash. The result is dereferenced
    // at once, so the key must belong to a type in the list, as both keys below are expected to.
    const auto type = [](int32_t key) {
        return *std::ranges::find(ConcreteSLCreater::ConcreteLogicTypes(), key, &ModuleType::Hash);
    };
    GameHost::Get().ShowDialog(SharedLogicOwner::LostPartsNotice(
        GameHost::Get(), {type(ModuleKey<MoneyModule>), type(ModuleKey<MailStorageModule>)}));
    game.Wait(0.5f);
    look("save_partial");
    game.TapText("ok_key");
    game.Wait(0.5f);
});

/// The notice of a damaged file of the game's own, met where the progress was saved and the settings could not be.
const Tour settingsUnsaved("damaged_settings_unsaved", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // No file is damaged here. The path of a sprite fills the placeholder in the text, and the
    // wait is for the notice's own scene to become current.
    StopNotice::Show(Localize("damaged_install_title"),
                     Format(Localize("damaged_install_settings_unsaved_description"),
                            Resources::FileOf("Sprites/body_head.png", "").string()));
    game.Await("the notice", [] { return SceneNames::CurrentScene() == SceneNames::NoticeScene; });
    game.Wait(0.5f);
    look("damaged_settings_unsaved");
});

}  // namespace
}  // namespace Testing
