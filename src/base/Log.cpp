/*
 * Passes each message, under one lock, to the sink set by Redirect or, without one, to a standard
 * error logger.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace Toolkit::Log {

namespace {

struct Output {
    Output() { logger.set_pattern("%T.%e %l: %v"); }

    // Recursive, because a sink runs with it held and may itself log on the same thread.
    std::recursive_mutex mutex;
    spdlog::logger logger{"wrackholt", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Sink sink;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    // Indexed by the value of LogLevel, so both must keep the same order: Warning is 1 and gives
    // warn.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink)
        output.sink(level, message);
    else
        output.logger.log(Levels[static_cast<int>(level)], message);
}

Sink Redirect(Sink sink) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

}  // namespace Toolkit::Log
