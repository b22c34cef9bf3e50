#pragma once

#include "shell/singletons/SingletonBehaviour.h"
#include "tools/cheats/CheatsManager.h"

namespace Core {

/// The small button at the left edge of the screen that opens and closes the cheat panel, on every scene. Only builds
/// with the developer tools make it.
class DeveloperMenu : public SingletonBehaviour<DeveloperMenu> {
public:
    static constexpr std::string_view TypeName = "DeveloperMenu";
    static constexpr std::string_view PanelPath = "UI/CheatsManager";

    /// Makes the menu when the build has the developer tools.
    static void PlaceWhenWanted();

    void Toggle();
    /// None until it was first opened.
    const Ref<CheatsManager>& Panel() const { return _panel; }

    Ref<Button> _openButton;

private:
    void OnAwake() override;

    Ref<CheatsManager> _panel;
};

}  // namespace Core
