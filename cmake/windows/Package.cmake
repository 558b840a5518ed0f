# cmake -P: the portable folder of cuentas for Windows, its zip and its NSIS installer. Given
# BIN (the built programs), QT (the Windows Qt), SOURCE, VERSION, OUT, STRIP, MAKENSIS.
set(name cuentas-${VERSION})
set(files ${OUT}/${name})
file(REMOVE_RECURSE ${files})
file(MAKE_DIRECTORY ${files}/platforms ${files}/translations ${files}/licencias)

# The DLLs the programs load, listed: Qt's own (Fusion is inside Qt6Widgets, Windows printing
# inside Qt6PrintSupport) and the MinGW runtime, found where Debian's MinGW-w64 puts them.
file(COPY ${BIN}/cuentas.exe ${BIN}/cuentas-cli.exe ${SOURCE}/assets/cuentas.htm
     DESTINATION ${files})
foreach(module Core Gui Widgets PrintSupport)
    file(COPY ${QT}/bin/Qt6${module}.dll DESTINATION ${files})
endforeach()
# The windows' platform, and the offscreen one on which cuentas-cli draws without a display.
file(COPY ${QT}/plugins/platforms/qwindows.dll ${QT}/plugins/platforms/qoffscreen.dll
     DESTINATION ${files}/platforms)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    find_file(found_${runtime} ${runtime} PATHS /usr/lib/gcc/x86_64-w64-mingw32/12-posix
              /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
    file(COPY ${found_${runtime}} DESTINATION ${files})
endforeach()
# Qt's Spanish for its own dialogs, looked for beside the program (qt.conf).
if(EXISTS /usr/share/qt6/translations/qtbase_es.qm)
    file(COPY /usr/share/qt6/translations/qtbase_es.qm DESTINATION ${files}/translations)
endif()
file(WRITE ${files}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
file(GLOB_RECURSE binaries ${files}/*.exe ${files}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

# The licences: GPL-3+ for cuentas, LGPL-3 for Qt with the offer of its source, OFL for the
# fonts built into the programs. Text files with Windows' line ends, for Notepad.
function(licence from to)
    file(READ ${from} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${files}/licencias/${to} "${text}")
endfunction()
licence(${SOURCE}/COPYING COPYING.txt)
licence(${SOURCE}/assets/debian/copyright copyright.txt)
licence(/usr/share/common-licenses/LGPL-3 Qt-LGPL-3.txt)
licence(${SOURCE}/assets/windows/Qt-fuente.txt Qt-fuente.txt)
foreach(package fonts-liberation2 fonts-sil-andika)
    licence(/usr/share/doc/${package}/copyright ${package}-copyright.txt)
endforeach()

# The portable zip: the folder as it is, to be unpacked anywhere.
file(REMOVE ${OUT}/${name}-windows.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${name}-windows.zip --format=zip ${name}
                WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)

# The uninstaller removes what was installed, file by file, then the folders, deepest first.
file(GLOB_RECURSE installed RELATIVE ${files} ${files}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${files} ${files}/*)
list(REMOVE_ITEM folders ${installed})
list(SORT folders ORDER DESCENDING)
set(removal "")
foreach(file ${installed})
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND removal "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder ${folders})
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND removal "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${OUT}/installed-files.nsh "${removal}")

file(COPY ${SOURCE}/assets/windows/cuentas.ico DESTINATION ${OUT})
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DFILES=${files}
                -DOUTPUT=${OUT}/${name}-setup.exe -DFILELIST=${OUT}/installed-files.nsh
                ${SOURCE}/assets/windows/cuentas.nsi
                WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)
