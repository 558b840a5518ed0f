# Installing and packaging: `cmake --install` and `cpack -G DEB`. Included near the end of the
# top-level CMakeLists.txt, once the programs' targets exist. The windowed program installs its
# own files (src/app/gui); the command-line program is installed here.
include(GNUInstallDirs)

if(TARGET cuentas-cli)
    install(TARGETS cuentas-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ManualPages.cmake)

# Debian's notices: the copyright file in its machine-readable form, and the changelog, which
# a package whose version has no Debian revision ships as changelog.gz.
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/debian/changelog
        ${CMAKE_BINARY_DIR}/changelog
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/debian/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(cuentas_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/assets/debian/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME cuentas)
set(CPACK_PACKAGE_VENDOR "Velarmo")
set(CPACK_PACKAGE_CONTACT "Proyecto cuentas <cuentas@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hojas de cuentas de dividir para imprimir")
# Lines of at most 80 characters, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION
    "Prepara hojas A4 de divisiones para niños, de ocho tipos, con números al azar
y, si se quiere, las soluciones al pie; las muestra, las imprime o las guarda
como PDF o RTF. Incluye cuentas-cli, que crea las mismas hojas desde la línea
de órdenes.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://cuentas.example.org/)
set(CPACK_PACKAGE_INSTALL_DIRECTORY cuentas)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt libraries the programs link, found by dpkg-shlibdeps from the installed files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Spanish texts for the standard dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
