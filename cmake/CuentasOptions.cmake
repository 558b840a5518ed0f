# cuentas_flags: the warnings and defines every target of the project builds with; each target
# links it privately. Sanitizers apply to the whole build, the fuzzer's own code included.
add_library(cuentas_flags INTERFACE)
target_compile_options(cuentas_flags INTERFACE -Wall -Wextra -Wshadow -Wold-style-cast
    $<$<BOOL:${CUENTAS_WERROR}>:-Werror>)
target_compile_definitions(cuentas_flags INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT)

if(CUENTAS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
