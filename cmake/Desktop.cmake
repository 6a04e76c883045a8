# What a desktop needs to list the installed game: an entry for its menus, the icon in the sizes of the
# standard theme, and a description for software centres. All three go by the one application id.
set(NILO_APP_ID net.nilodream.nilo)
# The baker names the icons after their drawing.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/assets/icons/${NILO_APP_ID}.svg)
    message(FATAL_ERROR "The icon's drawing must be assets/icons/${NILO_APP_ID}.svg")
endif()

set(desktop_sources ${PROJECT_SOURCE_DIR}/assets/desktop)
set(desktop_files ${PROJECT_BINARY_DIR}/desktop)
configure_file(${desktop_sources}/nilo.desktop.in ${desktop_files}/${NILO_APP_ID}.desktop @ONLY)
configure_file(${desktop_sources}/nilo.metainfo.xml.in ${desktop_files}/${NILO_APP_ID}.metainfo.xml @ONLY)

install(FILES ${desktop_files}/${NILO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_files}/${NILO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${NILO_DATA_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
