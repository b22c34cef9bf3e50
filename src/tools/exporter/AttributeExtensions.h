#pragma once

#include "rules/definitions/Definition.h"

/// Applies what a field list says about a field beyond its name: its bounds and what an empty cell means.
namespace ExportLib::AttributeExtensions {

using ConcreteSharedLogic::Field;

bool CanRangeFieldByAttribute(const Field& field);

/// Brings the field's value within its bounds. Only a float may have bounds.
void RangeIfNumeric(const Field& field);

/// Gives the field its value for an empty cell. Lists and maps start out empty, so `newIfEmpty` asks for nothing.
void ApplyDefault(const Field& field);

template <typename T>
T Clamp(T value, T min, T max) {
    return value < min ? min : value <= max ? value : max;
}

}  // namespace ExportLib::AttributeExtensions
