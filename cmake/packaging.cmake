# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh
# configures for the /usr layout first). Everything the install rules put
# down goes into one package, cirrolink.

if(NOT CIRROLINK_BUILD_QT)
  return()
endif()
# The manual pages are written by running the programs: a cross build runs
# them under its emulator (qemu for arm64), which the toolchain file names.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
string(REPLACE ";" "|" man_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")

# The station's manual page is written for people, in English and Spanish;
# the companion programs' pages are written from their --help when built.
install(FILES ${PROJECT_SOURCE_DIR}/man/cirrolink.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/man/es/cirrolink.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
set(man_pages
  "cirrolink-page|runs the weather cycle's steps on a saved current-conditions page"
  "cirrolink-wxsite|local weather site serving current-conditions pages on 127.0.0.1"
  "cirrolink-uiss|UISS stand-in: plays UISS's side of the registry channel"
  "headingtape-host|a window hosting the ctlHeadingTape compass tape")
set(man_files)
foreach(entry IN LISTS man_pages)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 summary)
  set(page ${PROJECT_BINARY_DIR}/man/${name}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> "-DEMULATOR=${man_emulator}"
            -DNAME=${name} -DSUMMARY=${summary}
            -DVERSION=${PROJECT_VERSION} -DOUTPUT=${page} -P ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
    DEPENDS ${name} ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
    COMMENT "Writing the manual page of ${name}"
    VERBATIM)
  list(APPEND man_files ${page})
endforeach()
add_custom_target(cirrolink_man ALL DEPENDS ${man_files})
install(FILES ${man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# What Debian asks of every package: the licences of what it holds and its
# change log, compressed as dpkg expects it.
set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/docs/package/changelog.Debian > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/package/changelog.Debian
  COMMENT "Compressing the Debian change log"
  VERBATIM)
add_custom_target(cirrolink_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/docs/package/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cirrolink)

# The AppStream entry software centres list the program by.
install(FILES ${PROJECT_SOURCE_DIR}/station/org.cirrolink.Cirrolink.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The station as a systemd user service (`cirrolink --service`). User
# units live under lib/systemd/user whatever the multiarch library folder.
install(FILES ${PROJECT_SOURCE_DIR}/station/cirrolink.service DESTINATION lib/systemd/user)

# What the package holds, built without the tests: scripts/package.sh builds
# this target, and CPack's install step then builds nothing more.
add_custom_target(cirrolink_package_contents DEPENDS
  cirrolink
  cirrolink-page cirrolink-wxsite cirrolink-uiss headingtape-host
  HeadingTape headingtapeplugin cirrolink_icons cirrolink_data cirrolink_man cirrolink_changelog)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cirrolink)
set(CPACK_PACKAGE_VENDOR "Cirrolink")
set(CPACK_PACKAGE_CONTACT "Cirrolink maintainers <cirrolink@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "APRS weather station that hands its reports to UISS")
set(CPACK_PACKAGE_DESCRIPTION
  "Cirrolink reads the current conditions of a city picked from a catalogue,
shows the wind, temperature, humidity, visibility and pressure, composes an
APRS weather report and hands it to UISS through the per-user registry.
The package also holds the HeadingTape compass tape control (library,
headers and Qt Designer plugin), a local weather site and a UISS stand-in
for trying the station without a radio.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build's package is for the target's architecture, which CPack
# would otherwise take from this machine.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies come from the shared libraries the programs link
# (dpkg-shlibdeps), which CPack adds to the ones named here; the shlibs
# file lets others depend on libHeadingTape. No library names the
# certificate authorities, and without them no https source can be checked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates")
# Qt's own translations: without them a Spanish window's standard dialogs
# and buttons (Save, Cancel, the file dialog) stay in English. The station
# works without them, so they are recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
