#include "engine/scene/Guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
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

}  // namespace

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ReportEscaped(const std::exception& error, const std::type_info& where) {
    Toolkit::Log::Error("{0} (in {1})", error.what(), NameOfType(where));
    const auto* damaged = dynamic_cast<const Toolkit::DamagedFile*>(&error);
    if (!damaged || !damagedFile->handler || std::exchange(damagedFile->told, true))
        return;
    try {
        damagedFile->handler(*damaged);
    } catch (const std::exception& failure) {
        Toolkit::Log::Error("The damaged file {0} could not be reported: {1}", damaged->File(), failure.what());
    }
}

void OnDamagedFile(std::function<void(const Toolkit::DamagedFile&)> handler) {
    damagedFile = DamagedFileHandler{std::move(handler)};
}

}  // namespace Engine
