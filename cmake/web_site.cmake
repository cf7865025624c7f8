# The site: the game compiled to WebAssembly with the files the menu needs
# packed beside it, the pictures as files of their own fetched when a round
# needs them, and the page. Everything lands in site/ in the build folder.
set(site ${CMAKE_BINARY_DIR}/site)
set(web_src ${CMAKE_SOURCE_DIR}/platform/web)

# The start-up files: the fonts, the pointer, the icon, the menu's artwork and
# the sounds; packed into one download, as the menu needs all of them at once.
set(start_files ${CMAKE_BINARY_DIR}/web-start)
add_custom_target(web_start_files
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${start_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${start_files}/grafika
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/muz ${start_files}/muz
  COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_BINARY_DIR}/grafika -DTO=${start_files}/grafika
    -P ${CMAKE_SOURCE_DIR}/cmake/web_copy_start.cmake
  VERBATIM)
add_dependencies(web_start_files game_data)
add_dependencies(zamianka web_start_files)

set_target_properties(zamianka PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(zamianka PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  # SDL's audio calls these from its own JavaScript; nothing else pulls them in.
  # They are read from a file, as their names begin with a $.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/library_functions.txt
  --pre-js ${web_src}/pre.js
  --preload-file ${start_files}@/zamianka)
set_property(TARGET zamianka APPEND PROPERTY LINK_DEPENDS ${web_src}/pre.js)

# The pictures, and the page around the game.
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/grafika
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/bajki ${site}/bajki
  COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_BINARY_DIR}/grafika -DTO=${site}/grafika -DPICTURES=1
    -P ${CMAKE_SOURCE_DIR}/cmake/web_copy_start.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${web_src}/index.html ${web_src}/sw.js ${web_src}/manifest.webmanifest
    ${CMAKE_BINARY_DIR}/icons/zamianka-192.png ${CMAKE_BINARY_DIR}/icons/zamianka-512.png ${site}
  VERBATIM)
add_dependencies(web_site zamianka)
