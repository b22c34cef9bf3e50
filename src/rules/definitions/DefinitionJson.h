#pragma once

#include <nlohmann/json_fwd.hpp>

#include "rules/definitions/Definition.h"

namespace ConcreteSharedLogic {

/// Sets a field from a member of a row. Null leaves it as it is; a value that does not fit raises.
void ReadField(const Field& field, const nlohmann::ordered_json& value);

/// Sets the fields that the object has members for and ignores its other members. An error names the field.
void ReadFields(const std::vector<Field>& fields, const nlohmann::ordered_json& object);

inline void ReadDefinition(Definition& row, const nlohmann::ordered_json& object) {
    ReadFields(row.Fields(), object);
}

/// The object that `ReadDefinition` turns back into this row.
nlohmann::ordered_json WriteDefinition(const Definition& row);

/// Parses a document, keeping the order of members. A member named twice in one object is an error.
nlohmann::ordered_json ParseStrictJson(std::string_view text);

}  // namespace ConcreteSharedLogic
