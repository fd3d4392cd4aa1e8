find_package(PkgConfig REQUIRED)

set(TIRVAST_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <expected> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# Every source below the current folder, but for a program's own main.cpp and subfolders that build themselves.
function(tirvast_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # The platform layer of the web build, which only a build for the browser takes. There, each of its sources stands
    # in for the desktop's of the same name in the folder above.
    if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
        list(FILTER sources EXCLUDE REGEX "/src/(base|net|engine)/(.+/)?web/")
    else()
        set(browser ${sources})
        list(FILTER browser INCLUDE REGEX "/src/(base|net|engine)/(.+/)?web/[^/]+$")
        list(TRANSFORM browser REPLACE "/web/([^/]+)$" "/\\1")
        list(REMOVE_ITEM sources ${browser})
    endif()
    file(GLOB apart RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(listing IN LISTS apart)
        cmake_path(GET listing PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the program, made of the current folder. It is an object library, so that components which only
# scenes name are linked too.
#   USES: layers and libraries that its headers show.  WRAPS: libraries that stay inside it.
#   PACKAGES: the same, by pkg-config name.  PRECOMPILE: headers that most of its sources include.
#   DESKTOP: sources that only the desktop builds, for what the browser does itself.
#   DESKTOP_PACKAGES: packages that only the desktop's sources use.  WEB_PACKAGES: those that only the web's use.
function(tirvast_layer name)
    cmake_parse_arguments(LAYER "" "" "USES;WRAPS;PACKAGES;PRECOMPILE;DESKTOP;DESKTOP_PACKAGES;WEB_PACKAGES" ${ARGN})
    tirvast_sources(sources)
    if(TIRVAST_WEB)
        list(TRANSFORM LAYER_DESKTOP PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        list(REMOVE_ITEM sources ${LAYER_DESKTOP})
        list(APPEND LAYER_PACKAGES ${LAYER_WEB_PACKAGES})
    else()
        list(APPEND LAYER_PACKAGES ${LAYER_DESKTOP_PACKAGES})
    endif()
    foreach(package IN LISTS LAYER_PACKAGES)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        list(APPEND LAYER_WRAPS PkgConfig::${package})
    endforeach()

    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE ${LAYER_USES} ${LAYER_WRAPS})
    target_precompile_headers(${name}_objects PRIVATE ${TIRVAST_COMMON_HEADERS} ${LAYER_PRECOMPILE})

    list(TRANSFORM LAYER_WRAPS REPLACE ".+" "$<LINK_ONLY:\\0>")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${LAYER_USES} ${LAYER_WRAPS})
endfunction()

# A program made of the current folder's main.cpp and the given layers; in the browser, of web/main.cpp where there is
# one.
function(tirvast_program name)
    set(main main.cpp)
    if(TIRVAST_WEB AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/web/main.cpp)
        set(main web/main.cpp)
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# The GoogleTest program of the current folder. Each test runs in a process of its own.
function(tirvast_tests name)
    cmake_parse_arguments(TESTS "" "" "USES;PRECOMPILE" ${ARGN})
    tirvast_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${TESTS_USES} test_support GTest::gmock_main)
    target_precompile_headers(${name} PRIVATE ${TIRVAST_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>
                              ${TESTS_PRECOMPILE})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
