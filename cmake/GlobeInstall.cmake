# Installing the program the way it reads its pictures: the program, globe-render
# and the five pictures together in <prefix>/lib/globe/, with links to both
# programs in <prefix>/bin/. Each program takes its folder from its resolved
# executable, so a run through a link still finds the pictures. Besides: the
# desktop entry, the icon in the hicolor theme, the AppStream metainfo and the
# manual page of globe-render (made in GlobeDesktopFiles.cmake).

set(GLOBE_VERSION ${PROJECT_VERSION})
set(GLOBE_APP_ID org.example.globe CACHE STRING
    "Reverse-DNS name of the desktop entry, the icon and the AppStream component")
set(GLOBE_PROGRAM_FOLDER lib/globe CACHE STRING
    "Folder under the prefix for the programs and their pictures")
set(GLOBE_BIN_FOLDER bin)
set(GLOBE_SHARE_FOLDER share)

include(${CMAKE_CURRENT_LIST_DIR}/GlobeDesktopFiles.cmake)

install(TARGETS globe globe-render RUNTIME DESTINATION ${GLOBE_PROGRAM_FOLDER})
install(TARGETS globe_render_video LIBRARY DESTINATION ${GLOBE_PROGRAM_FOLDER})
# The pictures make-pictures makes, as its folder lists them.
get_directory_property(pictures DIRECTORY ${PROJECT_SOURCE_DIR}/tools/make_pictures DEFINITION GLOBE_PICTURES)
if(NOT pictures)
  message(FATAL_ERROR "tools/make_pictures lists no GLOBE_PICTURES to install")
endif()
install(FILES ${pictures} DESTINATION ${GLOBE_PROGRAM_FOLDER})

# Relative links ("../lib/globe/globe"), made in the build folder and installed
# as links, so that they hold under any prefix and DESTDIR and are listed in
# the install manifest.
file(RELATIVE_PATH programs_from_bin /${GLOBE_BIN_FOLDER} /${GLOBE_PROGRAM_FOLDER})
foreach(program globe globe-render)
  file(CREATE_LINK ${programs_from_bin}/${program} ${GLOBE_INSTALL_FILES}/bin/${program} SYMBOLIC)
  install(FILES ${GLOBE_INSTALL_FILES}/bin/${program} DESTINATION ${GLOBE_BIN_FOLDER})
endforeach()

install(FILES ${GLOBE_INSTALL_FILES}/${GLOBE_APP_ID}.desktop DESTINATION ${GLOBE_SHARE_FOLDER}/applications)
install(FILES ${GLOBE_INSTALL_FILES}/${GLOBE_APP_ID}.metainfo.xml DESTINATION ${GLOBE_SHARE_FOLDER}/metainfo)
install(DIRECTORY ${GLOBE_INSTALL_FILES}/icons/hicolor DESTINATION ${GLOBE_SHARE_FOLDER}/icons)
install(FILES ${GLOBE_INSTALL_FILES}/globe-render.1.gz DESTINATION ${GLOBE_SHARE_FOLDER}/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${GLOBE_SHARE_FOLDER}/doc/globe)

# What an install needs built, without the tests: `cmake --build . --target installed_files`.
add_custom_target(installed_files)
add_dependencies(installed_files globe globe-render globe_render_video pictures desktop_files)

# Removes what the install manifest lists, then the folders that are left empty,
# up to the prefix: `cmake --build . --target uninstall`, or with another prefix
# `cmake -DPREFIX=... -P <build>/uninstall.cmake`.
configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/GlobePackage.cmake)
