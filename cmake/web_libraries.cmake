# The browser build's libraries: built from Debian's sources with emscripten by
# tools/deps/build_web.sh into ZAMIANKA_WEB_PREFIX. They are linked by their
# full paths, as emcc takes -lSDL2, -ljpeg, -lpng and -lz as requests for its
# own ports, which would be downloaded. The targets carry the names the
# desktop build's package look-ups give, so the rest of the build is the same.
set(ZAMIANKA_WEB_PREFIX "" CACHE PATH "Where tools/deps/build_web.sh installed the browser build's libraries")
if(NOT EXISTS "${ZAMIANKA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ZAMIANKA_WEB_PREFIX (${ZAMIANKA_WEB_PREFIX}) holds no libraries: run tools/setup.sh web")
endif()
set(web_lib ${ZAMIANKA_WEB_PREFIX}/lib)
set(web_include ${ZAMIANKA_WEB_PREFIX}/include)

function(web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include};${web_include}/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
web_library(PkgConfig::SDL2 ${web_lib}/libSDL2.a)
web_library(PkgConfig::SDLMIXER ${web_lib}/libSDL2_mixer.a PkgConfig::SDL2)
web_library(PkgConfig::PNG ${web_lib}/libpng16.a ${web_lib}/libz.a)
web_library(JPEG::JPEG ${web_lib}/libjpeg.a)
web_library(PkgConfig::ALLEGRO ${web_lib}/libloadpng.a ${web_lib}/liballeg.a PkgConfig::PNG)
# The game's test programs built with the same compiler and libraries to run
# under node, in place of the site: a computer's system and host layers over
# node's own file system (see tests/CMakeLists.txt).
option(ZAMIANKA_NODE_TESTS "Build the test programs to run under node instead of the site" OFF)
if(ZAMIANKA_NODE_TESTS)
  web_library(GTest::gtest ${web_lib}/libgtest.a)
  web_library(GTest::gtest_main ${web_lib}/libgtest_main.a GTest::gtest)
  web_library(PkgConfig::JPGALLEG ${web_lib}/libjpgalleg.a PkgConfig::ALLEGRO)
  web_library(ZLIB::ZLIB ${web_lib}/libz.a)
endif()
# Without threads: the music layer reads its files when first asked.
add_library(Threads::Threads INTERFACE IMPORTED)
set(ZAMIANKA_THREADS 0)
# emscripten's JavaScript optimiser, run at the link, finds Debian's acorn here,
# in a rebuild from the build folder too.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
