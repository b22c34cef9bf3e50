# The spreadsheet exporter stands on the rules alone, so the game data can be rebuilt without building the game.
file(GLOB exporter_sources CONFIGURE_DEPENDS src/tools/exporter/*.cpp)
list(FILTER exporter_sources EXCLUDE REGEX "/main_[^/]*$")
set(exporter_view ${CMAKE_BINARY_DIR}/include/exporter)
file(MAKE_DIRECTORY ${exporter_view}/tools)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/tools/exporter ${exporter_view}/tools/exporter SYMBOLIC)

add_library(export_library STATIC EXCLUDE_FROM_ALL ${exporter_sources})
target_include_directories(export_library PUBLIC ${exporter_view})
target_link_libraries(export_library PUBLIC rules PRIVATE PkgConfig::spreadsheet PkgConfig::curl)
target_precompile_headers(export_library REUSE_FROM common_headers)

add_executable(exporter src/tools/exporter/main_exporter.cpp)
target_link_libraries(exporter PRIVATE export_library)

add_test_program(exporter_tests FOLDERS exporter support/http
    LIBRARIES export_library PkgConfig::spreadsheet ${httplib_LIBRARIES})
add_dependencies(tests exporter)
add_test(NAME GameData.IsUpToDate
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/data/build.py --check --exporter $<TARGET_FILE:exporter>)
