#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/definitions/Definition.h"

namespace ExportLib {

using ConcreteSharedLogic::Field;

/// The text that a cell shows. None reads as the empty text, except to `BoolConverter`.
using CellValue = std::optional<std::string_view>;

/// Reads one kind of cell syntax into a field. A `Field` points into its row, so it is the target too.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;

    /// Never raises.
    virtual bool CanConvert(CellValue value, const Field& field) const = 0;
    /// A text that does not fit the field raises `std::invalid_argument` and leaves the field as it was.
    virtual void Convert(CellValue value, const Field& field) const = 0;
};

using Converters = std::vector<std::shared_ptr<const IValueConverter>>;

/// Hands a cell to the first of its converters that takes it. When none does, the field keeps its value.
class CompositeConverter final : public IValueConverter {
public:
    CompositeConverter() = default;
    explicit CompositeConverter(Converters converters) : _converters(std::move(converters)) {}

    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;

private:
    Converters _converters;
};

/// "[a;b;c]" and "[]". Parts are not trimmed, and empty ones stay.
class ArrayConverter final : public IValueConverter {
public:
    explicit ArrayConverter(Converters partConverters) : _composite(std::move(partConverters)) {}

    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;

private:
    CompositeConverter _composite;
};

/// "{key:value;key:value}" and "{}". Keys and values are trimmed, and the entries keep their order.
class DictionaryConverter final : public IValueConverter {
public:
    explicit DictionaryConverter(Converters partConverters) : _composite(std::move(partConverters)) {}

    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;

private:
    CompositeConverter _composite;
};

/// The number 1 is true and every other number false.
class BoolConverter final : public IValueConverter {
public:
    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;
};

/// A number without a sign, with either decimal mark and any blanks: "1 000,5". It leaves text fields alone.
class DigitsConverter final : public IValueConverter {
public:
    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;
};

/// A text without square brackets: as it stands for a text field, parsed for a number.
class DefaultTypeConverter final : public IValueConverter {
public:
    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;
};

/// A JSON value that the game's reader accepts for the field.
class JObjectConverter final : public IValueConverter {
public:
    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;
};

/// The exact name of a member.
class EnumConverter final : public IValueConverter {
public:
    bool CanConvert(CellValue value, const Field& field) const override;
    void Convert(CellValue value, const Field& field) const override;
};

/// All the converters, in the order that gives the game's sheets their syntax. JSON comes last, so its one use there
/// is a quoted text that holds square brackets.
CompositeConverter MakeCellConverter();

}  // namespace ExportLib
