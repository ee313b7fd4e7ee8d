# Compiler settings, and the few functions that every folder's CMakeLists.txt is written in.

option(KORVANE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# GCC 12 raises -Wrestrict falsely inside std::string's operator+.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> -fno-semantic-interposition)
add_link_options(LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR})
if(KORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(KV_CCACHE ccache)
if(KV_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                    CCACHE_NOHASHDIR=1 ${KV_CCACHE})
endif()

# What is installed lies side by side in KV_PROGRAM_DIR; the shipped tables lie in KV_DATA_DIR.
set(KV_PROGRAM_DIR ${PROJECT_BINARY_DIR}/program)
set(KV_DATA_DIR ${PROJECT_BINARY_DIR}/data)

function(kv_add_folders)
    foreach(top IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# The sources of the current folder. A main.cpp belongs to the folder's program, not to its library.
function(kv_folder_sources out)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kv_library(<target> <dependency>...): the current folder as a static library.
function(kv_library target)
    kv_folder_sources(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# Gives a target its installed file name and makes it find its libraries beside itself.
function(kv_deliver target file)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${file} PREFIX "" SUFFIX ""
        RUNTIME_OUTPUT_DIRECTORY ${KV_PROGRAM_DIR} LIBRARY_OUTPUT_DIRECTORY ${KV_PROGRAM_DIR}
        BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
endfunction()

# kv_dll(<target> <file name> <target_link_libraries arguments>...): the current folder as a shared library.
function(kv_dll target file)
    kv_folder_sources(sources)
    add_library(${target} SHARED ${sources})
    target_link_libraries(${target} ${ARGN})
    target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions LINKER:--no-undefined)
    kv_deliver(${target} ${file})
endfunction()

# kv_gui_part(<target> <dependency>...): the current folder as one part of KVGUI.DLL.
function(kv_gui_part target)
    kv_folder_sources(sources)
    file(GLOB internal CONFIGURE_DEPENDS internal/*.cpp)
    list(APPEND sources ${internal})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    target_link_libraries(kv_gui PRIVATE ${target} ${ARGN})
endfunction()

# kv_program(<target> <file name> <dependency>...): the current folder's main.cpp as an installed program.
function(kv_program target file)
    add_executable(${target} main.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN})
    kv_deliver(${target} ${file})
endfunction()

# kv_tests(<target> <dependency>...): the current folder's tests. CTest runs each in a process of its own.
include(GoogleTest)
function(kv_tests target)
    kv_folder_sources(sources)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} kv_test_support GTest::gmock_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# kv_bench(<dependency>...): the current folder, bench/<area>, as the program <area>_bench.
function(kv_bench)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME area)
    kv_folder_sources(sources)
    add_executable(${area}_bench ${sources})
    target_link_libraries(${area}_bench PRIVATE kv_bench_support ${ARGN})
endfunction()
