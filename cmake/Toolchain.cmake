# Compiler flags, the compiler cache and the precompiled standard headers.

set(VERMILION_FLAGS "-O2" CACHE STRING "Optimisation and debugging flags")
option(VERMILION_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

if(DEFINED ENV{XDG_CACHE_HOME})
  set(VERMILION_CACHE $ENV{XDG_CACHE_HOME}/vermilion)
else()
  set(VERMILION_CACHE $ENV{HOME}/.cache/vermilion)
endif()

# Formulas must give the same digits on every machine, so no fused multiply-add.
add_compile_options(-std=c++20 -ffp-contract=off -Wall -Wextra -Wshadow-field-in-constructor-modified -Werror
                    -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

separate_arguments(codeFlags UNIX_COMMAND "${VERMILION_FLAGS} -pthread -ffunction-sections")
set(linkFlags -pthread -Wl,--gc-sections)
if(VERMILION_SANITIZE)
  list(APPEND codeFlags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  list(APPEND linkFlags -fsanitize=address,undefined)
endif()

# CMake's own precompiled headers lie in the build folder and so miss the compiler cache between checkouts. This one
# lies in the user's cache, under a name made of everything that goes into it.
set(prelude ${CMAKE_CURRENT_LIST_DIR}/prelude.hpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${prelude})
file(READ ${prelude} preludeText)
find_file(FMT_HEADER fmt/format.h REQUIRED)
file(TIMESTAMP ${FMT_HEADER} fmtStamp)
string(MD5 preludeKey "${CMAKE_CXX_COMPILER_VERSION};${codeFlags};${preludeText};${fmtStamp}")
set(preludeDir ${VERMILION_CACHE}/prelude/${preludeKey})
file(MAKE_DIRECTORY ${preludeDir})
file(LOCK ${preludeDir} DIRECTORY)
if(NOT EXISTS ${preludeDir}/prelude.pch)
  file(WRITE ${preludeDir}/prelude.hpp "${preludeText}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -ffp-contract=off ${codeFlags} -fpch-instantiate-templates
                          -Xclang -fno-pch-timestamp -x c++-header ${preludeDir}/prelude.hpp
                          -o ${preludeDir}/prelude.pch COMMAND_ERROR_IS_FATAL ANY)
endif()
file(LOCK ${preludeDir} DIRECTORY RELEASE)

# What every target of the game links in order to be compiled this way.
add_library(options INTERFACE)
target_compile_options(options INTERFACE ${codeFlags} "SHELL:-Xclang -include-pch -Xclang ${preludeDir}/prelude.pch")
target_link_options(options INTERFACE ${linkFlags})
target_include_directories(options INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(options INTERFACE fmt)
