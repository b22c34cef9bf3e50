/*
 * Moves values between JSON and the members of a row, driven by the list of typed pointers that
 * the row gives from Fields(). Reading goes from ReadFields through ReadField to the Read overload
 * for the pointer's type, and writing goes from WriteDefinition to the matching Write. A value
 * that does not fit raises std::invalid_argument from Expect, and ReadFields puts the field's name
 * in front.
 */
#include "rules/definitions/DefinitionJson.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ConcreteSharedLogic {

namespace {

using Json = nlohmann::ordered_json;

void Expect(bool fits, std::string_view what, const Json& value) {
    if (!fits)
        throw std::invalid_argument(fmt::format("expected {}, found {}", what, value.dump()));
}

// ReadField stops a null before it gets here, so the null case serves the texts inside a list,
// where it becomes an empty one.
void Read(const Json& value, std::string* text) {
    Expect(value.is_string() || value.is_null(), "a text", value);
    *text = value.is_null() ? "" : value.get<std::string>();
}

void Read(const Json& value, int64_t* number) {
    constexpr double limit = 0x1p63;
    Expect(value.is_number(), "a whole number", value);
    const auto real = value.get<double>();
    // 3.0 passes and 3.5 does not. The range is tested on the double, where 2^63 is exact while
    // the largest int64_t is not; hence the strict comparison.
    Expect(real == std::trunc(real) && std::abs(real) < limit, "a whole number", value);
    *number = value.get<int64_t>();
}

void Read(const Json& value, int* number) {
    int64_t wide = 0;
    Read(value, &wide);
    Expect(std::in_range<int>(wide), "a 32-bit number", value);
    *number = static_cast<int>(wide);
}

void Read(const Json& value, float* number) {
    Expect(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max(), "a number", value);
    *number = value.get<float>();
}

void Read(const Json& value, bool* flag) {
    Expect(value.is_boolean(), "true or false", value);
    *flag = value.get<bool>();
}

template <typename T>
void Read(const Json& value, std::vector<T>* list) {
    Expect(value.is_array(), "an array", value);
    list->clear();
    for (const Json& element : value)
        Read(element, &list->emplace_back());
}

void Read(const Json& value, ItemCountMap* counts) {
    Expect(value.is_object(), "an object of counts", value);
    counts->clear();
    for (const auto& [id, count] : value.items())
        Read(count, &(*counts)[id]);
}

void Read(const Json& value, const EnumField& field) {
    if (value.is_string()) {
        const std::optional<int> member = field.parse(value.get<std::string>());
        Expect(member.has_value(), "a member of the enumeration", value);
        field.set(*member);
        return;
    }
    int number = 0;
    Read(value, &number);
    // Set first and read back to see whether the number survives the cast: an enumeration kept in
    // one unsigned byte would turn 300 into 44. The number need not belong to a named member.
    field.set(number);
    Expect(field.get() == number, "a number that the enumeration can hold", value);
}

template <typename T>
Json Write(const T* value) {
    return *value;
}

/// Through its shortest text, so that 0.7 is not written as 0.699999988079071.
Json Write(const float* number) {
    return Json::parse(fmt::format("{}", *number));
}

Json Write(const ItemCountMap* counts) {
    Json object = Json::object();
    for (const auto& [id, count] : *counts)
        object[id] = count;
    return object;
}

// Written as a number, which Read takes as well as a name.
Json Write(const EnumField& field) {
    return field.get();
}

}  // namespace

void ReadField(const Field& field, const Json& value) {
    if (!value.is_null())
        std::visit([&](const auto& target) { Read(value, target); }, field.value);
}

void ReadFields(const std::vector<Field>& fields, const Json& object) {
    Expect(object.is_object(), "an object", object);
    for (const Field& field : fields) {
        const auto member = object.find(std::string(field.name));
        if (member == object.end())
            continue;
        try {
            ReadField(field, *member);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("field {}: {}", field.name, error.what()));
        }
    }
}

Json WriteDefinition(const Definition& row) {
    // Fields() hands out pointers for writing and is not const, so a copy of the row supplies
    // them.
    const std::unique_ptr<Definition> copy = row.Clone();
    Json object = Json::object();
    for (const Field& field : copy->Fields())
        object[std::string(field.name)] = std::visit([](const auto& source) { return Write(source); }, field.value);
    return object;
}

Json ParseStrictJson(std::string_view text) {
    // One set of names for each object still open, the innermost last. A name may thus recur in a
    // nested object but not in the same one, where the parser would otherwise keep just one value.
    std::vector<std::set<std::string>> openObjects;
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            openObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openObjects.pop_back();
        else if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            throw std::invalid_argument("duplicate member " + parsed.dump());
        return true;
    });
}

}  // namespace ConcreteSharedLogic
