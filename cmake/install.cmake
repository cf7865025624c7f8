# Install rules: the game as a Linux player gets it. The command `zamianka` is a
# launcher that starts the real program (under libexec/) in a per-user folder
# linked to the data under share/zamianka/; beside them the desktop entry, the
# icon, the AppStream entry, the manual page and the licence.
include(GNUInstallDirs)

set(zamianka_app_id pl.zamianka.Zamianka)
set(zamianka_game_dir ${CMAKE_INSTALL_LIBEXECDIR}/zamianka)
set(zamianka_data_dir ${CMAKE_INSTALL_DATADIR}/zamianka)

install(TARGETS zamianka RUNTIME DESTINATION ${zamianka_game_dir})
foreach(folder grafika bajki muz)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder} DESTINATION ${zamianka_data_dir})
endforeach()

# The launcher finds the game and its data relative to its own folder, so the
# prefix can be chosen at install time (cmake --install --prefix) or moved later.
function(zamianka_path_from_bin out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH rel /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${dir})
    set(${out} "${rel}" PARENT_SCOPE)
  endif()
endfunction()
zamianka_path_from_bin(ZAMIANKA_LAUNCHER_GAME ${zamianka_game_dir}/zamianka)
zamianka_path_from_bin(ZAMIANKA_LAUNCHER_DATA ${zamianka_data_dir})
configure_file(${CMAKE_SOURCE_DIR}/dist/zamianka.in ${CMAKE_BINARY_DIR}/dist/zamianka @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/zamianka DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ZAMIANKA_MAN_DATA ${CMAKE_INSTALL_FULL_DATADIR}/zamianka)
configure_file(${CMAKE_SOURCE_DIR}/dist/zamianka.6.in ${CMAKE_BINARY_DIR}/dist/zamianka.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/zamianka.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_SOURCE_DIR}/dist/${zamianka_app_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${zamianka_app_id}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/icons/zamianka-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zamianka.png)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION ${CMAKE_INSTALL_DOCDIR})
