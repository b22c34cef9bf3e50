/*
 * Reads a spreadsheet into definitions and writes them as one JSON document. Each definition type
 * that names a page gets its rows from there: the first row becomes a mapping from title to
 * column, and each later row fills the fields of a new definition, cell by cell. `Export` runs the
 * whole chain and touches the document only after the new text has been loaded as a trial.
 */
#include "tools/exporter/Exporter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "rules/definitions/DefinitionJson.h"
#include "rules/definitions/Definitions.h"
#include "tools/exporter/AttributeExtensions.h"
#include "tools/exporter/SpreadsheetLoader.h"

namespace ExportLib {

using namespace ConcreteSharedLogic;

namespace {

// A field that lists column names is sought under those alone, and the first one present on the
// page wins. Its own name counts only when it lists none.
int ColumnOf(const Field& field, const PropertyMapping& mapping) {
    for (const std::string_view name : field.columnNames)
        if (mapping.GetId(name) >= 0)
            return mapping.GetId(name);
    return field.columnNames.empty() ? mapping.GetId(field.name) : -1;
}

/// A misspelt title would otherwise leave its field empty in every row, unnoticed.
void WarnOfUnusedColumns(const Page& page, const PropertyMapping& mapping, const DefinitionType& type) {
    // Fields point into a definition, so one is created just to ask for them, and it has to
    // outlive `fields`.
    const std::unique_ptr<Definition> sample = type.create();
    const std::vector<Field> fields = sample->Fields();
    for (const std::string& title : mapping.Properties()) {
        const int column = mapping.GetId(title);
        const auto isFed = [&](const Field& field) { return ColumnOf(field, mapping) == column; };
        // Columns are compared rather than names, so a title also counts as used when a field
        // reaches it through one of its column names. Untitled columns get no warning.
        if (!title.empty() && std::ranges::none_of(fields, isFed))
            Toolkit::Log::Warning("page {0}, column {1}: no field is called {2}", page.title, ColumnLetters(column),
                                  title);
    }
}

}  // namespace

PropertyMapping::PropertyMapping(const Row& titles) {
    // `emplace` keeps the entry that is already there, which is what lets the left of two equal
    // titles win.
    for (int column = 0; column < std::ssize(titles.cells); ++column)
        _mapping.emplace(titles.Cell(column), column);
}

std::vector<std::string> PropertyMapping::Properties() const {
    std::vector<std::string> titles;
    for (const auto& entry : _mapping)
        titles.push_back(entry.first);
    return titles;
}

int PropertyMapping::GetId(std::string_view property) const {
    const auto found = _mapping.find(std::string(property));
    return found == _mapping.end() ? -1 : found->second;
}

std::vector<DefCollection> Exporter::ParseOdsFile(const std::filesystem::path& filePath) const {
    const std::optional<Toolkit::Bytes> bytes = Toolkit::Files::Read(filePath);
    if (!bytes)
        throw std::runtime_error("there is no file " + filePath.string());
    return ParseOdsFile(*bytes);
}

std::vector<DefCollection> Exporter::ParseOdsFile(std::span<const uint8_t> odsByteArr) const {
    const std::vector<Page> pages = ReadSpreadsheet(odsByteArr);
    std::vector<DefCollection> collections;
    for (const DefinitionType* type : GetTypesWithPageRefAttribute()) {
        // The title has to match exactly. A page that is there but has no rows gives an empty
        // collection, while a missing page ends the export.
        const auto page = std::ranges::find(pages, type->page, &Page::title);
        if (page == pages.end())
            throw std::runtime_error(fmt::format("page {} is missing", type->page));
        collections.push_back(ParsePage(*page, *type));
    }
    return collections;
}

// The pointers refer to the entries of `DefinitionTypes()` and hold only as long as those do.
std::vector<const DefinitionType*> Exporter::GetTypesWithPageRefAttribute() const {
    std::vector<const DefinitionType*> types;
    for (const DefinitionType& type : DefinitionTypes())
        if (!type.page.empty())
            types.push_back(&type);
    return types;
}

DefCollection Exporter::ParsePage(const Page& page, const DefinitionType& type) const {
    DefCollection collection{std::string(type.typeName), {}};
    if (page.rows.empty())
        return collection;
    // Empty rows were dropped during reading, so the titles are the first row with any text, even
    // if blank rows stand above it.
    const PropertyMapping mapping(page.rows.front());
    WarnOfUnusedColumns(page, mapping, type);

    for (const Row& row : std::span(page.rows).subspan(1)) {
        // The fields write straight into the definition just added. It lives on the heap, so it
        // stays in place when `Data` grows.
        for (const Field& field : collection.Data.emplace_back(type.create())->Fields()) {
            const int column = ColumnOf(field, mapping);
            // A field without a column keeps the value it was created with. It gets neither the
            // default for an empty cell nor its bounds.
            if (column < 0)
                continue;
            try {
                ParseCell(row.Cell(column), field);
            } catch (const std::exception& error) {
                // `row.number` is the number in the sheet and not an index into `rows`, so the
                // message leads to the right row despite dropped ones.
                throw std::runtime_error(fmt::format("page {}, row {}, column {} ({}): {}", page.title, row.number,
                                                     ColumnLetters(column), field.name, error.what()));
            }
        }
    }
    return collection;
}

void Exporter::ParseCell(std::string_view text, const Field& field) const {
    if (text.empty())
        AttributeExtensions::ApplyDefault(field);
    else if (!_validator.IsValid(text))
        throw std::invalid_argument(fmt::format("\"{}\" holds a forbidden symbol", text));
    else if (!_converter.CanConvert(text, field))
        throw std::invalid_argument(fmt::format("\"{}\" has a square bracket where none belongs", text));
    else
        _converter.Convert(text, field);

    // Bounds come last, so that they hold for a default as well as for a converted value.
    if (AttributeExtensions::CanRangeFieldByAttribute(field))
        AttributeExtensions::RangeIfNumeric(field);
}

// The outer text is put together by hand because `dump()` writes a definition without line breaks,
// which gives one line per row. `TypeName` goes in unescaped, so it must hold no quote or
// backslash.
std::string WriteDocument(const std::vector<DefCollection>& collections) {
    std::vector<std::string> texts;
    for (const DefCollection& collection : collections) {
        std::vector<std::string> rows;
        for (const auto& row : collection.Data)
            rows.push_back("\n  " + WriteDefinition(*row).dump());
        texts.push_back(
            fmt::format("{{\"TypeName\":\"{}\",\"Data\":[{}\n]}}", collection.TypeName, Toolkit::Join(rows, ",")));
    }
    return "[\n" + Toolkit::Join(texts, ",\n") + "\n]\n";
}

void Export(const std::string& source, const std::filesystem::path& document) {
    const Exporter exporter;
    // Only these two lower-case prefixes mark an address; any other source is opened as a file.
    const bool isAddress = source.starts_with("http://") || source.starts_with("https://");
    const std::string text = WriteDocument(isAddress ? exporter.ParseOdsFile(SpreadsheetLoader::Load(source))
                                                     : exporter.ParseOdsFile(std::filesystem::path(source)));
    // Has to stay ahead of the write: if the text does not load, the exception leaves the old
    // document in place.
    Definitions::CalcMaps(text);

    using std::filesystem::perms;
    // The file has to exist before its permissions can change. `add` keeps the bits it already
    // has.
    Toolkit::Files::WriteDurably(document, text);
    std::filesystem::permissions(document, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
}

}  // namespace ExportLib
