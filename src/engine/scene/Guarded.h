#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace Engine {

/// As it is written in the code, for messages.
std::string NameOfType(const std::type_info& type);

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
