# The libraries of the web page: built for WebAssembly by scripts/web.sh from
# Debian's source packages into one prefix (CMAKE_PREFIX_PATH), and named
# here as the desktop build names the system's, so that the backends'
# CMake files serve both builds.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(box2d REQUIRED)

find_path(FR_WEB_SDL_INCLUDE SDL.h PATH_SUFFIXES SDL2 REQUIRED)
get_filename_component(FR_WEB_PREFIX "${FR_WEB_SDL_INCLUDE}/../.." ABSOLUTE)

function(fr_web_library target)
  set(files)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      list(APPEND files ${lib})
    else()
      set(file "${FR_WEB_PREFIX}/lib/lib${lib}.a")
      if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing: run scripts/web.sh, which builds it")
      endif()
      list(APPEND files "${file}")
    endif()
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${FR_WEB_SDL_INCLUDE};${FR_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

fr_web_library(PkgConfig::SDL2 SDL2)
fr_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype PkgConfig::SDL2)
fr_web_library(PkgConfig::SDL2_IMAGE SDL2_image PkgConfig::SDL2)
fr_web_library(PkgConfig::SDL2_MIXER SDL2_mixer PkgConfig::SDL2)

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/platform/web/libcxx_compat.h>")
add_compile_options(-Wno-unknown-warning-option)
