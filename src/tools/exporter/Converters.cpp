/*
 * Turns the text of a cell into the value of a typed field. A composite asks its converters in
 * order and hands the cell to the first that accepts it, so the order in `MakeCellConverter`
 * decides how an ambiguous text is read. Lists and maps are split, and their parts go through a
 * smaller composite by way of a temporary field that points at a local value. Whole lists and maps
 * are built in locals and stored last, so a bad part leaves the field as it was.
 */
#include "tools/exporter/Converters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "rules/definitions/DefinitionJson.h"

namespace ExportLib {

namespace {

using ConcreteSharedLogic::EnumField;
using ConcreteSharedLogic::ItemCountMap;

std::string_view TextOf(CellValue value) {
    return value.value_or("");
}

bool Contains(CellValue value, char symbol) {
    return TextOf(value).find(symbol) != std::string_view::npos;
}

// Drops the symbols wherever they stand, not just at the ends: "[a;[b]]" without brackets is
// "a;b".
std::string Without(CellValue value, std::string_view symbols) {
    std::string text(TextOf(value));
    std::erase_if(text, [&](char symbol) { return symbols.find(symbol) != std::string_view::npos; });
    return text;
}

/// Null when the field is of another type.
template <typename T>
T* Target(const Field& field) {
    // The variant holds a pointer to the value, so `get_if` yields a pointer to that pointer.
    T* const* target = std::get_if<T*>(&field.value);
    return target ? *target : nullptr;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// A comma counts as a decimal mark, so "1,000" is 1 for a float. For an int the same text becomes
// "1.000", where reading stops at the point, and it is refused.
template <typename T>
T ParseNumber(std::string_view text) {
    const std::string digits = Toolkit::Replace(Toolkit::Trim(text), ",", ".");
    const char* last = digits.data() + digits.size();
    T number{};
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // `from_chars` reports overflow and empty text as errors but merely stops at a symbol it can't
    // read, hence the test of `end`. It also accepts "inf" and "nan", which the last test keeps
    // out.
    if (error != std::errc() || end != last || !std::isfinite(static_cast<double>(number)))
        Refuse(text, std::is_integral_v<T> ? "a whole number that the field can hold" : "a number");
    return number;
}

// Each number is parsed before it is stored, so a refusal leaves the old value. A plain "5" for a
// list field ends in the last branch, whose message shows the syntax needed.
void StorePlain(std::string_view text, const Field& field) {
    if (auto* words = Target<std::string>(field))
        *words = text;
    else if (auto* whole = Target<int>(field))
        *whole = ParseNumber<int>(text);
    else if (auto* wide = Target<int64_t>(field))
        *wide = ParseNumber<int64_t>(text);
    else if (auto* real = Target<float>(field))
        *real = ParseNumber<float>(text);
    else
        Refuse(text, Target<ItemCountMap>(field) ? "a map such as {a:1;b:2}" : "a list such as [a;b]");
}

/// One element, key or value of a cell, converted through a field of its own.
template <typename T>
T ConvertPart(const CompositeConverter& composite, std::string_view part, const Field& whole) {
    T value{};
    const Field proxy{whole.name, &value};
    // A composite does nothing when no converter takes the part, and the initial 0 would then pass
    // for data. In "{a:[1]}" the value "[1]" is refused here.
    if (std::is_arithmetic_v<T> && !composite.CanConvert(part, proxy))
        Refuse(part, "a number");
    composite.Convert(part, proxy);
    return value;
}

template <typename T>
std::vector<T> ConvertList(const CompositeConverter& composite, CellValue value, const Field& field) {
    std::vector<T> list;
    // Just the exact text "[]" is the empty list. "[ ]" goes on to the split and gives a text list
    // one element, a blank.
    if (value != "[]")
        for (const std::string& part : Toolkit::Split(Without(value, "[]"), ';'))
            list.push_back(ConvertPart<T>(composite, part, field));
    return list;
}

}  // namespace

bool CompositeConverter::CanConvert(CellValue value, const Field& field) const {
    return std::ranges::any_of(_converters, [&](const auto& converter) { return converter->CanConvert(value, field); });
}

// The first taker is final: if it throws, no later one is tried. "abc" for an int field is taken
// as plain text, refused there, and never reaches the JSON converter.
void CompositeConverter::Convert(CellValue value, const Field& field) const {
    for (const auto& converter : _converters)
        if (converter->CanConvert(value, field))
            return converter->Convert(value, field);
}

// Text fields are left out so that brackets in a text stay for the JSON converter. "[1]" for an
// int field is taken here all the same, and `Convert` refuses it.
bool ArrayConverter::CanConvert(CellValue value, const Field& field) const {
    return !Target<std::string>(field) && Contains(value, '[') && Contains(value, ']');
}

void ArrayConverter::Convert(CellValue value, const Field& field) const {
    if (auto* texts = Target<std::vector<std::string>>(field))
        *texts = ConvertList<std::string>(_composite, value, field);
    else if (auto* numbers = Target<std::vector<int>>(field))
        *numbers = ConvertList<int>(_composite, value, field);
    else
        throw std::invalid_argument(fmt::format("\"{}\" is a list, which the field cannot hold", TextOf(value)));
}

// "{a}" has no colon and is not taken here. It falls through to the plain converter, whose refusal
// shows how a map is written.
bool DictionaryConverter::CanConvert(CellValue value, const Field& field) const {
    return Target<ItemCountMap>(field) &&
           (value == "{}" || (Contains(value, '{') && Contains(value, '}') && Contains(value, ':')));
}

void DictionaryConverter::Convert(CellValue value, const Field& field) const {
    ItemCountMap map;
    if (value != "{}") {
        for (const std::string& entry : Toolkit::Split(Without(value, "{}"), ';')) {
            const std::vector<std::string> halves = Toolkit::Split(entry, ':');
            // A semicolon at the end, as in "{a:1;}", leaves an empty entry that is refused here.
            if (halves.size() < 2)
                Refuse(entry, "an entry such as key:value");
            const auto key = ConvertPart<std::string>(_composite, Toolkit::Trim(halves[0]), field);
            // `emplace` does not overwrite, so "{a:1; a:2}" fails on its second entry, the keys
            // being equal once trimmed.
            if (!map.emplace(key, ConvertPart<int>(_composite, Toolkit::Trim(halves[1]), field)).second)
                throw std::invalid_argument("already contains key:" + key);
        }
    }
    *std::get<ItemCountMap*>(field.value) = std::move(map);
}

// Takes whatever the cell holds, so it has to come before the digits converter, which would take
// "1" and then find no way to store it in a bool.
bool BoolConverter::CanConvert(CellValue, const Field& field) const {
    return Target<bool>(field) != nullptr;
}

// "1", "1.0" and "1,0" give true and "2" gives false, while a word such as "true" is no number and
// is refused.
void BoolConverter::Convert(CellValue value, const Field& field) const {
    if (!value)
        throw std::invalid_argument(fmt::format("Bool type can't be null for field {}", field.name));
    *std::get<bool*>(field.value) = ParseNumber<double>(*value) == 1;
}

bool DigitsConverter::CanConvert(CellValue value, const Field& field) const {
    return !Target<std::string>(field) && Without(value, "0123456789., ").empty();
}

// Blanks between digits would stop the parser, so they go first: "1 000,5" becomes "1000,5" and is
// read as 1000.5.
void DigitsConverter::Convert(CellValue value, const Field& field) const {
    StorePlain(Without(value, " "), field);
}

bool DefaultTypeConverter::CanConvert(CellValue value, const Field&) const {
    return !Contains(value, '[') && !Contains(value, ']');
}

void DefaultTypeConverter::Convert(CellValue value, const Field& field) const {
    StorePlain(TextOf(value), field);
}

bool JObjectConverter::CanConvert(CellValue value, const Field& field) const {
    // Only the reader knows what fits, so it reads into a scratch value of the field's type.
    const auto tryOn = [&]<typename T>(const T& target) {
        // An enum field is reached through functions and not through a pointer, so its scratch
        // value needs a getter and a setter of its own.
        if constexpr (std::is_same_v<T, EnumField>) {
            int scratch = 0;
            Convert(value, {field.name, EnumField{[&] { return scratch; }, [&](int v) { scratch = v; }, target.parse}});
        } else {
            std::remove_pointer_t<T> scratch{};
            Convert(value, {field.name, &scratch});
        }
    };
    try {
        std::visit(tryOn, field.value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void JObjectConverter::Convert(CellValue value, const Field& field) const {
    ConcreteSharedLogic::ReadField(field, ConcreteSharedLogic::ParseStrictJson(TextOf(value)));
}

bool EnumConverter::CanConvert(CellValue, const Field& field) const {
    return std::holds_alternative<EnumField>(field.value);
}

void EnumConverter::Convert(CellValue value, const Field& field) const {
    const auto& target = std::get<EnumField>(field.value);
    const std::optional<int> member = target.parse(TextOf(value));
    if (!member)
        Refuse(TextOf(value), "a member of the enumeration");
    target.set(*member);
}

// Bool and enum go by the field's type alone and come first. Parts get only digits and plain text,
// so lists and maps do not nest. Plain text precedes JSON, so a quoted text without brackets keeps
// its quotes.
CompositeConverter MakeCellConverter() {
    const auto digits = std::make_shared<DigitsConverter>();
    const auto plain = std::make_shared<DefaultTypeConverter>();
    const Converters parts = {digits, plain};
    return CompositeConverter({std::make_shared<BoolConverter>(), std::make_shared<EnumConverter>(),
                               std::make_shared<DictionaryConverter>(parts), std::make_shared<ArrayConverter>(parts),
                               digits, plain, std::make_shared<JObjectConverter>()});
}

}  // namespace ExportLib
