# `cmake --build build-windows --target windows_package`: the portable zip and the installer
# of cuentas for Windows (cmake/windows/Package.cmake), beside the build.
find_program(CUENTAS_MAKENSIS makensis REQUIRED)
find_program(CUENTAS_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -DBIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY} -DQT=${QT6_INSTALL_PREFIX}
        -DSOURCE=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DOUT=${CMAKE_BINARY_DIR}
        -DSTRIP=${CUENTAS_MINGW_STRIP} -DMAKENSIS=${CUENTAS_MAKENSIS}
        -P ${PROJECT_SOURCE_DIR}/cmake/windows/Package.cmake
    DEPENDS cuentas cuentas-cli
    COMMENT "Making the Windows installer and the portable zip"
    VERBATIM)
