# cuentas_add_test(NAME source... LIBS lib...): one Qt Test executable, run by ctest, with the
# tests' own support library (tests/support).
function(cuentas_add_test name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE cuentas_flags Qt6::Test cuentas_test_support ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(WIN32)
        # Under Wine, Qt Test prints nothing to a pipe: each suite writes its results to a file,
        # which scripts/windows-test reads for the counts and the reasons of the skips.
        add_test(NAME ${name} COMMAND ${name} -o ${CMAKE_BINARY_DIR}/test-results/${name}.txt,txt)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
