# Reads every file of one library before it compiles, and every file of the
# project they include, whatever its name (see cmake/NorvantaLayers.cmake).
# CONFIG names a file that sets FOLDER, LINKED (the folders the library may
# include from: its own and those it links), FOLDERS (every folder), MODULES
# (the Qt modules it links, itself or through others), SOURCES, FORCED (the
# files a compile option includes before every source), INCLUDES (the
# compiler's include path), TREES (src/, the source tree and the build
# tree) and HEADERS (the Qt header names, each to its module, and QT_ROOT).
# The files read are written to STAMP.d, so the check runs again when any
# of them changes.
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})
include(${HEADERS})
include(${CMAKE_CURRENT_LIST_DIR}/NorvantaPlaces.cmake)

# The file an include names, as the compiler looks for it: one in quotes
# beside the including file first, then along the include path.
function(norvanta_find_header header quoted from out)
  set(${out} "" PARENT_SCOPE)
  set(dirs ${INCLUDES})
  if(quoted)
    get_filename_component(here "${from}" DIRECTORY)
    list(PREPEND dirs "${here}")
  endif()
  foreach(dir ${dirs})
    if(EXISTS "${dir}/${header}" AND NOT IS_DIRECTORY "${dir}/${header}")
      file(REAL_PATH "${dir}/${header}" found)
      set(${out} "${found}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The directives of one file as the preprocessor reads them: lines joined
# where they end in a backslash, "%:" for "#", a comment as a space.
function(norvanta_directives file out)
  file(READ "${file}" mark HEX LIMIT 3)
  set(offset 0)
  if(mark STREQUAL "efbbbf")
    set(offset 3)
  endif()
  file(READ "${file}" text OFFSET ${offset})
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\r" "\n" text "${text}")
  string(REPLACE "\\\n" "" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "(^|\n)[ \t]*(#|%:)[^\n]*" lines "${text}")
  set(directives "")
  foreach(line ${lines})
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
    string(REGEX REPLACE "^[\n \t]*(#|%:)[ \t]*" "" line "${line}")
    list(APPEND directives "${line}")
  endforeach()
  set(${out} "${directives}" PARENT_SCOPE)
endfunction()

set(problems "")
set(read "")

# One include of `from`: refused when it climbs out of its folder, reads a
# folder the library does not link or needs a Qt module it does not link;
# a file of the project it names is read in turn.
macro(norvanta_include from named header quoted)
  norvanta_place("${from}" fromPlace)
  if(NOT fromPlace STREQUAL "built" AND "${header}" MATCHES "^\\.\\./|/\\.\\./|^/")
    string(APPEND problems "\n  ${from}: #include ${named} climbs out of its folder: "
                           "a header is included as \"folder/Header.h\", from a folder the library links.")
  else()
    norvanta_find_header("${header}" "${quoted}" "${from}" found)
    norvanta_place("${found}" place)
    if(found AND NOT place STREQUAL "outside")
      if(place STREQUAL "built" OR place IN_LIST LINKED)
        list(APPEND pending "${found}")
      else()
        string(APPEND problems "\n  ${from}: #include ${named} reads ${found}, which is in no folder ${FOLDER} "
                               "links: a library includes only the files of its folder and the folders it links.")
      endif()
    else()
      set(module "")
      string(FIND "${found}" "${QT_ROOT}/Qt" at)
      if(at EQUAL 0 AND found MATCHES "/Qt([A-Za-z]+)/[^/]*$")
        set(module ${CMAKE_MATCH_1})
      elseif("${header}" MATCHES "^Qt([A-Za-z]+)/")
        set(module ${CMAKE_MATCH_1})
      elseif(DEFINED "qt_${header}")
        set(module ${qt_${header}})
      endif()
      if(module AND NOT module IN_LIST MODULES)
        string(APPEND problems "\n  ${from}: #include ${named} needs the Qt module ${module}, "
                               "which ${FOLDER} does not link: a folder uses only the Qt modules it links, "
                               "itself or through the folders below it.")
      endif()
    endif()
  endif()
endmacro()

set(pending "")
foreach(source ${SOURCES})
  norvanta_place("${source}" place)
  if(source MATCHES "\\.(o|obj)$")
    string(APPEND problems "\n  ${FOLDER} is built from ${source}, compiled code the layer check cannot read.")
    continue()
  elseif(source MATCHES "\\.(checked|qrc)$" OR (place STREQUAL "built" AND NOT EXISTS "${source}"))
    # The check's own stamp, resources, and what the build makes later.
    continue()
  elseif(NOT place STREQUAL "built" AND NOT place STREQUAL FOLDER)
    string(APPEND problems "\n  ${FOLDER} is built from ${source}, which is not in its folder.")
  endif()
  list(APPEND pending "${source}")
endforeach()
foreach(file ${FORCED})
  norvanta_include("${build}forced" "${file} (-include)" "${file}" TRUE)
endforeach()

while(pending)
  list(POP_FRONT pending source)
  if(source IN_LIST read)
    continue()
  endif()
  list(APPEND read "${source}")
  if(NOT EXISTS "${source}" OR IS_DIRECTORY "${source}")
    string(APPEND problems "\n  ${source}: a file ${FOLDER} is built from cannot be read.")
    continue()
  endif()
  norvanta_directives("${source}" directives)
  foreach(directive ${directives})
    if(directive MATCHES "^/\\*")
      string(APPEND problems "\n  ${source}: a directive that starts in a comment cannot be checked.")
    elseif(NOT directive MATCHES "^(include_next|include|import)([^A-Za-z0-9_].*)?$")
      continue()
    else()
      string(STRIP "${CMAKE_MATCH_2}" operand)
      if(operand MATCHES "^(\"([^\"]*)\"|<([^>]*)>)")
        set(named "${CMAKE_MATCH_1}")
        set(header "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
        string(REGEX MATCH "^\"" quoted "${named}")
        norvanta_include("${source}" "${named}" "${header}" "${quoted}")
      else()
        string(APPEND problems "\n  ${source}: #include ${operand} names its file through a macro, "
                               "which the layer check cannot follow: a file is included by its name.")
      endif()
    endif()
  endforeach()
endwhile()
if(problems)
  message(FATAL_ERROR "Layers:${problems}")
endif()

set(depends "")
foreach(file ${read})
  string(REPLACE " " "\\ " file "${file}")
  string(APPEND depends " \\\n  ${file}")
endforeach()
file(WRITE ${STAMP}.d "${STAMP}:${depends}\n")
