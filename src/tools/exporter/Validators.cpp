/*
 * Validates texts with one symbol check and a composite that accepts any text when its list is
 * empty.
 */
#include "tools/exporter/Validators.h"

#include <algorithm>

#include "base/Utf8.h"

namespace ExportLib {

bool CompositeValidator::IsValid(std::string_view value) const {
    return std::ranges::all_of(_validatiors, [&](const auto& validator) { return validator->IsValid(value); });
}

bool LocalizationValidator::IsValid(std::string_view value) const {
    // Decoded first, so that whole code points are compared and not bytes.
    return Toolkit::Utf8::Decode(value).find_first_of(_notValidSymbols) == std::u32string::npos;
}

}  // namespace ExportLib
