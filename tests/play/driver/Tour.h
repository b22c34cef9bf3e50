#pragma once

#include "play/driver/PlayDriver.h"

namespace Testing {

/// Called at each thing worth seeing, with a name for its picture. It runs one frame.
using Look = std::function<void(const std::string& name)>;

/// A walk through some scenes or screens of a game that has not been launched yet. `./dev shots` takes a picture at
/// each look, and the tests measure the labels there in every language and shape of screen. Define one at namespace
/// scope in tests/play/tours/:
///
///     const Tour tour("settings", {}, [](PlayDriver& game, const Look& look) {
///         game.Start();
///         game.Tap(game.Find("SettingsButton"));
///         look("settings");
///     });
struct Tour {
    Tour(std::string name, PlaySettings settings, std::function<void(PlayDriver&, const Look&)> walk)
        : name(std::move(name)), settings(std::move(settings)), walk(std::move(walk)) {
        All().push_back(this);
    }

    static std::vector<const Tour*>& All() {
        static std::vector<const Tour*> tours;
        return tours;
    }

    std::string name;
    PlaySettings settings;
    std::function<void(PlayDriver&, const Look&)> walk;
};

/// Labels under an object with this tag show data as it stands, such as ids, and may look like keys.
inline constexpr std::string_view RawTextTag = "RawText";

/// What is wrong with the labels on screen: texts that overflow their boxes, and keys that have no text.
std::vector<std::string> FindLabelFaults();

}  // namespace Testing
