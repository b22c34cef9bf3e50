#pragma once

#include "content/Content.h"

namespace Content {

/// How the canvases lie over one another. A scene's own canvas is at 0.
namespace CanvasOrder {
inline constexpr int Screens = 10;
inline constexpr int Feed = 20;
inline constexpr int Bubble = 30;
inline constexpr int Loading = 50;
inline constexpr int Dialogs = 60;
}  // namespace CanvasOrder

/// The consent and boot scenes, the screen manager, the dialogs, the feed and the settings.
void RegisterShell();

void RegisterBootScenes();
void RegisterDialogs();
void RegisterFeed();
void RegisterSettings();

}  // namespace Content
