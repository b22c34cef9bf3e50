/*
 * Checks that loading a language table fails with an error naming its path, first with no file and
 * then with a broken one. The resource folder is temporary and starts empty, so the missing case
 * has to run first.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "shell/localization/GameLocalization.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(Localization, AMissingOrBrokenTableNamesItsPath) {
    SteppedMachine machine;
    TemporaryFolder data, resources;
    Engine::Runtime runtime{{&machine, data.Path(), resources.Path(), {}, 1}};
    const auto expectRefusal = [](const char* fragment) {
        EXPECT_THAT([] { Core::GameLocalization::Initialize(Core::GameLocalization::LanguageType::es); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fragment)));
    };
    expectRefusal("Localization/es not founded");
    std::filesystem::create_directory(resources.Path() / "Localization");
    // The text lacks its closing brace, so the file is found but cannot be parsed.
    Toolkit::Files::WriteDurably(resources.Path() / "Localization/es.json", R"({"ok_key": "Vale")");
    expectRefusal("Localization/es cannot be read");
}

}  // namespace
}  // namespace Testing
