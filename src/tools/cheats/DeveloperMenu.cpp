/*
 * Makes the menu in builds with cheats set, and loads the cheat panel only at the first toggle;
 * later toggles flip its active state.
 */
#include "tools/cheats/DeveloperMenu.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

namespace Core {

void DeveloperMenu::PlaceWhenWanted() {
    if (Application::Build().cheats)
        Instance();
}

void DeveloperMenu::OnAwake() {
    if (_openButton)
        _openButton->OnClick.Add(*this, [this] {
            Toggle();
            PlayClickSound();
        });
}

void DeveloperMenu::Toggle() {
    // The first call makes the panel and returns without flipping it.
    if (!_panel) {
        _panel = Templates::Load(PanelPath).Instantiate(&Object()).Get<CheatsManager>();
        return;
    }
    _panel->Object().SetActive(!_panel->Object().IsActiveSelf());
}

}  // namespace Core
