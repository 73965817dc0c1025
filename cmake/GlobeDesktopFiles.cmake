# The files a desktop install adds around the program, made in
# <build>/install-files/: the icon, the desktop entry, the AppStream metainfo
# and the manual page of globe-render.

set(GLOBE_INSTALL_FILES ${CMAKE_BINARY_DIR}/install-files)
file(MAKE_DIRECTORY ${GLOBE_INSTALL_FILES}/bin)

configure_file(${PROJECT_SOURCE_DIR}/packaging/globe.desktop.in
               ${GLOBE_INSTALL_FILES}/${GLOBE_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/globe.metainfo.xml.in
               ${GLOBE_INSTALL_FILES}/${GLOBE_APP_ID}.metainfo.xml @ONLY)

# The icon: a lit globe that globe-render draws from the day map, scaled down
# by make-icons. With the 2-D window from (-1.25, -1.25) to (2.75, 1.75) on the
# 1024 x 768 view, a unit of the view plane is 1024 / 4 = 256 pixels, so the
# globe is the disc of radius 256 around column 1.25 * 256 = 320 and row
# 1.75 * 256 = 448 (counted from the top).
set(GLOBE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_frame ${GLOBE_INSTALL_FILES}/icon-frame)
set(icon_files)
foreach(size ${GLOBE_ICON_SIZES})
  list(APPEND icon_files ${GLOBE_INSTALL_FILES}/icons/hicolor/${size}x${size}/apps/${GLOBE_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND globe-render --dir ${CMAKE_BINARY_DIR} --frames 1 --out ${icon_frame} --sun
          --x1 -1.25 --x2 2.75 --y1 -1.25 --y2 1.75 --obs-lat 20 --sun-lat 15 --sun-lon 5 > /dev/null
  COMMAND make-icons ${icon_frame}-0.png 320 448 256 ${GLOBE_APP_ID}
          ${GLOBE_INSTALL_FILES}/icons/hicolor ${GLOBE_ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E rm ${icon_frame}-0.png
  DEPENDS globe-render make-icons ${CMAKE_BINARY_DIR}/EarthMap.png ${CMAKE_BINARY_DIR}/VESZEM1.png
  COMMENT "Making the program's icon from a frame of globe-render"
)

# The manual page of globe-render, from its --help.
find_program(HELP2MAN help2man REQUIRED)
set(man_page ${GLOBE_INSTALL_FILES}/globe-render.1)
add_custom_command(
  OUTPUT ${man_page}.gz
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --version-string=${GLOBE_VERSION}
          "--name=render frames of the spinning globe without a window"
          --output=${man_page} $<TARGET_FILE:globe-render>
  COMMAND gzip -9 -n -f ${man_page}
  DEPENDS globe-render
  COMMENT "Making the manual page of globe-render"
  VERBATIM
)

add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${man_page}.gz)
# The icon frame is drawn from the pictures.
add_dependencies(desktop_files pictures)
