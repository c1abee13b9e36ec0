# Installing Quorvane, and its packages: a Debian package on Linux (cpack -G DEB in
# build/release), a zip for Windows (cpack in build/windows). The Windows installer is made
# by cmake/WindowsInstaller.cmake.

set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane Project")
set(CPACK_PACKAGE_CONTACT "The Quorvane Project <maintainers@quorvane.example.org>")
set(CPACK_PACKAGE_VERSION ${QUORVANE_RELEASE})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorvane.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "counting puzzle: the entry codes a burglar might try")
# Lines within 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "A door lock's entry code is a three-digit odd number with no repeated digit:
how many codes might a burglar have to try? Quorvane tries every number from
100 to 999, tells how many codes it counted, and then shows how the same number
follows from a little counting.")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
# The packages' files are dated as the build is (cmake/Reproducible.cmake), unless cpack
# runs with a SOURCE_DATE_EPOCH of its own.
set(CPACK_QUORVANE_SOURCE_DATE_EPOCH ${QUORVANE_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageDates.cmake)

if(WIN32)
    install(TARGETS Quorvane RUNTIME DESTINATION .)
    install(FILES res/README.txt DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "Quorvane-${CPACK_PACKAGE_VERSION}-windows")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    include(GNUInstallDirs)
    set(id ${QUORVANE_DESKTOP_ID})
    # A game, where Debian keeps games: PREFIX/games, with its manual page in section 6.
    install(TARGETS Quorvane RUNTIME DESTINATION games)
    set(doc ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
    set(compressed ${CMAKE_BINARY_DIR}/compressed)
    set(manual_page ${compressed}/Quorvane.6.gz)
    set(changelog ${compressed}/changelog.gz)
    # gzip -n keeps the file's name and time out of it, so that the package reproduces.
    add_custom_command(OUTPUT ${manual_page} ${changelog}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
        COMMAND sh -c "gzip -9n <\"$1\" >\"$2\" && gzip -9n <\"$3\" >\"$4\""
                compress ${PROJECT_SOURCE_DIR}/res/linux/Quorvane.6 ${manual_page}
                ${PROJECT_SOURCE_DIR}/res/linux/debian/changelog ${changelog}
        DEPENDS res/linux/Quorvane.6 res/linux/debian/changelog
        VERBATIM)
    add_custom_target(compressed_documents ALL DEPENDS ${manual_page} ${changelog})
    install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${changelog} res/linux/debian/copyright DESTINATION ${doc})
    # The package adds the override for the word lintian finds in the program's instructions
    # where it finds it (DebianSpellingOverrides.cmake).
    install(FILES res/linux/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quorvane)
    install(FILES res/linux/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES res/linux/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY res/linux/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES res/Quorvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${id}.svg)

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_QUORVANE_STRIP ${CMAKE_STRIP})
    set(CPACK_QUORVANE_NAM_OVERRIDE ${PROJECT_SOURCE_DIR}/res/linux/debian/lintian-overrides-nam)
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStrip.cmake
        ${PROJECT_SOURCE_DIR}/cmake/DebianSpellingOverrides.cmake)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The window is laid out for Arial; Liberation Sans has its metrics.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
    # Without it a Wayland desktop runs the program through Xwayland, which blurs its text.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
endif()

include(CPack)
