# The libraries of the phone build, built from their sources (paths from android/gradle.properties)
# and named as pkg-config names them on the desktop, so the game's CMake files serve both.
foreach(source SDL2 SDL2_IMAGE SDL2_TTF OPENAL SNDFILE JSON CURL)
  if(NOT IS_DIRECTORY "${FREECELL_${source}_SOURCE}")
    message(FATAL_ERROR "FREECELL_${source}_SOURCE is not a folder: '${FREECELL_${source}_SOURCE}' (see the README)")
  endif()
endforeach()

# Shared, as SDL's activity loads them by name (FreeCellActivity.getLibraries).
set(BUILD_SHARED_LIBS ON CACHE BOOL "" FORCE)
add_subdirectory(${FREECELL_SDL2_SOURCE} sdl2)
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)     # libpng and zlib from SDL_image's own copies
set(SDL2IMAGE_AVIF OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_WEBP OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_JXL OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_TIF OFF CACHE BOOL "" FORCE)
add_subdirectory(${FREECELL_SDL2_IMAGE_SOURCE} sdl2_image)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)       # FreeType and HarfBuzz likewise
add_subdirectory(${FREECELL_SDL2_TTF_SOURCE} sdl2_ttf)
set(ALSOFT_UTILS OFF CACHE BOOL "" FORCE)
set(ALSOFT_EXAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${FREECELL_OPENAL_SOURCE} openal)
set(BUILD_PROGRAMS OFF CACHE BOOL "" FORCE)
set(BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(ENABLE_EXTERNAL_LIBS ON CACHE BOOL "" FORCE)   # Ogg Vorbis for the music
add_subdirectory(${FREECELL_SNDFILE_SOURCE} sndfile)
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory(${FREECELL_JSON_SOURCE} json)

add_library(PkgConfig::SDL2 ALIAS SDL2)
add_library(PkgConfig::SDL2_IMAGE ALIAS SDL2_image)
add_library(PkgConfig::SDL2_TTF ALIAS SDL2_ttf)
add_library(PkgConfig::OPENAL ALIAS OpenAL)
add_library(PkgConfig::SNDFILE ALIAS sndfile)

# OpenSSL has no CMake build: libssl and libcrypto built for Android (one folder per ABI) are
# imported.
set(OPENSSL_ROOT_DIR ${FREECELL_OPENSSL_ROOT}/${ANDROID_ABI})
set(OPENSSL_USE_STATIC_LIBS ON)
list(APPEND CMAKE_FIND_ROOT_PATH ${OPENSSL_ROOT_DIR})  # the NDK searches only below its roots
find_package(OpenSSL REQUIRED COMPONENTS Crypto SSL)

# libcurl over that OpenSSL, HTTP and HTTPS only, linked into the game (CURL::libcurl). It has
# no certificate bundle: the game points it at the platform's authorities.
set(BUILD_CURL_EXE OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
set(HTTP_ONLY ON CACHE BOOL "" FORCE)
set(CURL_USE_OPENSSL ON CACHE BOOL "" FORCE)
set(CURL_USE_LIBSSH2 OFF CACHE BOOL "" FORCE)
set(CURL_USE_LIBPSL OFF CACHE BOOL "" FORCE)
set(CURL_CA_BUNDLE none CACHE STRING "" FORCE)
set(CURL_CA_PATH none CACHE STRING "" FORCE)
set(USE_LIBIDN2 OFF CACHE BOOL "" FORCE)
set(ENABLE_MANUAL OFF CACHE BOOL "" FORCE)
add_subdirectory(${FREECELL_CURL_SOURCE} curl)
