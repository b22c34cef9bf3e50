/*
 * Runs one export from the command line and exits with 0 on success, 1 on an exception and 2 on a
 * wrong argument count.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "tools/exporter/Exporter.h"

int main(int count, char** arguments) {
    // The program's own name counts too, so two arguments make three.
    if (count != 3) {
        fmt::print(stderr, "usage: exporter <spreadsheet.ods, or its http(s) address> <Export.json>\n");
        return 2;
    }
    try {
        ExportLib::Export(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "exporter: {}\n", error.what());
        return 1;
    }
}
