/*
 * Bounds and fills fields held as a variant, writing through its pointers into the data they refer
 * to. Check CanRangeFieldByAttribute before calling RangeIfNumeric, which throws for a float
 * without a range.
 */
#include "tools/exporter/AttributeExtensions.h"

#include <stdexcept>

namespace ExportLib::AttributeExtensions {

namespace {

std::string TypeCodeOf(const Field& field) {
    if (std::holds_alternative<std::string*>(field.value))
        return "String";
    if (std::holds_alternative<int*>(field.value) ||
        std::holds_alternative<ConcreteSharedLogic::EnumField>(field.value))
        return "Int32";
    if (std::holds_alternative<int64_t*>(field.value))
        return "Int64";
    return std::holds_alternative<bool*>(field.value) ? "Boolean" : "Object";
}

}  // namespace

bool CanRangeFieldByAttribute(const Field& field) {
    return field.range.has_value();
}

// Only float fields are clamped: with a range of 0 to 1, 1.5 becomes 1. Any other type throws,
// naming its type code.
void RangeIfNumeric(const Field& field) {
    float* const* number = std::get_if<float*>(&field.value);
    if (!number)
        throw std::logic_error("Range attribute not implemented for this type code : " + TypeCodeOf(field));
    **number = Clamp(**number, field.range.value().Min, field.range.value().Max);
}

// The default is written without a look at the present value, so the caller decides when a field
// is empty.
void ApplyDefault(const Field& field) {
    if (!field.defaultIfEmpty)
        return;
    std::visit(
        [&]<typename T>(const T& target) {
            using Value = std::remove_pointer_t<T>;
            // Strings and enum fields are passed over.
            if constexpr (std::is_arithmetic_v<Value>)
                *target = static_cast<Value>(*field.defaultIfEmpty);
        },
        field.value);
}

}  // namespace ExportLib::AttributeExtensions
