# cmake -DBUILD_DIR=... -DTARGET=... [-DEXPECTED=regex] -P build_probe.cmake: builds one target of the build tree, which
# must build when EXPECTED is empty, and otherwise must fail with a message that it matches.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT EXPECTED)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TARGET} does not build:\n${output}")
    endif()
    message(STATUS "${TARGET} builds")
elseif(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} builds, past the guard")
elseif(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${TARGET} fails to build, but not for want of the driver:\n${output}")
else()
    message(STATUS "${TARGET} does not build: ${CMAKE_MATCH_0}")
endif()
