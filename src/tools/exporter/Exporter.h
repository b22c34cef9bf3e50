#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tools/exporter/Converters.h"
#include "tools/exporter/Spreadsheet.h"
#include "tools/exporter/Validators.h"

namespace ExportLib {

/// The rows of one page, as definitions.
struct DefCollection {
    std::string TypeName;
    std::vector<std::unique_ptr<ConcreteSharedLogic::Definition>> Data;
};

/// Finds a page's columns by their titles. Of two with one title the left one counts.
class PropertyMapping {
public:
    explicit PropertyMapping(const Row& titles);

    /// The titles, from the left.
    std::vector<std::string> Properties() const;
    /// -1 when the page has no such column.
    int GetId(std::string_view property) const;

private:
    tsl::ordered_map<std::string, int> _mapping;
};

class IExporter {
public:
    virtual ~IExporter() = default;

    virtual std::vector<DefCollection> ParseOdsFile(const std::filesystem::path& filePath) const = 0;
    virtual std::vector<DefCollection> ParseOdsFile(std::span<const uint8_t> odsByteArr) const = 0;
    virtual std::vector<const ConcreteSharedLogic::DefinitionType*> GetTypesWithPageRefAttribute() const = 0;
};

/// Reads the game's spreadsheet: a page for each kind of definition, whose first row holds the names of the fields and
/// every further row that is not empty one definition. Other pages are ignored, and a column that feeds no field gets
/// a warning. A fault raises `std::runtime_error` that names the page, the row and the column.
class Exporter final : public IExporter {
public:
    std::vector<DefCollection> ParseOdsFile(const std::filesystem::path& filePath) const override;
    std::vector<DefCollection> ParseOdsFile(std::span<const uint8_t> odsByteArr) const override;
    std::vector<const ConcreteSharedLogic::DefinitionType*> GetTypesWithPageRefAttribute() const override;

private:
    DefCollection ParsePage(const Page& page, const ConcreteSharedLogic::DefinitionType& type) const;
    void ParseCell(std::string_view text, const Field& field) const;

    CompositeConverter _converter = MakeCellConverter();
    CompositeValidator _validator{{std::make_shared<LocalizationValidator>()}};
};

/// The game-data document, a row to a line so that a change of data is a small change of text.
std::string WriteDocument(const std::vector<DefCollection>& collections);

/// Exports the spreadsheet at `source`, a file or an HTTP(S) address. `document` is replaced only by one that the game
/// can load, which is tried by loading it into this process's `Definitions`.
void Export(const std::string& source, const std::filesystem::path& document);

}  // namespace ExportLib
