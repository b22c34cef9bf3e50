/*
 * Runs the localization and agreement loaders against an empty temporary resource folder and then
 * against a broken file, and checks that both errors name the resource.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "shell/boot/PrivacyPolicy.h"
#include "shell/localization/GameLocalization.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(ShellResources, AMissingOrBrokenOneNamesItsPath) {
    SteppedMachine machine;
    TemporaryFolder data, resources;
    Engine::Runtime runtime{{&machine, data.Path(), resources.Path(), {}, 1}};
    const struct {
        const char* file;
        std::function<void()> load;
        const char *missing, *broken;
    } cases[] = {
        {"Localization/es.json", [] { Core::GameLocalization::Initialize(Core::GameLocalization::LanguageType::es); },
         "Localization/es not founded", "Localization/es cannot be read"},
        {"Configs/Agreement.json",
         [] {
             // The director is built inside the function, so the second call starts afresh and
             // carries nothing over from the failed first one.
             Core::PrivacyPolicyDirector director;
             director.Initialize(std::string("Configs/Agreement"));
             director.LoadAndShow();
         },
         "Configs/Agreement.json is missing", "The agreement Configs/Agreement cannot be read"},
    };
    // The order within a pass matters: the loader must fail on the absent file before the broken
    // one is written to the same path.
    for (const auto& c : cases) {
        EXPECT_THAT(c.load, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.missing)));
        std::filesystem::create_directories((resources.Path() / c.file).parent_path());
        // One text serves both loaders, since the missing closing brace stops the parsing before
        // the keys matter.
        Toolkit::Files::WriteDurably(resources.Path() / c.file, R"({"Version": 1, "Agreement": "Vale")");
        EXPECT_THAT(c.load, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.broken)));
    }
}

}  // namespace
}  // namespace Testing
