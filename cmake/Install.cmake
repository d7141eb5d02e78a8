# What `cmake --install` puts under the prefix: the game and its tool in bin/, the assets in
# share/tessellune/ (where the installed game looks for them), and the desktop entry, the
# application icon at the usual sizes and the AppStream metadata where desktops look for them.
include(GNUInstallDirs)

set(TESSELLUNE_APP_ID "io.github.tessellune.Tessellune" CACHE STRING
    "Reverse-DNS identifier of the desktop application (desktop entry, icon and metadata names)")
set(TESSELLUNE_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS tessellune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tessellune-tool)
    install(TARGETS tessellune-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY "${TESSELLUNE_ASSETS_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/tessellune)
install(FILES LICENSE CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(_desktop_dir "${CMAKE_BINARY_DIR}/desktop")
configure_file(desktop/tessellune.desktop.in "${_desktop_dir}/${TESSELLUNE_APP_ID}.desktop" @ONLY)
configure_file(desktop/tessellune.metainfo.xml.in "${_desktop_dir}/${TESSELLUNE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_desktop_dir}/${TESSELLUNE_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${_desktop_dir}/${TESSELLUNE_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES "${TESSELLUNE_ASSETS_DIR}/icons/tessellune.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TESSELLUNE_APP_ID}.svg)
foreach(_size ${TESSELLUNE_ICON_SIZES})
    install(FILES "${TESSELLUNE_ASSETS_DIR}/icons/tessellune-${_size}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME ${TESSELLUNE_APP_ID}.png)
endforeach()
