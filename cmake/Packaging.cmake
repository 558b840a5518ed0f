# Installing and packaging: `cmake --install` and `cpack -G DEB`. Included near the end of the
# top-level CMakeLists.txt, once the programs' targets exist. The windowed program installs its
# own files (src/app/gui); the command-line program is installed here.
include(GNUInstallDirs)

if(TARGET cuentas-cli)
    install(TARGETS cuentas-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CPACK_PACKAGE_NAME cuentas)
set(CPACK_PACKAGE_VENDOR "Velarmo")
set(CPACK_PACKAGE_CONTACT "Velarmo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hojas de cuentas de dividir para imprimir")
set(CPACK_PACKAGE_DESCRIPTION
    "Prepara hojas A4 de divisiones para niños, de ocho tipos, con números al azar y, si se \
quiere, las soluciones al pie; las muestra, las imprime o las guarda como PDF o RTF. Incluye \
cuentas-cli, que crea las mismas hojas desde la línea de órdenes.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY cuentas)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries the programs link, found by dpkg-shlibdeps from the installed files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Spanish texts for the standard dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
