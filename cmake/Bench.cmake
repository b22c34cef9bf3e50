find_package(benchmark REQUIRED)

add_executable(save_bench EXCLUDE_FROM_ALL tests/bench/SaveBench.cpp)
target_include_directories(save_bench PRIVATE tests)
target_link_libraries(save_bench PRIVATE rules benchmark::benchmark_main)

# The whole game, measured against a bare window.
add_executable(bare_window EXCLUDE_FROM_ALL tests/bench/BareWindow.cpp)
target_link_libraries(bare_window PRIVATE engine)
add_executable(game_bench EXCLUDE_FROM_ALL tests/bench/GameBench.cpp tests/support/Folders.cpp)
target_link_libraries(game_bench PRIVATE play_driver)
add_dependencies(game_bench bare_window wrackholt)

add_custom_target(bench COMMAND save_bench COMMAND game_bench WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL)
