#pragma once

#include "tools/cheats/CheatsManager.h"

namespace Core {

/// The small button at the left edge of the screen that opens and closes the cheat panel, on every scene. Only builds
/// with the developer tools make it. It is no singleton of the game, so that it outlasts a full reload, such as the
/// one that deleting the save brings.
class DeveloperMenu : public Component {
public:
    static constexpr std::string_view TemplatePath = "UI/DeveloperMenu";
    static constexpr std::string_view PanelPath = "UI/CheatsManager";

    /// None in a build without the developer tools.
    static inline Global<Ref<DeveloperMenu>> Instance;

    /// Makes the menu when the build has the developer tools.
    static void PlaceWhenWanted();

    void Toggle();
    /// None until it was first opened.
    const Ref<CheatsManager>& Panel() const { return _panel; }

    Ref<Button> _openButton;

private:
    void OnCreate() override;

    Ref<CheatsManager> _panel;
};

}  // namespace Core
