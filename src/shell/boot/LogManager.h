#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "shell/Shell.h"

namespace Core {

/// Can keep the log in "LogFile", moving a full one to "LogFile.old". The game's log goes to standard error, so
/// nothing feeds it.
class LogManager {
public:
    enum class LogType { Assert, Error, Exception, Log, Warning };

    explicit LogManager(std::filesystem::path folder);

    void Write(LogType type, std::string_view message, std::string_view stackTrace);

    std::vector<LogType> _logTypes{LogType::Assert, LogType::Error, LogType::Exception, LogType::Log, LogType::Warning};
    uintmax_t _maxFileSize = 400'000;  ///< bytes

private:
    std::filesystem::path _path;
    std::ofstream _writer;
};

struct CommandEventArgs {
    std::string Info;
};

}  // namespace Core
