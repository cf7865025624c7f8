# Install rules: the game as a Linux player gets it. The command `zamianka` is a
# launcher that starts the real program (under libexec/), which reads the data
# under share/zamianka/data/ and keeps the player's files in a per-user folder;
# beside them the desktop entry, the icon, the AppStream entry, the manual page
# and the licence.
include(GNUInstallDirs)

set(zamianka_app_id pl.zamianka.Zamianka)
set(zamianka_game_dir ${CMAKE_INSTALL_LIBEXECDIR}/zamianka)
# The installed data has a folder of its own below the game's folder: installed
# with the prefix ~/.local, share/zamianka is also the player's folder, where an
# install must never write over the player's own files.
set(zamianka_data_dir ${CMAKE_INSTALL_DATADIR}/zamianka/data)

install(TARGETS zamianka RUNTIME DESTINATION ${zamianka_game_dir})
foreach(folder grafika bajki muz)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder} DESTINATION ${zamianka_data_dir})
endforeach()

# The launcher finds the game and its data relative to its own folder, so the
# prefix can be chosen at install time (cmake --install --prefix), staged under
# DESTDIR, or moved later.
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

# The manual page names the installed data, so it is written when the prefix is
# final: at install time, where `cmake --install --prefix` has set it.
if(IS_ABSOLUTE "${zamianka_data_dir}")
  set(man_data "${zamianka_data_dir}")
else()
  set(man_data "\${CMAKE_INSTALL_PREFIX}/${zamianka_data_dir}")
endif()
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(ZAMIANKA_MAN_DATA \"${man_data}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/dist/zamianka.6.in\" \"${CMAKE_BINARY_DIR}/dist/zamianka.6\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/dist/zamianka.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Desktops and software centres look in share/applications, share/metainfo and
# share/icons only, so these stay there when the data goes elsewhere (Debian's
# games put it in share/games).
set(ZAMIANKA_SCREENSHOTS_URL "https://zamianka.example/docs" CACHE STRING
  "Web address of the published docs/ folder, for the screenshots of the AppStream entry")
configure_file(${CMAKE_SOURCE_DIR}/dist/${zamianka_app_id}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${zamianka_app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${zamianka_app_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${zamianka_app_id}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/icons/zamianka-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps RENAME zamianka.png)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION ${CMAKE_INSTALL_DOCDIR})
