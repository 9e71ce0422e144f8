# Runs, in place of the build's own link command given after "--", the link
# of a library of src/ alone: a program of every object of the library and
# of what the library links, nothing else (see cmake/NorvantaLayers.cmake).
# Refused when the objects need from the linker what nothing the library
# links defines (a function of a folder above, or of a Qt module it does
# not link, declared by hand), and when the linker read a file of the
# project that is not the library of a folder it links, or a Qt module it
# does not link, whatever put it on the link line: a location given for one
# configuration alone, a library file, a linker option. CONFIG is the
# library's file of the layer check (see cmake/NorvantaIncludes.cmake),
# which sets ALONE (the program's own objects), LIBRARIES (each folder and
# the file of its library) and MAP (the linker's map of what it read) too.
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})
include(${CMAKE_CURRENT_LIST_DIR}/NorvantaPlaces.cmake)

set(command "")
set(output "")
set(previous "")
set(given FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(given)
    if(previous STREQUAL "-o")
      set(output "${CMAKE_ARGV${i}}")
    endif()
    set(previous "${CMAKE_ARGV${i}}")
    list(APPEND command "${previous}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(given TRUE)
  endif()
endforeach()

file(REMOVE "${MAP}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "undefined reference to `[^'\n]*'" missing "${said}")
  list(REMOVE_DUPLICATES missing)
  list(TRANSFORM missing REPLACE "^undefined reference to `(.*)'$" "\n  \\1")
  if(missing)
    string(REPLACE ";" "" missing "${missing}")
    message(FATAL_ERROR "Layers: ${FOLDER}, linked alone with every object of it, needs what nothing it links "
                        "defines:${missing}\nA library's code uses only the folders and the Qt modules it links. "
                        "The linker said:\n${said}")
  endif()
  message(FATAL_ERROR "${said}")
elseif(said)
  message("${said}")
endif()

set(alone "")
foreach(object ${ALONE})
  file(REAL_PATH "${object}" object)
  list(APPEND alone "${object}")
endforeach()
while(LIBRARIES)
  list(POP_FRONT LIBRARIES folder library)
  file(REAL_PATH "${library}" library)
  set("library_${library}" "${folder}")
endwhile()

file(STRINGS "${MAP}" loads REGEX "^LOAD ")
if(NOT loads)
  message(FATAL_ERROR "Layers: ${MAP}, the linker's map of ${FOLDER} linked alone, names no file it read.")
endif()
set(problems "")
foreach(load ${loads})
  string(SUBSTRING "${load}" 5 -1 file)
  file(REAL_PATH "${file}" file BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  norvanta_place("${file}" place)
  get_filename_component(name "${file}" NAME)
  if(place STREQUAL "outside")
    if(name MATCHES "^libQt6([A-Za-z]+)\\." AND NOT CMAKE_MATCH_1 IN_LIST MODULES)
      string(APPEND problems "\n  the linker read the Qt module ${CMAKE_MATCH_1}, which ${FOLDER} does not link "
                             "(${file}): a folder uses only the Qt modules it links, itself or through the folders "
                             "below it.")
    endif()
  elseif(DEFINED "library_${file}")
    set(folder "${library_${file}}")
    if(NOT folder IN_LIST LINKED)
      string(APPEND problems "\n  the linker read the library of ${folder}, which ${FOLDER} does not link (${file}): "
                             "a library links only the folders listed before its own in src/CMakeLists.txt.")
    endif()
  elseif(NOT file IN_LIST alone)
    string(APPEND problems "\n  the linker read ${file}, which is built from no folder ${FOLDER} links: a "
                           "library's code comes from its folder and the folders below it.")
  endif()
endforeach()
if(problems)
  file(REMOVE "${output}")
  message(FATAL_ERROR "Layers: ${FOLDER}, linked alone with every object of it:${problems}")
endif()
