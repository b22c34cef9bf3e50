/*
 * Reports exceptions that escape from callbacks, and passes a run's first damaged file on to the
 * game's handler. One found elsewhere waits in damagedLater under a lock until
 * RaiseDamagedReportedLater throws it.
 */
#include "engine/scene/Guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "base/Global.h"
#include "base/Log.h"

namespace Engine {

namespace {

struct DamagedFileHandler {
    std::function<void(const Toolkit::DamagedFile&)> handler;
    bool told = false;
};

Toolkit::Global<DamagedFileHandler> damagedFile;
/// Each error that has escaped, after the place it escaped from.
Toolkit::Global<std::set<std::string, std::less<>>> escaped;

// Not one run's: it may be found before the first run has begun.
std::mutex laterLock;
std::optional<Toolkit::DamagedFile> damagedLater;

}  // namespace

std::string NameOfType(const std::type_info& type) {
    // The name is allocated with malloc, so free must release it. It is null on failure, and the
    // raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ReportEscaped(const std::exception& error, const std::type_info& where) {
    const std::string line = Toolkit::Format("{0} (in {1})", error.what(), NameOfType(where));
    // The whole line is the key, so a message with a changing number in it is logged each time.
    if (escaped->insert(line).second)
        Toolkit::Log::Error("{0}", line);
    const auto* damaged = dynamic_cast<const Toolkit::DamagedFile*>(&error);
    // Set only when there is a handler, and before it runs, so a handler that throws is not called
    // again.
    if (!damaged || !damagedFile->handler || std::exchange(damagedFile->told, true))
        return;
    try {
        damagedFile->handler(*damaged);
    } catch (const std::exception& failure) {
        Toolkit::Log::Error("The damaged file {0} could not be reported: {1}", damaged->File(), failure.what());
    }
}

void ReportDamagedLater(const Toolkit::DamagedFile& damaged) {
    const std::scoped_lock lock(laterLock);
    // The first is kept until raised; others that come meanwhile are dropped.
    if (!damagedLater)
        damagedLater = damaged;
}

void RaiseDamagedReportedLater() {
    std::optional<Toolkit::DamagedFile> damaged;
    {
        const std::scoped_lock lock(laterLock);
        damaged = std::exchange(damagedLater, std::nullopt);
    }
    if (damaged)
        throw *damaged;
}

void OnDamagedFile(std::function<void(const Toolkit::DamagedFile&)> handler) {
    damagedFile = DamagedFileHandler{std::move(handler)};
}

}  // namespace Engine
