# The programs' manual pages, in Spanish, made by help2man from their --help and --version and
# installed gzipped (gzip -9n, as Debian wants them). help2man writes its own headings (NOMBRE,
# SINOPSIS, OPCIONES) in the language of the locale it runs in; es_ES.UTF-8 is compiled into the
# build folder, so the machine needs the locale's source (Debian: locales), not the locale.
find_program(CUENTAS_HELP2MAN help2man)
find_program(CUENTAS_LOCALEDEF localedef)
find_program(CUENTAS_GZIP gzip)
set(CUENTAS_LOCALE_SOURCE /usr/share/i18n/locales/es_ES)
if(CMAKE_CROSSCOMPILING)
    return()
endif()
if(NOT CUENTAS_HELP2MAN OR NOT CUENTAS_LOCALEDEF OR NOT CUENTAS_GZIP
   OR NOT EXISTS ${CUENTAS_LOCALE_SOURCE})
    message(WARNING "No manual pages: they need help2man, localedef, gzip and "
                    "${CUENTAS_LOCALE_SOURCE} (Debian: help2man, locales)")
    return()
endif()

set(manual_locales ${CMAKE_BINARY_DIR}/locale)
set(manual_locale ${manual_locales}/es_ES.UTF-8/LC_CTYPE)
add_custom_command(OUTPUT ${manual_locale}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${manual_locales}
    COMMAND ${CUENTAS_LOCALEDEF} -i es_ES -f UTF-8 ${manual_locales}/es_ES.UTF-8
    COMMENT "Compiling the es_ES.UTF-8 locale for the manual pages"
    VERBATIM)

# cuentas_manual_page(TARGET): the page of the program TARGET, with the extra sections of
# assets/man/TARGET.h2m; its NOMBRE is there too, as help2man mangles accents in --name.
set(manual_pages)
function(cuentas_manual_page target)
    set(extra ${PROJECT_SOURCE_DIR}/assets/man/${target}.h2m)
    set(page ${CMAKE_BINARY_DIR}/man/${target}.1)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        # The sanitizers' leak report at exit would fail the program's run.
        COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${manual_locales} ASAN_OPTIONS=detect_leaks=0
            ${CUENTAS_HELP2MAN} --no-info --locale=es_ES.UTF-8 --section=1
            --include=${extra} --output=${page} $<TARGET_FILE:${target}>
        COMMAND ${CUENTAS_GZIP} -9nf ${page}
        DEPENDS ${target} ${manual_locale} ${extra}
        COMMENT "Writing the manual page of ${target}"
        VERBATIM)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    set(manual_pages ${manual_pages} ${page}.gz PARENT_SCOPE)
endfunction()

foreach(program cuentas cuentas-cli)
    if(TARGET ${program})
        cuentas_manual_page(${program})
    endif()
endforeach()
add_custom_target(cuentas_manual_pages ALL DEPENDS ${manual_pages})
