#pragma once

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>

#include "base/DamagedFile.h"

namespace Engine {

/// As it is written in the code, for messages.
std::string NameOfType(const std::type_info& type);

/// Logs the error, unless the same error has already escaped from the same place in this run: what fails once a frame
/// is logged once. One that names a damaged file of the program's own is then handed to the handler of
/// `OnDamagedFile`, the first time in a run.
void ReportEscaped(const std::exception& error, const std::type_info& where);

/// For a damaged file that is found outside the frame's callbacks, on any thread: the next frame reports it as though
/// one of its callbacks had raised it.
void ReportDamagedLater(const Toolkit::DamagedFile& damaged);
/// For the frame loop: raises what `ReportDamagedLater` was given, once.
void RaiseDamagedReportedLater();

/// What the game does when a callback ends on a damaged file, from which play cannot go on: it is told once a run,
/// after the error has been logged, from inside the boundary that caught it. Each run starts with none.
void OnDamagedFile(std::function<void(const Toolkit::DamagedFile&)> handler);

/// The boundary around every callback: an exception ends `call`, is logged as an error, and play goes on.
template <typename Call>
void Guarded(const std::type_info& where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportEscaped(error, where);
    }
}

}  // namespace Engine
