#pragma once

#include "content/Content.h"

namespace Content {

/// The consent and boot scenes, the screen manager, the dialogs, the feed and the settings.
void RegisterShell();

}  // namespace Content
