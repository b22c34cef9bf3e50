/*
 * Appends timed entries to a file that is opened on the first write and moved aside by size, with
 * the writer's own stack added for the graver types.
 */
#include "shell/boot/LogManager.h"

#include <execinfo.h>
#include <fmt/chrono.h>

namespace Core {

namespace {

std::string CurrentStack() {
    void* frames[32];
    return fmt::format("{}", fmt::join(frames, frames + backtrace(frames, std::size(frames)), " "));
}

}  // namespace

LogManager::LogManager(std::filesystem::path folder) : _path(std::move(folder) / "LogFile") {
    Log::Info("Log manager inited");
}

void LogManager::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    // Indexed by the value of LogType, so the order must match the enum: Warning is 4 and takes
    // the fifth name.
    constexpr const char* Names[] = {"Assert", "Error", "Exception", "Log", "Warning"};
    if (std::ranges::find(_logTypes, type) == _logTypes.end())
        return;
    // The size is checked before the write, so a file of 399,999 bytes still takes one whole
    // entry.
    if (std::filesystem::exists(_path) && std::filesystem::file_size(_path) >= _maxFileSize) {
        // Left open, the stream would go on writing to the renamed file.
        _writer.close();
        std::filesystem::rename(_path, _path.string() + ".old");
    }
    if (!_writer.is_open())
        _writer.open(_path, std::ios::app);
    _writer << fmt::format("{} {:%F %T} Message: {}\n Stack: {}\n\n", Names[static_cast<int>(type)],
                           fmt::localtime(std::time(nullptr)), message, stackTrace);
    if (type != LogType::Log && type != LogType::Warning)
        _writer << CurrentStack() << '\n';
    _writer.flush();
}

}  // namespace Core
