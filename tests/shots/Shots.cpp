/*
 * Walks each chosen tour once per chosen language, in a new PlayDriver each time, and saves a
 * picture under every name that the walk reports. Faults reach the exit code through the log: the
 * redirected handler counts errors, so a label fault or a standard exception during a walk fails
 * the run, yet the remaining tours still go ahead.
 */
#include <iostream>

#include "play/driver/Tour.h"

/// shots [TOUR [LANGUAGE [WIDTH HEIGHT]]]: takes the pictures of the tours whose names contain TOUR.
int main(int argc, char** argv) {
    using namespace Testing;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int faults = 0;
    Log::Redirect([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info)
            std::cerr << message << '\n';
        // Adds 1 for an error and 0 otherwise, so a warning is printed without failing the run.
        faults += level == LogLevel::Error;
    });

    for (const Tour* tour : Tour::All()) {
        if (!arguments.empty() && tour->name.find(arguments[0]) == std::string::npos)
            continue;
        for (const std::string language : {"en", "es", "pt", "ru"}) {
            if (arguments.size() > 1 && arguments[1] != language)
                continue;
            PlaySettings settings = tour->settings;
            settings.language = language;
            // The pictures show the game as it ships, but for those of the developer tools themselves.
            if (tour->name != "cheats" && tour->name != "trailer")
                settings.build.cheats = false;
            // Both numbers are needed: with "shots map en 800" the tour keeps its own screen.
            if (arguments.size() > 3)
                settings.screen = {std::stoi(arguments[2]), std::stoi(arguments[3])};
            try {
                PlayDriver game(settings);
                tour->walk(game, [&](const std::string& name) {
                    const auto file = ProjectFolder() / "build/shots" / language / (name + ".png");
                    game.Screenshot(file);
                    std::cout << file.string() << '\n';
                    for (const std::string& fault : FindLabelFaults())
                        Log::Error("{0}: {1}", name, fault);
                });
            } catch (const std::exception& error) {
                Log::Error("{0}: {1}", tour->name, error.what());
            }
        }
    }
    return faults == 0 ? 0 : 1;
}
