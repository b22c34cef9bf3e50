#pragma once

#include <filesystem>
#include <string>

#include "base/Files.h"

/// Downloads a spreadsheet over HTTP or HTTPS, past any cache. A failed download raises `std::runtime_error`.
namespace ExportLib::SpreadsheetLoader {

Toolkit::Bytes Load(const std::string& uri);
void Load(const std::string& uri, const std::filesystem::path& fileName);

}  // namespace ExportLib::SpreadsheetLoader
