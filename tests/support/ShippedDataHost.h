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

/// The same, on which every roll starts from the same seed, whichever module takes one first.
class OneSeedHost : public ShippedDataHost {
public:
    using ShippedDataHost::ShippedDataHost;
    uint64_t NextSeed() override { return seed; }
};

}  // namespace Testing
