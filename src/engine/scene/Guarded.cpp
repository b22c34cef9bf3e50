#include "engine/scene/Guarded.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/Log.h"

namespace Engine {

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ReportEscaped(const std::exception& error, const std::type_info& where) {
    Toolkit::Log::Error("{0} (in {1})", error.what(), NameOfType(where));
}

}  // namespace Engine
