# The layer rules the compiler cannot see for itself.
#
# What a library links: once every folder is read, each library's final links
# are checked (norvanta_check_layers, called at the end of src/): a library
# links only folders listed before its own in src/CMakeLists.txt, and a Qt
# module that a platform folder wraps (NORVANTA_QT_WRAPPERS) only through
# that folder; a library marked NO_WINDOWS reaches no Qt Widgets, Qt Help
# or Qt PrintSupport, however far down.
#
# What a library includes: all Qt modules share one include root, and a
# header found beside the including file needs no include path at all. So
# before a library's files compile, each of them is read
# (cmake/NorvantaIncludes.cmake): an include in quotes never climbs out of
# its folder ("../"), and a Qt header (<QtWidgets/QWidget> or <QWidget>)
# belongs to a Qt module the library links, itself or through the libraries
# it links.

# Every header name in the Qt include root, to the module whose folder holds
# it; a name two modules hold counts as Core's, then Gui's.
function(norvanta_qt_header_map out)
  get_target_property(dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER dirs INCLUDE REGEX "/QtCore$")
  get_filename_component(root "${dirs}" DIRECTORY)
  file(GLOB modules LIST_DIRECTORIES true RELATIVE ${root} ${root}/Qt*)
  list(REMOVE_ITEM modules QtCore QtGui)
  set(map "")
  foreach(module QtCore QtGui ${modules})
    if(NOT IS_DIRECTORY ${root}/${module})
      continue()
    endif()
    string(REGEX REPLACE "^Qt" "" short ${module})
    file(GLOB names LIST_DIRECTORIES false RELATIVE ${root}/${module} ${root}/${module}/*)
    foreach(header ${names})
      if(NOT DEFINED seen_${header})
        set(seen_${header} 1)
        string(APPEND map "set([=[qt_${header}]=] ${short})\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${out}.new "${map}")
  configure_file(${out}.new ${out} COPYONLY)
endfunction()

set(NORVANTA_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
norvanta_qt_header_map(${NORVANTA_LAYERS_DIR}/qtheaders.cmake)

# The check of one library's includes runs whenever one of its files or what
# it links changes, before any of its files compiles.
function(norvanta_check_includes target folder sources)
  set(stamp ${NORVANTA_LAYERS_DIR}/${target}.checked)
  set(config ${NORVANTA_LAYERS_DIR}/${target}.cmake)
  list(FILTER sources EXCLUDE REGEX "\\.qrc$")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -D CONFIG=${config} -P ${PROJECT_SOURCE_DIR}/cmake/NorvantaIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${config} ${NORVANTA_LAYERS_DIR}/qtheaders.cmake ${PROJECT_SOURCE_DIR}/cmake/NorvantaIncludes.cmake
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
  set_property(TARGET ${target} PROPERTY NORVANTA_FOLDER ${folder})
  set_property(TARGET ${target} PROPERTY NORVANTA_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY NORVANTA_CHECKED ${target})
endfunction()

# The libraries and Qt modules an entry of a link list names; CMake marks a
# link added from another folder with "::@" and wraps some in $<LINK_ONLY:>.
function(norvanta_linked out)
  set(result "")
  foreach(entry ${ARGN})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" entry "${entry}")
    if(entry MATCHES "^::@")
      continue()
    endif()
    if(entry MATCHES "^Qt6?::([A-Za-z]+)$")
      list(APPEND result Qt6::${CMAKE_MATCH_1})
    elseif(entry MATCHES "^norvanta_")
      list(APPEND result ${entry})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The Qt modules a target reaches through everything it links.
function(norvanta_qt_modules target out)
  set(pending ${target})
  set(done "")
  set(modules "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST done)
      continue()
    endif()
    list(APPEND done ${current})
    if(current MATCHES "^Qt6::(.+)$")
      list(APPEND modules ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(current MATCHES "^norvanta_")
      get_target_property(own ${current} LINK_LIBRARIES)
      list(APPEND links ${own})
    endif()
    list(FILTER links EXCLUDE REGEX "-NOTFOUND$")
    norvanta_linked(named ${links})
    list(APPEND pending ${named})
  endwhile()
  list(REMOVE_DUPLICATES modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# The folders bottom up and the wrapped Qt modules, as src/CMakeLists.txt
# gives them.
function(norvanta_check_layers)
  get_property(folders GLOBAL PROPERTY NORVANTA_FOLDERS)
  get_property(NORVANTA_QT_WRAPPERS GLOBAL PROPERTY NORVANTA_QT_WRAPPERS)
  get_property(checked GLOBAL PROPERTY NORVANTA_CHECKED)
  foreach(target ${checked})
    get_target_property(folder ${target} NORVANTA_FOLDER)
    list(FIND folders ${folder} level)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    list(APPEND links ${interface})
    list(FILTER links EXCLUDE REGEX "-NOTFOUND$")
    norvanta_linked(named ${links})
    foreach(linked ${named})
      if(linked MATCHES "^norvanta_")
        get_target_property(below ${linked} NORVANTA_FOLDER)
        list(FIND folders "${below}" linkedLevel)
        if(linkedLevel LESS 0 OR linkedLevel GREATER_EQUAL level)
          message(FATAL_ERROR "Layers: ${folder} links ${linked}, which is not a folder below it. "
                              "A library links only the folders listed before its own in src/CMakeLists.txt.")
        endif()
      else()
        string(REGEX REPLACE "^Qt6::" "" module ${linked})
        list(FIND NORVANTA_QT_WRAPPERS ${module} wrapped)
        if(wrapped GREATER_EQUAL 0)
          math(EXPR at "${wrapped} + 1")
          list(GET NORVANTA_QT_WRAPPERS ${at} wrapper)
          if(NOT folder STREQUAL wrapper)
            message(FATAL_ERROR "Layers: ${folder} links the Qt module ${module} itself. "
                                "Only ${wrapper} links ${module}; a folder that needs it links ${wrapper}.")
          endif()
        endif()
      endif()
    endforeach()

    norvanta_qt_modules(${target} modules)
    get_target_property(noWindows ${target} NORVANTA_NO_WINDOWS)
    if(noWindows)
      foreach(module Widgets Help PrintSupport)
        if(module IN_LIST modules)
          message(FATAL_ERROR "Layers: ${folder} is built without windows (NO_WINDOWS) but reaches the Qt module "
                              "${module}. Neither it nor any library it links, however far down, links Qt Widgets, "
                              "Qt Help or Qt PrintSupport.")
        endif()
      endforeach()
    endif()
    get_target_property(sources ${target} NORVANTA_SOURCES)
    set(config ${NORVANTA_LAYERS_DIR}/${target}.cmake)
    file(WRITE ${config}.new "set(FOLDER [=[${folder}]=])\nset(MODULES ${modules})\nset(SOURCES [=[${sources}]=])\n"
                             "set(HEADERS [=[${NORVANTA_LAYERS_DIR}/qtheaders.cmake]=])\n")
    configure_file(${config}.new ${config} COPYONLY)
  endforeach()
endfunction()
