/*
 * Checks which spreadsheet cells a typed field takes, what value it then holds and which cells are
 * refused. Two tables of cases go through `Converted`, which runs the cell converter on a new
 * object and reads the field back from its JSON, so results are compared as JSON text. The later
 * tests call a hand-built composite, the bounds attribute and the localization validator directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rules/definitions/Configs.h"
#include "rules/definitions/DefinitionJson.h"
#include "rules/definitions/NamedDefinitions.h"
#include "tools/exporter/AttributeExtensions.h"
#include "tools/exporter/Converters.h"
#include "tools/exporter/Validators.h"

namespace ExportLib {
namespace {

using namespace ConcreteSharedLogic;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Converts a cell into the named field of a new `T`, and answers the field as JSON.
template <typename T>
std::string Converted(const IValueConverter& converter, std::string_view name, CellValue cell) {
    T row;
    // The fields point into `row`, so converting through one of them changes the object written
    // out below. `name` has to be among them, because the result of the search is dereferenced as
    // it is.
    const std::vector<Field> fields = row.Fields();
    converter.Convert(cell, *std::ranges::find(fields, name, &Field::name));
    return WriteDefinition(row).at(std::string(name)).dump();
}

// The function pointer carries the definition type, so rows for different types share one array.
// `expected` is the whole JSON in the first test, but a part of the exception's message in the
// second.
struct Case {
    std::string (*convert)(const IValueConverter&, std::string_view, CellValue);
    std::string_view field;
    CellValue cell;
    std::string_view expected;
};

// Semicolons part the entries, so `[1, 2]` is one string, and a list of strings keeps empty
// entries and blanks. Maps drop the blanks and what follows a second colon: `a:2:9` gives 2.
// Numbers take a blank between thousands and either decimal sign, so `1 000,5` is 1000.5.
TEST(CellSyntax, GivesEachKindOfFieldItsValue) {
    const Case cases[] = {
        {Converted<RootDiceDef>, "Slots", "[]", "[]"},
        {Converted<RootDiceDef>, "Slots", "[a;; b;]", R"(["a",""," b",""])"},
        {Converted<RootDiceDef>, "Slots", "[1, 2]", R"(["1, 2"])"},
        {Converted<LootboxConfig>, "RerollCosts", "[5;1 000;-2]", "[5,1000,-2]"},
        {Converted<CraftRecipe>, "Requirements", "{}", "{}"},
        {Converted<CraftRecipe>, "Requirements", "{ z : 1 ;a:2:9}", R"({"z":1,"a":2})"},
        {Converted<CraftRecipe>, "IsOpened", "1.00", "true"},
        {Converted<CraftRecipe>, "IsOpened", "2", "false"},
        {Converted<CraftRecipe>, "Limit", "-1", "-1"},
        {Converted<RootDiceDef>, "Weight", "1 000,5", "1000.5"},
        {Converted<RootDiceDef>, "Weight", "0.7", "0.7"},
        {Converted<RootDiceDef>, "Weight", "-2,5", "-2.5"},
        {Converted<PushConfig>, "Offset", "5000000000", "5000000000"},
        {Converted<PushConfig>, "Id", "1, 2", R"("1, 2")"},
        {Converted<PushConfig>, "Id", R"("a [b]")", R"("a [b]")"},
        {Converted<ToolsGameItem>, "ToolType", "fireArm", "5"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.convert(MakeCellConverter(), test.field, test.cell), test.expected) << *test.cell;
}

// A closing semicolon adds an empty entry to a list of strings but is refused in a map, and enum
// names must match in case, so `firearm` fails where `fireArm` gives 5.
TEST(CellSyntax, RefusesWhatDoesNotFitTheField) {
    const Case cases[] = {
        {Converted<CraftRecipe>, "Requirements", "{a:1;a:2}", "already contains key:a"},
        {Converted<CraftRecipe>, "Requirements", "{a:1;}", "is not an entry"},
        {Converted<CraftRecipe>, "Requirements", "{a:[1]}", "is not a number"},
        {Converted<CraftRecipe>, "Requirements", "a:1", "is not a map"},
        {Converted<CraftRecipe>, "IsOpened", "yes", "is not a number"},
        {Converted<CraftRecipe>, "IsOpened", std::nullopt, "Bool type can't be null for field IsOpened"},
        {Converted<CraftRecipe>, "Count", "2,5", "is not a whole number"},
        {Converted<CraftRecipe>, "Count", "5000000000", "is not a whole number"},
        {Converted<CraftRecipe>, "Count", "[1]", "is a list"},
        {Converted<RootDiceDef>, "Weight", "inf", "is not a number"},
        {Converted<RootDiceDef>, "Slots", "a;b", "is not a list"},
        {Converted<LootboxConfig>, "RerollCosts", "[1;]", "is not a whole number"},
        {Converted<ToolsGameItem>, "ToolType", "firearm", "is not a member"},
    };
    for (const Case& test : cases)
        EXPECT_THAT([&] { test.convert(MakeCellConverter(), test.field, test.cell); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(test.expected)))
            << test.cell.value_or("none");
}

TEST(CellSyntax, ACellThatNoConverterTakesLeavesTheFieldAlone) {
    int count = 7;
    const Field field{"Count", &count};
    const CompositeConverter composite({std::make_shared<DigitsConverter>(), std::make_shared<JObjectConverter>()});
    for (const char* cell : {"seven", "[1]", "-1.5", "{"}) {
        EXPECT_FALSE(composite.CanConvert(cell, field)) << cell;
        // Converting a cell that was declined neither throws nor writes, so `count` must still be
        // 7 at the end.
        composite.Convert(cell, field);
    }
    EXPECT_TRUE(composite.CanConvert("-3", field));
    EXPECT_EQ(count, 7);
}

TEST(FieldBounds, ApplyOnlyToFloats) {
    int count = 7;
    EXPECT_THAT(
        [&] {
            AttributeExtensions::RangeIfNumeric({"Count", &count, Field::Bounds{0, 1}});
        },
        ThrowsMessage<std::logic_error>("Range attribute not implemented for this type code : Int32"));
}

// In UTF-8 the sign U+00AA is the bytes C2 AA, while U+00EA is C3 AA and U+042A is D0 AA. A search
// for the byte AA alone would refuse these letters too.
TEST(LocalizationValidator, RefusesTheOrdinalSignButNotItsByte) {
    EXPECT_FALSE(LocalizationValidator().IsValid("1\u00AA vez"));
    EXPECT_TRUE(LocalizationValidator().IsValid("voc\u00EA \u042A"));
    EXPECT_TRUE(LocalizationValidator().IsValid(""));
}

}  // namespace
}  // namespace ExportLib
