# The Windows game: a program of the GUI subsystem (no console window) linked
# statically, so that it needs no DLL beyond Windows' own, with its icon,
# version information and manifest built in.
enable_language(RC)
set_target_properties(zamianka PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(zamianka PRIVATE -static -static-libgcc -static-libstdc++)

set(ZAMIANKA_FILE_VERSION ${PROJECT_VERSION}.0)
string(REPLACE "." "," ZAMIANKA_RC_VERSION ${ZAMIANKA_FILE_VERSION})
set(ZAMIANKA_ICO ${CMAKE_BINARY_DIR}/icons/zamianka.ico)
set(ZAMIANKA_MANIFEST ${CMAKE_BINARY_DIR}/dist/zamianka.manifest)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/zamianka.manifest.in ${ZAMIANKA_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/zamianka.rc.in ${CMAKE_BINARY_DIR}/dist/zamianka.rc @ONLY)
target_sources(zamianka PRIVATE ${CMAKE_BINARY_DIR}/dist/zamianka.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/dist/zamianka.rc PROPERTIES
  OBJECT_DEPENDS "${ZAMIANKA_ICO};${ZAMIANKA_MANIFEST}")

# The folder that the installer and the portable zip hold: the game, its data
# beside it, and the licences of the game and of every library in it.
install(TARGETS zamianka RUNTIME DESTINATION .)
foreach(folder grafika bajki muz)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder} DESTINATION .)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE RENAME LICENSE.txt DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/NOTICE RENAME NOTICE.txt DESTINATION .)
install(DIRECTORY ${ZAMIANKA_WINDOWS_DEPS}/share/licences/ DESTINATION licences)
install(FILES ${ZAMIANKA_ICO} DESTINATION .)
