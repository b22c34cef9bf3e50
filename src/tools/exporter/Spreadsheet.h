#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ExportLib {

struct Row {
    int number = 0;                  ///< as a spreadsheet program shows it, from 1
    std::vector<std::string> cells;  ///< the texts shown, up to the last that is not empty

    /// Empty for a column that the row does not reach, and for -1.
    std::string_view Cell(int column) const;
};

struct Page {
    std::string title;
    std::vector<Row> rows;  ///< without the empty ones
};

/// The pages of an OpenDocument spreadsheet. Anything that is not one raises `std::runtime_error`.
std::vector<Page> ReadSpreadsheet(std::span<const uint8_t> archive);

/// "A" for 0, "AA" for 26.
std::string ColumnLetters(int column);

}  // namespace ExportLib
