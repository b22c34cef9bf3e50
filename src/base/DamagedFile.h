#pragma once

#include <stdexcept>
#include <string>

namespace Toolkit {

/// A file that the program ships with, missing or unusable. The installation is damaged, and nothing that the player
/// does in the game can mend it, so play cannot go on. `File` names it as the program looks for it, and the message
/// says what is wrong with it.
class DamagedFile : public std::runtime_error {
public:
    DamagedFile(std::string file, const std::string& message) : std::runtime_error(message), _file(std::move(file)) {}

    const std::string& File() const { return _file; }

private:
    std::string _file;
};

}  // namespace Toolkit
