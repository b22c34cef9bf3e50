#pragma once

#include <stdexcept>
#include <string>

namespace Toolkit {

/// A file that the program ships with, missing or unusable. The installation is damaged, and nothing that the player
/// does in the game can mend it, so play cannot go on. `File` names it as the program looks for it, and the message
/// says what is wrong with it.
class DamagedFile : public std::runtime_error {
public:
    /// `harmsState` for a file that the state which the program keeps for the player is built from, so that meeting
    /// it may leave that state changed part of the way.
    DamagedFile(std::string file, const std::string& message, bool harmsState = false)
        : std::runtime_error(message), _file(std::move(file)), _harmsState(harmsState) {}

    const std::string& File() const { return _file; }
    /// Whether the player's state may be half changed by it, and so must not be saved from then on.
    bool HarmsState() const { return _harmsState; }

private:
    std::string _file;
    bool _harmsState;
};

}  // namespace Toolkit
