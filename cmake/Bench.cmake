find_package(benchmark REQUIRED)

add_executable(save_bench EXCLUDE_FROM_ALL tests/bench/SaveBench.cpp)
target_include_directories(save_bench PRIVATE tests)
target_link_libraries(save_bench PRIVATE rules benchmark::benchmark_main)

add_custom_target(bench COMMAND save_bench WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL)
