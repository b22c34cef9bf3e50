#pragma once

#include <functional>
#include <string_view>

#include "base/Text.h"

namespace Toolkit {

enum class LogLevel { Info, Warning, Error };

/// The program's log, on standard error. Usable from any thread. Formats are those of `Format`; a message without
/// arguments is written as it stands.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Sends the log to `sink` instead, or back to standard error when it is empty. Answers the sink it replaces.
using Sink = std::function<void(LogLevel, std::string_view)>;
Sink Redirect(Sink sink);

template <typename... Args>
void Info(std::string_view format, const Args&... arguments) {
    Write(LogLevel::Info, sizeof...(Args) ? Format(format, arguments...) : std::string(format));
}

template <typename... Args>
void Warning(std::string_view format, const Args&... arguments) {
    Write(LogLevel::Warning, sizeof...(Args) ? Format(format, arguments...) : std::string(format));
}

template <typename... Args>
void Error(std::string_view format, const Args&... arguments) {
    Write(LogLevel::Error, sizeof...(Args) ? Format(format, arguments...) : std::string(format));
}

}  // namespace Log

}  // namespace Toolkit
