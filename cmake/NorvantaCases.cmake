# Run by CMake after a test program is built (see norvanta_test_cases()):
# asks the program for its cases with QtTest's -datatags and writes one CTest
# test per case to OUT. CONFIG names a file that sets EXECUTABLE, NAME,
# RUNNER, ENVIRONMENT, TIMEOUT, PROPERTIES (more test properties) and OUT.
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

# The program lists its cases with a temporary folder of its own: one that
# leaves anything there, having only listed them, is refused, as a test
# removes what it made.
get_filename_component(temporary "${OUT}" DIRECTORY)
set(temporary "${temporary}/listing")
file(REMOVE_RECURSE "${temporary}")
file(MAKE_DIRECTORY "${temporary}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} TMPDIR=${temporary} ${EXECUTABLE} -datatags
                OUTPUT_VARIABLE listing ERROR_VARIABLE problems RESULT_VARIABLE status)
file(GLOB left LIST_DIRECTORIES true RELATIVE "${temporary}" "${temporary}/*")
file(REMOVE_RECURSE "${temporary}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} -datatags failed (${status}): ${problems}")
endif()
if(left)
  message(FATAL_ERROR "${EXECUTABLE} -datatags left behind in its temporary folder: ${left}")
endif()

# Each line: the test class, the function, and the data tag when it has one.
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
set(names "")
foreach(line ${lines})
  if(NOT line MATCHES "^([A-Za-z0-9_]+) ([A-Za-z0-9_]+)( (.+))?$")
    continue()
  endif()
  set(case ${CMAKE_MATCH_2})
  if(NOT CMAKE_MATCH_4 STREQUAL "")
    set(case "${case}:${CMAKE_MATCH_4}")
  endif()
  string(APPEND tests "add_test([=[${NAME}:${case}]=] [=[${RUNNER}]=] [=[${EXECUTABLE}]=] [=[${case}]=])\n"
         "set_tests_properties([=[${NAME}:${case}]=] PROPERTIES SKIP_RETURN_CODE 200 TIMEOUT ${TIMEOUT}\n"
         "                     ENVIRONMENT [=[${ENVIRONMENT}]=] ${PROPERTIES})\n")
  list(APPEND names "${case}")
endforeach()
if(NOT names)
  message(FATAL_ERROR "${EXECUTABLE} -datatags listed no case:\n${listing}")
endif()
file(WRITE ${OUT} "${tests}")
