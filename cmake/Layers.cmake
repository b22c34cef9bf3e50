# One precompiled header serves every layer that is compiled with the ordinary flags.
file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})

# add_layer(<name> [ON <layer>...] [LIBRARIES <library>...] [EXCEPT <regex>])
#
# Builds src/<name> as a library. Its include path is a folder that holds nothing but a link to src/<name>, so
# "<name>/File.h" resolves only for targets that link the layer. Each main_<program>.cpp becomes <program>.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCEPT" "ON;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCEPT})
    endif()
    set(programs ${sources})
    list(FILTER programs INCLUDE REGEX "/main_[^/]*$")
    list(FILTER sources EXCLUDE REGEX "/main_[^/]*$")

    set(view ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_LIBRARIES})
    if(name STREQUAL "engine")
        target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    elseif(NOT name STREQUAL "base")
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()

    foreach(source ${programs})
        string(REGEX REPLACE ".*/main_(.*)\\.cpp" "\\1" program ${source})
        add_executable(${program} ${source})
        target_link_libraries(${program} PRIVATE ${name})
    endforeach()
endfunction()
