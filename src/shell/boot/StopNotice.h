#pragma once

#include "base/DamagedFile.h"
#include "shell/Shell.h"

namespace Core {

/// The scene that the game ends on when it cannot go on: a damaged file of its own, or another copy of the game that
/// holds the player's data folder. It says why in the player's language, and its one button quits. As it comes in it
/// takes every singleton with it, the core's owner among them, so nothing is saved from then on: a damaged file that
/// is met while a core runs saves the game first, and says so when that fails.
class StopNotice : public Component {
public:
    /// Puts the notice in place of the scene once this frame is over. A later call in the same run changes nothing.
    static void Show(std::string title, std::string text);
    /// For a damaged file of the game's own, which it names. The player's state is saved first, unless the file was
    /// one that it is built from (`DamagedFile::HarmsState`).
    static void ShowDamaged(const DamagedFile& damaged);
    /// For a second copy of the game on a data folder that another one holds.
    static void ShowAlreadyRunning();
    /// Whether the game has ended on a notice.
    static bool IsShown() { return !notice->title.empty(); }

    /// The text of `key` in the player's language, or `english` while the language tables cannot be read.
    static std::string Say(std::string_view key, std::string_view english);

    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Button> _quitButton;

private:
    void OnCreate() override;

    struct Texts {
        std::string title;
        std::string text;
    };
    static inline Global<Texts> notice;
};

}  // namespace Core
