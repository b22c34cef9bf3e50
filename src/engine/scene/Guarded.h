#pragma once

#include <exception>
#include <typeinfo>

namespace Engine {

void ReportEscaped(const std::exception& error, const std::type_info& where);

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
