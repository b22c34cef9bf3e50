/*
 * Runs each tour from Tour::All() through six pairs of language and screen size, reporting label
 * faults at every name the walk calls back with.
 */
#include <gtest/gtest.h>

#include "play/driver/Tour.h"

namespace Testing {
namespace {

// Holds a bare pointer, so the tours must outlive the test run.
class Labels : public testing::TestWithParam<const Tour*> {};

TEST_P(Labels, FitInEveryLanguageAndShapeOfScreen) {
    // The narrowest screen is the hardest for every language; the others need only the wordiest.
    const std::pair<const char*, glm::ivec2> cases[] = {
        {"en", {1024, 768}}, {"es", {1024, 768}}, {"pt", {1024, 768}},
        {"ru", {1024, 768}}, {"ru", {1280, 720}}, {"pt", {1680, 720}},
    };
    // Each case gets its own settings copy and game; ADD_FAILURE doesn't stop the walk, so one run
    // collects the later faults too.
    for (const auto& [language, screen] : cases) {
        PlaySettings settings = GetParam()->settings;
        settings.language = language;
        settings.screen = screen;
        PlayDriver game(settings);
        GetParam()->walk(game, [&](const std::string& name) {
            game.Step();
            for (const std::string& fault : FindLabelFaults())
                ADD_FAILURE() << name << ", " << settings.language << " at " << settings.screen.x << ": " << fault;
        });
    }
}

// GoogleTest needs these names unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tours, Labels, testing::ValuesIn(Tour::All()),
                         [](const auto& tour) { return tour.param->name; });

}  // namespace
}  // namespace Testing
