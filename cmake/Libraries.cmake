find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(BZip2 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(spreadsheet REQUIRED IMPORTED_TARGET libzip pugixml)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 openal vorbisfile stb)
pkg_check_modules(bullet REQUIRED bullet)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(engine_libraries INTERFACE)
# libcurl is opened when the first request is made, so only its declarations are needed here.
target_include_directories(engine_libraries SYSTEM INTERFACE ${bullet_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR} ${curl_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::media PkgConfig::utf8proc tinygltf BulletDynamics BulletCollision LinearMath
    Recast Detour DetourTileCache DetourCrowd ZLIB::ZLIB Threads::Threads ${CMAKE_DL_LIBS})
