#pragma once

#include "content/Content.h"

namespace Content {

/// The cheat panel and the developer button that opens it. Only builds with the developer tools show them.
void RegisterTools();

}  // namespace Content
