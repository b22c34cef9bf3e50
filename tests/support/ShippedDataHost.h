#pragma once

#include "base/Files.h"
#include "support/TestHost.h"

namespace Testing {

/// A test host that holds the shipped game data.
class ShippedDataHost : public TestHost {
public:
    explicit ShippedDataHost(const std::filesystem::path& projectFolder) {
        resources["Def/Export"] = Toolkit::Files::ReadText(projectFolder / "resources/Def/Export.json").value();
    }
};

}  // namespace Testing
