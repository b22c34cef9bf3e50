#include "engine/scene/Guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/Log.h"

namespace Engine {

void ReportEscaped(const std::exception& error, const std::type_info& where) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(where.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Toolkit::Log::Error("{0} (in {1})", error.what(), name ? name.get() : where.name());
}

}  // namespace Engine
