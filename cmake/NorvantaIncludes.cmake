# Reads every file of one library before it compiles (see
# cmake/NorvantaLayers.cmake). CONFIG names a file that sets FOLDER, MODULES
# (the Qt modules the library links, itself or through others), SOURCES and
# HEADERS (the Qt header names, each to its module).
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})
include(${HEADERS})

set(problems "")
foreach(source ${SOURCES})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    if(line MATCHES "\"([^\"]*)\"")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "^\\.\\./|/\\.\\./|^/")
        string(APPEND problems "\n  ${source}: #include \"${header}\" climbs out of its folder: "
                               "a header is included as \"folder/Header.h\", from a folder the library links.")
      endif()
    elseif(line MATCHES "<([^>]*)>")
      set(header ${CMAKE_MATCH_1})
      set(module "")
      if(header MATCHES "^Qt([A-Za-z]+)/")
        set(module ${CMAKE_MATCH_1})
      elseif(DEFINED qt_${header})
        set(module ${qt_${header}})
      endif()
      if(module AND NOT module IN_LIST MODULES)
        string(APPEND problems "\n  ${source}: #include <${header}> needs the Qt module ${module}, "
                               "which ${FOLDER} does not link: a folder uses only the Qt modules it links, "
                               "itself or through the folders below it.")
      endif()
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Layers:${problems}")
endif()
