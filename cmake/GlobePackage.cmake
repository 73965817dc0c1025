# `make package` (or `cpack` in the build folder): a Debian package with the
# same layout as an install, under /usr. dpkg-shlibdeps works out the libraries
# the two programs need.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME globe)
set(CPACK_PACKAGE_VERSION ${GLOBE_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Globe developers <globe@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spinning Earth globe, drawn in software")
set(CPACK_PACKAGE_DESCRIPTION
"Globe draws the Earth as a sphere seen from an observer at a chosen latitude,
with a day map, a day map with clouds and the night lights wrapped on it, and
turns it under a fixed sun that shades the land, puts a glint on the sea and
lets the city lights show on the dark side. The package holds the program,
its menu entry and icon, and globe-render, which draws the same frames to PNG
files without a window.

Imagery courtesy of NASA / Visible Earth: the day map is NASA's Blue Marble,
the night lights NASA's Earth at Night (as shipped in xplanet-images). The
clouds and the starry sky are generated.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, so the libraries' own
# dependencies do not name them: the Wayland one is asked for here.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
