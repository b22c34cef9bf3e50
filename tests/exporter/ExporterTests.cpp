/*
 * Runs whole exports, from a spreadsheet archive or an address to a JSON document, and checks that
 * a refused source leaves the old document as it was. The fixture starts with an empty page for
 * each type that refers to one; a test fills in rows, `WriteSheet` packs all pages into the
 * archive, and `Export` or `ExpectRefusal` then reads it. Changes to the pages reach the archive
 * only through `WriteSheet`, so it has to be called after them.
 */
#include "tools/exporter/Exporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "base/Files.h"
#include "base/Text.h"
#include "rules/definitions/Definitions.h"
#include "support/TestSupport.h"
#include "support/http/LoopbackServer.h"
#include "tools/exporter/SpreadsheetLoader.h"

namespace ExportLib {
namespace {

using namespace ConcreteSharedLogic;
using namespace Toolkit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The text goes in unescaped, so a caller can pass markup such as `<text:s/>` but has to write an
// ampersand as `&amp;`.
std::string CellXml(std::string_view text, std::string_view attributes = "") {
    return Format("<table:table-cell {1}><text:p>{0}</text:p></table:table-cell>", text, attributes);
}

/// Rows are parted by line breaks and cells by bars.
std::string RowsXml(std::string_view rows) {
    std::string xml;
    for (const std::string& row : Split(rows, '\n')) {
        xml += "<table:table-row>";
        for (const std::string& cell : Split(row, '|'))
            xml += CellXml(cell);
        xml += "</table:table-row>";
    }
    return xml;
}

class Exporting : public testing::Test {
protected:
    Exporting() {
        // An empty page is accepted and an absent one is refused, so all the types get a page even
        // where a test fills just one.
        for (const DefinitionType* type : Exporter().GetTypesWithPageRefAttribute())
            _pages[std::string(type->page)] = "";
        Files::WriteDurably(_document, "the old document");
    }

    // libzip reads the buffer when the archive is closed and does not own it here, so `content`
    // has to live until then. Truncating drops the entries of an earlier archive, which leaves
    // `name` as the sole entry.
    void WriteArchive(const char* name, const std::string& content) const {
        zip_t* archive = zip_open(_sheet.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }

    void WriteSheet() const {
        std::string xml = "<office:document-content><office:body><office:spreadsheet>";
        for (const auto& [title, rows] : _pages)
            xml += Format("<table:table table:name='{0}'>{1}</table:table>", title, rows);
        WriteArchive("content.xml", xml + "</office:spreadsheet></office:body></office:document-content>");
    }

    void ExpectRefusal(const std::string& source, std::string_view message) const {
        EXPECT_THAT([&] { Export(source, _document); }, ThrowsMessage<std::exception>(HasSubstr(message)));
        EXPECT_EQ(Files::ReadText(_document), "the old document");
    }

    // Members are initialised in the order of their declaration, so the folder has to stand before
    // the two paths built from it.
    Testing::TemporaryFolder _folder;
    std::filesystem::path _sheet = _folder.Path() / "sheet.ods";
    std::filesystem::path _document = _folder.Path() / "Export.json";
    std::map<std::string, std::string> _pages;  ///< the XML of the rows, by title
};

// Blank rows are dropped but still counted: three come first, so the repeated row is numbers 4 and
// 5. The shown text `0,5` wins over the stored 0.49, a covered cell reads as empty, the annotation
// is left out and paragraphs are joined by a line break. The two billion blank cells and rows at
// the ends must be skipped, not expanded.
TEST_F(Exporting, ReadsCellsAsAnOfficeProgramShowsThem) {
    _pages = {{"Notes",
               "<table:table-row table:number-rows-repeated='3'><table:table-cell/></table:table-row>"
               "<table:table-row-group><table:table-row table:number-rows-repeated='2'>" +
                   CellXml("0,5", "office:value='0.49' table:number-columns-repeated='2'") +
                   "<table:covered-table-cell/><table:table-cell>"
                   "<office:annotation><text:p>a comment</text:p></office:annotation>"
                   "<text:p>a<text:s text:c='2'/><text:span>b</text:span> <text:span>&amp;</text:span></text:p>"
                   "<text:p>c</text:p></table:table-cell>"
                   "<table:table-cell table:number-columns-repeated='2000000000'/>"
                   "</table:table-row></table:table-row-group>"
                   "<table:table-row table:number-rows-repeated='2000000000'><table:table-cell/></table:table-row>"}};
    WriteSheet();

    const std::vector<Row> rows = ReadSpreadsheet(*Files::Read(_sheet)).at(0).rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].number, 5);
    EXPECT_THAT(rows[1].cells, ElementsAre("0,5", "0,5", "", "a  b &\nc"));
}

// The first of the two Id columns wins, and the unknown column is logged without stopping the
// export. Bounds clamp -0,5 to 0 and 1.5 to 1, while the cells that the last row lacks leave the
// defaults: a count of 0 and multipliers of 1.
TEST_F(Exporting, MapsColumnsByTitleAndAppliesDefaultsAndBounds) {
    _pages["BaseResDrop"] = RowsXml(
        "Count|Id|Cuont|DurabilityMinMult|Id|DurabilityMaxMult\n"
        "3|left|9|-0,5|right|1.5\n"
        "\n"
        "|bare");
    // The items that the drop names, for the game data to read back.
    _pages["RESOURCES"] = RowsXml("Id\nleft\nbare");
    WriteSheet();
    Export(_sheet, _document);

    Definitions::CalcMaps(*Files::ReadText(_document));
    std::vector<std::string> rows;
    for (const BlockDiceDef* row : Definitions::GetAll<BlockDiceDef>())
        rows.push_back(Format("{0} {1} {2} {3}", row->Id, row->Count, row->DurabilityMinMult, row->DurabilityMaxMult));
    EXPECT_THAT(rows, ElementsAre("left 3 0 1", "bare 0 1 1"));
    EXPECT_TRUE(Definitions::GetAll<Route>().empty());
    EXPECT_EQ(Testing::CountLogged("page BaseResDrop, column C: no field is called Cuont"), 1);
}

// Row numbers are those of the sheet: with the titles in row 1 and a blank row 3, the bad cell is
// in row 4.
TEST_F(Exporting, ABadPageIsNamedAndLeavesTheOldDocument) {
    const std::pair<std::string, std::string_view> cases[] = {
        {RowsXml("Id|StackSize\nfine|1\n\nbad|many"), "page Coins, row 4, column B (StackSize): \"many\""},
        {RowsXml("Id\nhalf]"), "page Coins, row 2, column A (Id)"},
        {RowsXml("Id\n1\u00AA"), "forbidden symbol"},
        {RowsXml("Id\ntwice\ntwice"), "twice"},
        {"<table:table-row table:number-rows-repeated='2000000000'>" + CellXml("x") + "</table:table-row>",
         "page Coins, row 1: too many rows"},
        {RowsXml("<text:s text:c='2000000000'/>"), "the page is too large"},
        {"<table:table-row>", "content.xml is damaged"},
    };
    for (const auto& [rows, message] : cases) {
        _pages["Coins"] = rows;
        WriteSheet();
        ExpectRefusal(_sheet, message);
    }

    _pages.erase("Coins");
    WriteSheet();
    ExpectRefusal(_sheet, "page Coins is missing");
}

TEST_F(Exporting, AFileThatIsNoSpreadsheetLeavesTheOldDocument) {
    // Nothing has written the sheet yet, so this has to come before the loop. The later sources
    // each get one step further: a file, an archive, an archive with content.xml.
    ExpectRefusal(_sheet, "there is no file");
    for (const std::string_view bytes : {"", "Id,StackSize"}) {
        Files::WriteDurably(_sheet, bytes);
        ExpectRefusal(_sheet, "no zip archive");
    }
    WriteArchive("other.xml", "<a/>");
    ExpectRefusal(_sheet, "no content.xml");
    WriteArchive("content.xml", "<a/>");
    ExpectRefusal(_sheet, "another kind of document");
}

TEST_F(Exporting, DownloadsASpreadsheetGivenByAddress) {
    _pages["Coins"] = RowsXml("Id\ndoubloon");
    WriteSheet();
    Testing::LoopbackServer server;
    server.Serve("/sheet", *Files::ReadText(_sheet));

    // The refusal is checked first, because the export below replaces the old text that
    // `ExpectRefusal` compares with.
    ExpectRefusal(server.Url("/missing"), "404");
    Export(server.Url("/sheet"), _document);
    EXPECT_THAT(*Files::ReadText(_document), HasSubstr("doubloon"));

    SpreadsheetLoader::Load(server.Url("/sheet"), _folder.Path() / "copy.ods");
    EXPECT_EQ(Files::Read(_folder.Path() / "copy.ods"), Files::Read(_sheet));
}

}  // namespace
}  // namespace ExportLib
