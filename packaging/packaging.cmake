# Installation of both programs with their desktop entry, icon, AppStream metadata,
# manual pages and bash completion, and the Debian package made of it by CPack
# (scripts/package). Included by the top-level CMakeLists.txt after src/ui.
include(GNUInstallDirs)

option(VKT_PACKAGE "Make the manual pages and the Debian package (needs help2man)" OFF)

set(VKT_RELEASE_DATE "2026-12-23")
set(VKT_RELEASE_DATE_RFC2822 "Wed, 23 Dec 2026 12:00:00 +0000")
set(VKT_APPSTREAM_ID "org.example.vktarchive")
set(VKT_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VKT_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

if(TARGET vktarchive-cli)
  install(TARGETS vktarchive-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${VKT_PACKAGING_DIR}/vktarchive-cli.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vktarchive-cli)
endif()

# A homepage only where the project has one.
if(VKT_ABOUT_WEB)
  set(VKT_APPSTREAM_HOMEPAGE "  <url type=\"homepage\">${VKT_ABOUT_WEB}</url>\n")
else()
  set(VKT_APPSTREAM_HOMEPAGE "")
endif()
configure_file(${VKT_PACKAGING_DIR}/vktarchive.metainfo.xml.in
               ${VKT_PACKAGING_OUT}/${VKT_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${VKT_PACKAGING_OUT}/${VKT_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(NOT VKT_PACKAGE)
  return()
endif()

find_program(VKT_HELP2MAN help2man REQUIRED)
find_program(VKT_GZIP gzip REQUIRED)

# A manual page from the program's own --help and --version, run by its bare name so
# that no build folder appears in the page, with the sections of packaging/<program>.h2m
# (exit status, files) that a --help does not give.
function(vkt_manual_page target description)
  set(page ${VKT_PACKAGING_OUT}/${target}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:${target}>:$ENV{PATH}"
            QT_QPA_PLATFORM=offscreen
            ${VKT_HELP2MAN} --no-info --locale=C.UTF-8 --section=1 --name=${description}
            --include=${VKT_PACKAGING_DIR}/${target}.h2m --output=${page} ${target}
    COMMAND ${VKT_GZIP} -9nf ${page}
    DEPENDS ${target} ${VKT_PACKAGING_DIR}/${target}.h2m
    VERBATIM)
  add_custom_target(${target}-manual-page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
vkt_manual_page(vktarchive "viewer of a radiosonde sounding archive")
vkt_manual_page(vktarchive-cli "run the sounding archive viewer's commands without a window")

# Who makes the package. Debian needs a name with an address here (the control file and
# the changelog); it is the packager's, as Debian's own tools take it from DEBFULLNAME
# and DEBEMAIL, else the maker's when the build names an address.
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(VKT_DEFAULT_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
elseif(VKT_ABOUT_EMAIL)
  set(VKT_DEFAULT_MAINTAINER "${VKT_ABOUT_MAKER} <${VKT_ABOUT_EMAIL}>")
else()
  set(VKT_DEFAULT_MAINTAINER "Группа аэрологических программ <vktarchive@example.org>")
endif()
set(VKT_PACKAGE_MAINTAINER "${VKT_DEFAULT_MAINTAINER}" CACHE STRING
    "Maintainer of the Debian package: name <address>")
# The copyright's contact and source only where the project has them.
set(VKT_COPYRIGHT_CONTACT "")
if(VKT_ABOUT_EMAIL)
  string(APPEND VKT_COPYRIGHT_CONTACT "Upstream-Contact: ${VKT_ABOUT_MAKER} <${VKT_ABOUT_EMAIL}>\n")
endif()
if(VKT_ABOUT_WEB)
  string(APPEND VKT_COPYRIGHT_CONTACT "Source: ${VKT_ABOUT_WEB}\n")
endif()

# The package's own documents: the copyright and the changelog of a native package.
configure_file(${VKT_PACKAGING_DIR}/copyright.in ${VKT_PACKAGING_OUT}/copyright @ONLY)
configure_file(${VKT_PACKAGING_DIR}/changelog.in ${VKT_PACKAGING_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${VKT_PACKAGING_OUT}/changelog.gz
                   COMMAND ${VKT_GZIP} -9nkf ${VKT_PACKAGING_OUT}/changelog
                   DEPENDS ${VKT_PACKAGING_OUT}/changelog VERBATIM)
add_custom_target(vkt-changelog ALL DEPENDS ${VKT_PACKAGING_OUT}/changelog.gz)
install(FILES ${VKT_PACKAGING_OUT}/copyright ${VKT_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vktarchive)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VKT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(VKT_ABOUT_WEB)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VKT_ABOUT_WEB})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's platform plugin is loaded at run time, out of dpkg-shlibdeps' sight; the
# BUFR export and reader need ecCodes with its tables and samples (libeccodes-data).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libeccodes0, libeccodes-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "viewer of a radiosonde sounding archive\n"
    "An aerologist opens a flight of the upper-air station's archive (the files\n"
    "of the ground systems AVK-AP, AVK-M, AVK-LOT, MARL, Vektor and Vektor-M),\n"
    "reads its processed levels and looks at its charts: temperature, humidity\n"
    "and wind profiles, telemetry, radar coordinates, trajectory, ascent rate and\n"
    "a 3D track.\n"
    "A second flight can be drawn over the first for comparison. The levels and the\n"
    "track are exported as CSV, GPX, KML and CF netCDF documents, the flights as\n"
    "IGRA 2 station files and WMO BUFR TEMP messages.\n"
    ".\n"
    "The package holds the viewer vktarchive and the command line vktarchive-cli,\n"
    "which runs the same commands without a window for batch work.")
include(CPack)
