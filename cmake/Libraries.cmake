# The system libraries, grouped by who may call them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET zlib libzip libcrypto simdjson)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz libcurl
                  libsecret-1)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The mixer's codecs ask for feature macros that clash with the precompiled headers.
set_property(TARGET PkgConfig::Platform PROPERTY INTERFACE_COMPILE_OPTIONS "")
