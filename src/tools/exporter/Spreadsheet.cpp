/*
 * Unpacks content.xml from the archive, parses it and turns each table into a page. A `PageReader`
 * serves one table and walks down from row groups to rows, cells and paragraphs, keeping the
 * number of the next row and a running total of expanded bytes. Repeat counts are written out only
 * where there is text, and their cost is charged before the memory is taken. Faults on the way are
 * thrown with the page and row they belong to.
 */
#include "tools/exporter/Spreadsheet.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <zip.h>
#include <pugixml.hpp>

namespace ExportLib {

namespace {

// The format lets a few bytes stand for any number of rows, cells or blanks, so what gets expanded is bounded.
constexpr size_t MaxContentBytes = 256 << 20;
constexpr int64_t MaxRows = 1 << 20;
constexpr int64_t MaxColumns = 1 << 14;
// Bounds the recursion through row groups and through text spans. Depth starts at 0, so 32 levels
// pass and the next is refused.
constexpr int MaxNesting = 32;

std::string ReadContent(std::span<const uint8_t> bytes) {
    // The 0 leaves the buffer with the caller, so `bytes` has to stay valid while the archive is
    // open.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) {
        // An opened archive owns its source, but after a failed opening the source is still ours
        // to free.
        zip_source_free(source);
        throw std::runtime_error("not an OpenDocument spreadsheet: it is no zip archive");
    }
    // Declared after the archive, so that it is closed first.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), "content.xml", 0),
                                                                  zip_fclose);
    if (!file)
        throw std::runtime_error("not an OpenDocument spreadsheet: the archive has no content.xml");

    std::string content;
    char chunk[1 << 14];
    // 0 marks the end and -1 an error, which also enters the loop and is caught there. Size is
    // counted on the unpacked bytes as they arrive, so the text passes the limit by one chunk at
    // most.
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0)
            throw std::runtime_error(fmt::format("content.xml is damaged: {}", zip_file_strerror(file.get())));
        content.append(chunk, static_cast<size_t>(count));
        if (content.size() > MaxContentBytes)
            throw std::runtime_error("content.xml is too large");
    }
    return content;
}

bool Is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// A missing attribute means one, and zero or a negative count is raised to one, so positions never
// stand still or run backwards.
int64_t Repeats(pugi::xml_node node, const char* attribute) {
    return std::max(1, node.attribute(attribute).as_int(1));
}

/// Turns one table into a page. Runs of empty rows and cells, which fill a sheet to its edges, are only counted.
class PageReader {
public:
    explicit PageReader(pugi::xml_node table) {
        _page.title = table.attribute("table:name").value();
        ReadRows(table, 0);
    }

    Page Take() { return std::move(_page); }

private:
    void Require(bool holds, std::string_view fault) const {
        if (!holds)
            throw std::runtime_error(fmt::format("page {}, row {}: {}", _page.title, _nextRow, fault));
    }

    // Call it before the allocation it pays for. The total covers the whole page and is never
    // reduced.
    void Spend(size_t bytes) {
        _expandedBytes += bytes;
        Require(_expandedBytes <= MaxContentBytes, "the page is too large");
    }

    // Rows inside groups and headers join the same sequence as the others, so grouping does not
    // change their numbers.
    void ReadRows(pugi::xml_node parent, int depth) {
        Require(depth < MaxNesting, "row groups are nested too deeply");
        for (const pugi::xml_node node : parent) {
            if (Is(node, "table:table-row"))
                ReadRow(node);
            else if (Is(node, "table:table-header-rows") || Is(node, "table:table-row-group") ||
                     Is(node, "table:table-rows"))
                ReadRows(node, depth + 1);
        }
    }

    void ReadRow(pugi::xml_node row) {
        const size_t before = _expandedBytes;
        const std::vector<std::string> cells = ReadCells(row);
        const size_t rowBytes = _expandedBytes - before;
        const int64_t repeats = Repeats(row, "table:number-rows-repeated");
        if (!cells.empty()) {
            // From row 10 with 3 repeats the rows are 10, 11 and 12, and the next is 13. Empty
            // runs skip this test, as they take no memory.
            Require(_nextRow + repeats - 1 <= MaxRows, "too many rows");
            // `ReadCells` has already paid for the first copy. The row test has to come first,
            // since it keeps the product small: at most 2^28 bytes times 2^20 rows.
            Spend(rowBytes * static_cast<size_t>(repeats - 1));
            for (int64_t i = 0; i < repeats; ++i)
                _page.rows.push_back({static_cast<int>(_nextRow + i), cells});
        }
        _nextRow += repeats;
    }

    std::vector<std::string> ReadCells(pugi::xml_node row) {
        std::vector<std::string> cells;
        int64_t column = 0;
        for (const pugi::xml_node cell : row) {
            // Covered cells lie under a merged one but still take up columns; without them the
            // cells to their right would shift left.
            if (!Is(cell, "table:table-cell") && !Is(cell, "table:covered-table-cell"))
                continue;
            const std::string text = ShownText(cell);
            const int64_t end = column + Repeats(cell, "table:number-columns-repeated");
            if (!text.empty()) {
                Require(end <= MaxColumns, "too many columns");
                // Has to be worked out before the resizing, while `cells.size()` still shows the
                // old end. The blank cells of a gap are charged too.
                Spend((static_cast<size_t>(end) - cells.size()) * (sizeof(std::string) + text.size()));
                // The first call fills the gap with empty texts, the second adds the copies. After
                // "a", two empty cells and then "b", the size goes from 1 to 3 to 4. Empty cells
                // at the end only move `column`, so they are never stored.
                cells.resize(static_cast<size_t>(column));
                cells.resize(static_cast<size_t>(end), text);
            }
            column = end;
        }
        return cells;
    }

    /// A cell's own paragraphs; those of a comment on it lie a level deeper.
    std::string ShownText(pugi::xml_node cell) {
        std::string text;
        for (const pugi::xml_node paragraph : cell.children("text:p")) {
            // Puts line breaks between paragraphs but not before the first: paragraphs a and b
            // give "a\nb".
            if (paragraph != cell.child("text:p"))
                text += '\n';
            AppendText(paragraph, text, 0);
        }
        return text;
    }

    void AppendText(pugi::xml_node parent, std::string& text, int depth) {
        Require(depth < MaxNesting, "a cell's text is nested too deeply");
        for (const pugi::xml_node node : parent) {
            if (Is(node, "text:s")) {
                const auto blanks = static_cast<size_t>(Repeats(node, "text:c"));
                Spend(blanks);
                text.append(blanks, ' ');
            } else if (Is(node, "text:tab")) {
                text += '\t';
            } else if (Is(node, "text:line-break")) {
                text += '\n';
            } else {
                // An element has no value of its own and a text node has no children, so these two
                // lines together gather the text of nested spans in order.
                text += node.value();
                AppendText(node, text, depth + 1);
            }
        }
    }

    Page _page;
    // Counts empty rows too, and moves on only after a row is done, so that faults name the row
    // being read.
    int64_t _nextRow = 1;
    size_t _expandedBytes = 0;
};

}  // namespace

// The view points into `cells` and must not outlive them.
std::string_view Row::Cell(int column) const {
    return column >= 0 && column < std::ssize(cells) ? cells[static_cast<size_t>(column)] : std::string_view();
}

std::vector<Page> ReadSpreadsheet(std::span<const uint8_t> archive) {
    const std::string content = ReadContent(archive);
    pugi::xml_document document;
    // Without `parse_ws_pcdata` a lone blank between two spans would be lost and "a b" would read
    // as "ab".
    const pugi::xml_parse_result parsed =
        document.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw std::runtime_error(
            fmt::format("content.xml is damaged at byte {}: {}", parsed.offset, parsed.description()));
    // A missing child gives a null node whose children are null as well, so one test at the end
    // covers every step.
    const pugi::xml_node spreadsheet = document.document_element().child("office:body").child("office:spreadsheet");
    if (!spreadsheet)
        throw std::runtime_error("not an OpenDocument spreadsheet: it is another kind of document");

    std::vector<Page> pages;
    for (const pugi::xml_node table : spreadsheet.children("table:table"))
        pages.push_back(PageReader(table).Take());
    return pages;
}

// There is no letter for zero, hence the -1: 27 gives "B" after the letters of 27 / 26 - 1 = 0,
// which makes "AB", and 701 gives "ZZ".
std::string ColumnLetters(int column) {
    const std::string last(1, static_cast<char>('A' + column % 26));
    return column < 26 ? last : ColumnLetters(column / 26 - 1) + last;
}

}  // namespace ExportLib
