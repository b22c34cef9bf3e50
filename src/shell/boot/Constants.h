#pragma once

#include "engine/platform/Application.h"
#include "shell/Shell.h"

namespace Core {

struct Constants {
    /// Whether this is the paid edition.
    static bool IsProVersion() { return Application::Build().appId == Application::Build().paidAppId; }
};

}  // namespace Core
