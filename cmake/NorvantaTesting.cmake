# norvanta_test(tst_name SOURCES a.cpp ... LIBS norvanta_x ... [NO_RUN])
# One executable per concern, run headless by CTest; it links the libraries
# it tests and sees only their headers and those of tests/, and waits at exit
# for QtTest's own thread to be gone (tests/WatchdogExit.cpp). NO_RUN builds
# it only, for tests that run it in shares with norvanta_test_run().
set(NORVANTA_TEST_RUNTIME ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${NORVANTA_TEST_RUNTIME})
file(CHMOD ${NORVANTA_TEST_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(NORVANTA_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/ReportSkips.sh)
set(NORVANTA_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${NORVANTA_TEST_RUNTIME} NORVANTA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    NORVANTA_APP_DIR=${NORVANTA_APP_DIR} ASAN_OPTIONS=detect_leaks=1
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0)

function(norvanta_test name)
  cmake_parse_arguments(ARG "NO_RUN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/WatchdogExit.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(NOT ARG_NO_RUN)
    norvanta_test_run(${name} ${name})
  endif()
endfunction()

# norvanta_test_run(test_name executable [ARGS...]): the test, its name kept
# in the global property NORVANTA_TESTS. A run that skips cases is reported
# as skipped, not passed.
function(norvanta_test_run name executable)
  add_test(NAME ${name} COMMAND ${NORVANTA_TEST_RUNNER} $<TARGET_FILE:${executable}> ${ARGN})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 200 TIMEOUT 300 ENVIRONMENT "${NORVANTA_TEST_ENVIRONMENT}")
  set_property(GLOBAL APPEND PROPERTY NORVANTA_TESTS ${name})
endfunction()

# norvanta_test_cases(executable [TIMEOUT seconds] [LABELS ...]): each case of
# the test program (a function, or a function and one of its data tags) a
# test of its own, named executable:case, with the time limit (300 s unless
# given, QtTest's watchdog of a function given as long) and the labels
# given; they wait for the tests the
# executable's property NORVANTA_CASES_AFTER names, which may be set later.
# The cases are read from the program itself each time it is built, so a new
# row or function always runs; until it is built, a test that fails says so.
# Called where the executable is made.
function(norvanta_test_cases executable)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${executable}_cases)
  file(GENERATE OUTPUT ${dir}/config.cmake CONTENT "set(EXECUTABLE [=[$<TARGET_FILE:${executable}>]=])
set(NAME ${executable})
set(RUNNER [=[${NORVANTA_TEST_RUNNER}]=])
set(ENVIRONMENT [=[${NORVANTA_TEST_ENVIRONMENT};QTEST_FUNCTION_TIMEOUT=${ARG_TIMEOUT}000]=])
set(TIMEOUT ${ARG_TIMEOUT})
set(PROPERTIES [==[LABELS [=[${ARG_LABELS}]=] DEPENDS [=[$<TARGET_PROPERTY:${executable},NORVANTA_CASES_AFTER>]=]]==])
set(OUT [=[${dir}/tests.cmake]=])
")
  add_custom_command(TARGET ${executable} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D CONFIG=${dir}/config.cmake -P ${CMAKE_SOURCE_DIR}/cmake/NorvantaCases.cmake
                     VERBATIM)
  # A changed environment or time limit lists the cases again.
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${dir}/config.cmake)
  file(WRITE ${dir}/include.cmake "if(EXISTS [=[${dir}/tests.cmake]=])
  include([=[${dir}/tests.cmake]=])
else()
  add_test(${executable}:cases /bin/sh -c [=[echo '${executable} is not built: its cases are unknown' >&2 && false]=])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${dir}/include.cmake)
endfunction()
