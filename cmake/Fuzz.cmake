if(NOT WRACKHOLT_FUZZ)
    return()
endif()

# Three libFuzzer programs, and one that writes their inputs; the graph's start from the committed graphs too.
# tests/fuzz/run drives them.
add_executable(fuzz_seeds EXCLUDE_FROM_ALL tests/fuzz/Seeds.cpp)
add_executable(fuzz_save EXCLUDE_FROM_ALL tests/fuzz/SaveFuzzer.cpp)
add_executable(fuzz_patch EXCLUDE_FROM_ALL tests/fuzz/PatchFuzzer.cpp)
foreach(program fuzz_seeds fuzz_save fuzz_patch)
    target_include_directories(${program} PRIVATE tests)
    target_link_libraries(${program} PRIVATE rules BZip2::BZip2)
endforeach()
target_link_options(fuzz_seeds PRIVATE -fsanitize=fuzzer-no-link)
# It damages a graph's header, whose figures are Detour's.
target_include_directories(fuzz_seeds PRIVATE ${CMAKE_BINARY_DIR}/include/engine)
target_include_directories(fuzz_seeds SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(fuzz_seeds PRIVATE ZLIB::ZLIB)
target_link_options(fuzz_save PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_patch PRIVATE -fsanitize=fuzzer)

# The graph's reader alone, built from its own sources: the rest of the engine does not build with these options.
add_executable(fuzz_graph EXCLUDE_FROM_ALL tests/fuzz/GraphFuzzer.cpp src/engine/navigation/NavGraph.cpp
    src/engine/navigation/GraphTiles.cpp)
target_include_directories(fuzz_graph PRIVATE ${CMAKE_BINARY_DIR}/include/engine ${CMAKE_BINARY_DIR}/include/base)
target_include_directories(fuzz_graph SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(fuzz_graph PRIVATE DetourCrowd DetourTileCache Detour ZLIB::ZLIB)
target_link_options(fuzz_graph PRIVATE -fsanitize=fuzzer)

add_custom_target(fuzzers DEPENDS fuzz_seeds fuzz_save fuzz_patch fuzz_graph)
