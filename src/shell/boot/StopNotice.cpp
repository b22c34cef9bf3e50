#include "shell/boot/StopNotice.h"

#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

void StopNotice::Show(std::string title, std::string text) {
    if (IsShown())
        return;
    Log::Warning("The game ends on a notice: {0}", title);
    notice = Texts{std::move(title), std::move(text)};
    Scenes::LoadLast(SceneNames::NoticeScene);
}

void StopNotice::ShowDamaged(const DamagedFile& damaged) {
    if (IsShown())
        return;
    // The damage is in the game's files, and the player's state is whole: what was played since the last save is
    // kept. Unless the rules were reading the file, which may have left their state half changed.
    const EngineSharedLogic::Unsaved unsaved =
        damaged.HarmsState() ? EngineSharedLogic::Unsaved{} : EngineSharedLogic::SaveBeforeTheEnd();
    std::string file = damaged.File();
    try {
        file = Resources::FileOf(file, "").string();
    } catch (const std::exception&) {
        // A name that is no resource path is shown as it is.
    }
    // It tells of what was lost, and only of that: the settings may fail alone, and the progress is then saved.
    const std::string text =
        unsaved.save
            ? Say("damaged_install_unsaved_description",
                  "The game's file {0} is missing or damaged, so the game cannot go on. Reinstall Wrackholt to mend "
                  "it. The game could not be saved before it closed, as it could not write to its data folder, so "
                  "what you did since the last save is lost. What was saved before is kept.")
        : unsaved.preferences
            ? Say("damaged_install_settings_unsaved_description",
                  "The game's file {0} is missing or damaged, so the game cannot go on. Reinstall Wrackholt to mend "
                  "it: your progress is saved. Your latest changes to the settings could not be saved, as the game "
                  "could not write them to its data folder, so they are lost.")
            : Say("damaged_install_description",
                  "The game's file {0} is missing or damaged, so the game cannot go on. Reinstall Wrackholt to mend "
                  "it: your saved progress is kept.");
    Show(Say("damaged_install_title", "The game is damaged"), Format(text, file));
}

void StopNotice::ShowAlreadyRunning() {
    Show(Say("already_running_title", "Wrackholt is already running"),
         Say("already_running_description",
             "Another copy of the game is open, and it has your saved game. Only one copy can play at a time, so "
             "this one closes: go back to the one that is open."));
}

std::string StopNotice::Say(std::string_view key, std::string_view english) {
    try {
        if (!GameLocalization::IsInitialized())
            GameLocalization::Initialize(GameLocalization::AppliedLanguage());
        return Localize(key);
    } catch (const std::exception& error) {
        Log::Warning("The notice is told in English: {0}", error.what());
        return std::string(english);
    }
}

void StopNotice::OnCreate() {
    SingletonBehaviours::DestroyAll();
    _titleText->SetText(notice->title);
    _descriptionText->SetText(notice->text);
    _quitButton->OnClick.Add(*this, [] { Application::Quit(); });
}

}  // namespace Core
