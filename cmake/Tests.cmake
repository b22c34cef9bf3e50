include(GoogleTest)

add_library(test_main OBJECT tests/support/TestMain.cpp tests/support/Folders.cpp)
target_include_directories(test_main PUBLIC tests)
target_link_libraries(test_main PUBLIC base GTest::gtest GTest::gmock)

add_library(test_headers OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(test_headers PRIVATE fmt::fmt GTest::gtest)
target_precompile_headers(test_headers PRIVATE ${COMMON_HEADERS} <gtest/gtest.h>)

add_custom_target(tests)

# add_test_program(<name> FOLDERS <folder under tests/>... LIBRARIES <library>...)
function(add_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "" "FOLDERS;LIBRARIES")
    list(TRANSFORM test_FOLDERS REPLACE "(.+)" "tests/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${test_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/play/(driver|tours)/")
    add_executable(${name} EXCLUDE_FROM_ALL ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE test_main ${test_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM test_headers)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 LABELS ${name})
    add_dependencies(tests ${name})
endfunction()

# The loopback server's compile flags would spoil the shared precompiled header, so only its users get them.
function(use_loopback_server)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${httplib_CFLAGS_OTHER}" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
use_loopback_server(tests/support/http/LoopbackServer.cpp)

add_test_program(rules_tests FOLDERS base formats core rules LIBRARIES rules PkgConfig::enet BZip2::BZip2)
add_test_program(engine_tests FOLDERS engine support/http LIBRARIES engine ${httplib_LIBRARIES})
# The graph's tests spoil the figures of its file, whose header holds Detour's.
target_include_directories(engine_tests SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})

file(GLOB play_sources CONFIGURE_DEPENDS tests/play/driver/*.cpp tests/play/tours/*.cpp)
add_library(play_driver OBJECT EXCLUDE_FROM_ALL ${play_sources})
target_include_directories(play_driver PUBLIC tests)
target_link_libraries(play_driver PUBLIC content)
target_precompile_headers(play_driver REUSE_FROM common_headers)

add_executable(shots EXCLUDE_FROM_ALL tests/shots/Shots.cpp tests/support/Folders.cpp)
target_link_libraries(shots PRIVATE play_driver)

add_test_program(game_tests FOLDERS shell player building worldmap screens shop tutorial tools content play support/http
    LIBRARIES play_driver ${httplib_LIBRARIES})
add_test(NAME LanguageTables.AreUpToDate COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/data/build_texts.py --check)

# The real program in a real window: consent, the home island, the first look round and steps, quitting, a save, and a
# second start without consent. `./dev tsan` runs it too, as its start and first frames run on two threads.
add_test(NAME Window.StartsAgreesReachesHomeAndSaves
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/play/start_and_quit $<TARGET_FILE:wrackholt>)
set_tests_properties(Window.StartsAgreesReachesHomeAndSaves PROPERTIES TIMEOUT 300 LABELS start)

# The real program started again and again where no session bus runs, so that connecting to the display forks it to
# launch one: no start may hang. `./dev tsan` and `./dev sanitize` run it too, where a fork among busy threads would.
add_test(NAME Window.StartsAgainAndAgainWhereTheDisplayForksTheGame
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/play/start_often $<TARGET_FILE:wrackholt> 10)
set_tests_properties(Window.StartsAgainAndAgainWhereTheDisplayForksTheGame PROPERTIES TIMEOUT 900 LABELS start)

# The real program on a full file system of its own: the player is told, the old save stays, and the next save is whole.
add_test(NAME Window.AFullDiskIsToldAndKeepsTheOldSave
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/play/save_on_full_disk $<TARGET_FILE:wrackholt>)
set_tests_properties(Window.AFullDiskIsToldAndKeepsTheOldSave PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)

# Two copies of the real program on one data folder: the second is told, ends and changes nothing there; and a copy
# started after one was killed plays.
add_test(NAME Window.ASecondCopyIsToldAndTouchesNothing
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${CMAKE_SOURCE_DIR}/tests/play/second_copy $<TARGET_FILE:wrackholt>)
set_tests_properties(Window.ASecondCopyIsToldAndTouchesNothing PROPERTIES TIMEOUT 300)

# The real program beside a copy of its resources with one file damaged, for every kind of file that it reads, at
# whatever moment it reads it: the player is told which file and to reinstall, and the game quits, having saved first
# where its rules ran and their own data is whole, and left the save untouched otherwise. The script starts displays of
# its own, a few cases at a time.
add_test(NAME Window.DamagedGameDataIsToldAndKeepsTheSave
    COMMAND ${CMAKE_SOURCE_DIR}/tests/play/damaged_data $<TARGET_FILE:wrackholt>)
set_tests_properties(Window.DamagedGameDataIsToldAndKeepsTheSave PROPERTIES TIMEOUT 600)

# The real program with a pipe, a device, a folder or an over-large file in the place of the save or the preferences:
# each start reaches its first scene within seconds, and the odd file is set aside.
add_test(NAME Window.FilesThatAreNotPlainAreSetAsideWithoutWaiting
    COMMAND ${CMAKE_SOURCE_DIR}/tests/play/odd_files $<TARGET_FILE:wrackholt>)
set_tests_properties(Window.FilesThatAreNotPlainAreSetAsideWithoutWaiting PROPERTIES TIMEOUT 300)

# The main road once more, played by the driver in a real window that shows every frame. Unlike the game, the test
# program has threads at work when its window connects, so it names no session bus: the connection then forks nothing
# to launch one, which under a sanitizer could hang on a lock that one of them held.
add_test(NAME Window.MainRoadInARealWindow
    COMMAND xvfb-run -a -s "-screen 0 2560x1440x24" $<TARGET_FILE:game_tests> --gtest_filter=MainRoad.*)
set_tests_properties(Window.MainRoadInARealWindow PROPERTIES ENVIRONMENT
    "WRACKHOLT_DRIVER_WINDOW=1;ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0;DBUS_SESSION_BUS_ADDRESS=disabled:"
    TIMEOUT 300)

# The real program killed while it boots, quits or plays, each time that it may be saving, and right after each change
# of a save file's name: every start finds a whole save.
# `tests/play/kill_while_saving PROGRAM 200` runs the long form.
add_test(NAME Window.KilledWhileSavingKeepsAWholeSave
    COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kill_while_saving $<TARGET_FILE:wrackholt> 20)
# It starts the real program over and over, and must not share the machine with other tests.
set_tests_properties(Window.KilledWhileSavingKeepsAWholeSave PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
