# cuentas_flags: the warnings and defines every target of the project builds with; each target
# links it privately. Sanitizers apply to the whole build, the fuzzer's own code included.
add_library(cuentas_flags INTERFACE)
target_compile_options(cuentas_flags INTERFACE -Wall -Wextra -Wshadow -Wold-style-cast
    $<$<BOOL:${CUENTAS_WERROR}>:-Werror>)
target_compile_definitions(cuentas_flags INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT)
# MinGW's GCC 12 at -O3 takes the std::string members of a request built in braces for
# uninitialised, in the tests that build one; the Linux build keeps the warning.
if(MINGW)
    target_compile_options(cuentas_flags INTERFACE -Wno-maybe-uninitialized)
endif()

if(CUENTAS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
