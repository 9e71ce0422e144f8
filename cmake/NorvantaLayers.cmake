# The layer rules the compiler cannot see for itself.
#
# What a library links: once every folder is read, each library's final links
# are checked (norvanta_check_layers, called at the end of src/): a library
# links only folders listed before its own in src/CMakeLists.txt, and a Qt
# module that a platform folder wraps (NORVANTA_QT_WRAPPERS) only through
# that folder; a library marked NO_WINDOWS reaches no Qt Widgets, Qt Help
# or Qt PrintSupport, however far down. Every link counts, whatever its
# name: a helper target, a library file named by its path, a link hidden in
# a generator expression. An expression the check cannot follow is refused.
#
# What a library includes: all Qt modules share one include root, and a
# header found beside the including file needs no include path at all. So
# before a library's files compile, every file the compiler will read for
# them is read (cmake/NorvantaIncludes.cmake), whatever its name: the
# sources, what they include in turn, what -include or a precompiled header
# puts before them. No include climbs out of its folder ("../") or reads a
# folder the library does not link, and a Qt header (<QtWidgets/QWidget> or
# <QWidget>) belongs to a Qt module the library links, itself or through
# the libraries it links.
#
# What the build files say, whatever they say: once a library's files are
# compiled, every file the compiler listed as read for them is checked
# again before the library is made (cmake/NorvantaReads.cmake); and the
# library is linked alone into a program of its own, <library>_alone, with
# every object of it and what it links, nothing else: the link fails when
# its code needs what nothing it links defines, and every file the linker
# read is checked (cmake/NorvantaAlone.cmake).

# Every header name in the Qt include root, to the module whose folder holds
# it; a name two modules hold counts as Core's, then Gui's.
function(norvanta_qt_header_map out)
  get_target_property(dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER dirs INCLUDE REGEX "/QtCore$")
  get_filename_component(root "${dirs}" DIRECTORY)
  file(GLOB modules LIST_DIRECTORIES true RELATIVE ${root} ${root}/Qt*)
  list(REMOVE_ITEM modules QtCore QtGui)
  set(map "set(QT_ROOT [=[${root}]=])\n")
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

# The check of one library's includes runs, before any of its files
# compiles, whenever what it links or one of the files it read changes; the
# check of what the compiler read, before the library is made from them,
# whenever one of them is compiled again.
function(norvanta_check_includes target folder sources)
  set(stamp ${NORVANTA_LAYERS_DIR}/${target}.checked)
  set(config ${NORVANTA_LAYERS_DIR}/${target}.cmake)
  set(places ${PROJECT_SOURCE_DIR}/cmake/NorvantaPlaces.cmake)
  list(FILTER sources EXCLUDE REGEX "\\.qrc$")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -D CONFIG=${config} -D STAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/NorvantaIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${config} ${NORVANTA_LAYERS_DIR}/qtheaders.cmake ${PROJECT_SOURCE_DIR}/cmake/NorvantaIncludes.cmake
            ${places}
    DEPFILE ${stamp}.d
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
  add_custom_command(TARGET ${target} PRE_LINK
                     COMMAND ${CMAKE_COMMAND} -D CONFIG=${config} -P ${PROJECT_SOURCE_DIR}/cmake/NorvantaReads.cmake
                     VERBATIM)
  set_property(TARGET ${target} PROPERTY NORVANTA_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY NORVANTA_CHECKED ${target})
endfunction()

# The compiler of a library keeps the list of what it read; the launcher
# the library was given runs after it.
function(norvanta_keep_reads target)
  foreach(language C CXX)
    get_target_property(launcher ${target} ${language}_COMPILER_LAUNCHER)
    if(NOT launcher)
      set(launcher "")
    endif()
    set_property(TARGET ${target} PROPERTY ${language}_COMPILER_LAUNCHER
                                           sh ${PROJECT_SOURCE_DIR}/cmake/NorvantaKeepReads.sh ${launcher})
  endforeach()
endfunction()

# The library linked alone: a program that runs nothing, made of every
# object of the library and what it links.
function(norvanta_link_alone target config)
  set(alone ${target}_alone)
  add_executable(${alone} ${PROJECT_SOURCE_DIR}/cmake/NorvantaAlone.cpp)
  set_target_properties(${alone} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${NORVANTA_LAYERS_DIR} AUTOMOC OFF AUTORCC OFF
                                            AUTOUIC OFF)
  target_link_libraries(${alone} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  target_link_options(${alone} PRIVATE LINKER:--no-as-needed LINKER:-Map=${NORVANTA_LAYERS_DIR}/${alone}.map)
  set_property(TARGET ${alone} PROPERTY RULE_LAUNCH_LINK
               "\"${CMAKE_COMMAND}\" \"-DCONFIG=${config}\" -P \"${PROJECT_SOURCE_DIR}/cmake/NorvantaAlone.cmake\" --")
  set_property(TARGET ${alone} PROPERTY LINK_DEPENDS ${config} ${PROJECT_SOURCE_DIR}/cmake/NorvantaAlone.cmake
                                                     ${PROJECT_SOURCE_DIR}/cmake/NorvantaPlaces.cmake)
endfunction()

# The link entries in text, generator expressions followed: a wrapper that
# keeps what it wraps ($<LINK_ONLY:...> and the like) is unwrapped, and a
# condition counts as met, whatever it tests, so that everything a link can
# become in any build is seen. An expression that computes its value
# otherwise ($<TARGET_PROPERTY:...>, $<GENEX_EVAL:...>) cannot be followed:
# out is then empty and refused names it.
function(norvanta_follow_expressions text out refused)
  string(ASCII 1 maybe)
  string(ASCII 2 semicolon)
  string(ASCII 3 comma)
  string(ASCII 4 angle)
  set(original "${text}")
  set(${refused} "" PARENT_SCOPE)
  while(text MATCHES "\\$<([^<>]*)>")
    set(inner "${CMAKE_MATCH_1}")
    if(inner MATCHES "^(LINK_ONLY|BUILD_INTERFACE|TARGET_NAME_IF_EXISTS|TARGET_NAME|COMPILE_ONLY|DEVICE_LINK|HOST_LINK):(.*)$")
      set(value "${CMAKE_MATCH_2}")
    elseif(inner MATCHES "^(LINK_LIBRARY|LINK_GROUP):[^,]*,(.*)$")
      set(value "${CMAKE_MATCH_2}")
    elseif(inner MATCHES "^INSTALL_INTERFACE:")
      set(value "")
    elseif(inner MATCHES "^0:")
      set(value "")
    elseif(inner MATCHES "^(1|${maybe}):(.*)$")
      set(value "${CMAKE_MATCH_2}")
    elseif(inner MATCHES "^IF:1,([^,]*),[^,]*$" OR inner MATCHES "^IF:0,[^,]*,([^,]*)$")
      set(value "${CMAKE_MATCH_1}")
    elseif(inner MATCHES "^(BOOL|NOT|AND|OR|CONFIG|STREQUAL|EQUAL|IN_LIST|VERSION_[A-Z_]+|PLATFORM_ID|[A-Z]+_COMPILER_(ID|VERSION)|COMPILE_LANGUAGE|LINK_LANGUAGE|COMPILE_LANG_AND_ID|LINK_LANG_AND_ID|TARGET_EXISTS|TARGET_POLICY|COMPILE_FEATURES)(:.*)?$")
      set(value "${maybe}")
    elseif(inner STREQUAL "SEMICOLON")
      set(value "${semicolon}")
    elseif(inner STREQUAL "COMMA")
      set(value "${comma}")
    elseif(inner STREQUAL "ANGLE-R")
      set(value "${angle}")
    else()
      set(${out} "" PARENT_SCOPE)
      set(${refused} "$<${inner}>" PARENT_SCOPE)
      return()
    endif()
    string(REPLACE "$<${inner}>" "${value}" text "${text}")
  endwhile()
  if(text MATCHES "[$<>${maybe}]")
    set(${out} "" PARENT_SCOPE)
    set(${refused} "${original}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${comma}" "," text "${text}")
  string(REPLACE "${angle}" ">" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# What one target links, in two lists: the targets it names, and the rest as
# text (library files, -l flags, linker options, its own imported files).
# CMake marks a link added from another folder with "::@" entries.
function(norvanta_target_links target targets texts)
  get_property(known GLOBAL PROPERTY NORVANTA_LINKS_${target} SET)
  if(NOT known)
    set(properties INTERFACE_LINK_LIBRARIES INTERFACE_LINK_LIBRARIES_DIRECT INTERFACE_LINK_OPTIONS)
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      get_target_property(configs ${target} IMPORTED_CONFIGURATIONS)
      foreach(suffix "" ${configs})
        if(suffix)
          string(TOUPPER "_${suffix}" suffix)
        endif()
        list(APPEND properties IMPORTED_LINK_INTERFACE_LIBRARIES${suffix} IMPORTED_LOCATION${suffix}
             IMPORTED_IMPLIB${suffix} IMPORTED_OBJECTS${suffix})
      endforeach()
    else()
      list(APPEND properties LINK_LIBRARIES LINK_INTERFACE_LIBRARIES LINK_OPTIONS STATIC_LIBRARY_OPTIONS)
    endif()
    get_property(hidden GLOBAL PROPERTY NORVANTA_HIDDEN_IMPORTS)
    set(named "")
    set(other "")
    set(refusals "")
    foreach(property ${properties})
      get_target_property(value ${target} ${property})
      if(NOT value)
        continue()
      endif()
      norvanta_follow_expressions("${value}" entries refused)
      if(refused)
        list(APPEND refusals "${refused}")
      endif()
      foreach(entry ${entries})
        if(entry MATCHES "^::@" OR entry MATCHES "-NOTFOUND$")
          continue()
        elseif(TARGET ${entry})
          get_target_property(aliased ${entry} ALIASED_TARGET)
          if(aliased)
            set(entry ${aliased})
          endif()
          list(APPEND named ${entry})
        elseif(entry IN_LIST hidden)
          list(APPEND refusals "${entry}")
        elseif(entry MATCHES "libnorvanta_([A-Za-z0-9_]+)\\.a$" AND TARGET norvanta_${CMAKE_MATCH_1})
          list(APPEND named norvanta_${CMAKE_MATCH_1})
        else()
          if(IS_ABSOLUTE "${entry}" AND EXISTS "${entry}")
            file(REAL_PATH "${entry}" real)
            list(APPEND other "${real}")
          endif()
          list(APPEND other "${entry}")
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES named)
    set_property(GLOBAL PROPERTY NORVANTA_LINKS_${target} "${named}")
    set_property(GLOBAL PROPERTY NORVANTA_LINK_TEXTS_${target} "${other}")
    set_property(GLOBAL PROPERTY NORVANTA_LINK_REFUSALS_${target} "${refusals}")
  endif()
  get_property(named GLOBAL PROPERTY NORVANTA_LINKS_${target})
  get_property(other GLOBAL PROPERTY NORVANTA_LINK_TEXTS_${target})
  set(${targets} ${named} PARENT_SCOPE)
  set(${texts} ${other} PARENT_SCOPE)
endfunction()

# The Qt modules a link text names: libQt6Widgets.so.6, -lQt6Widgets.
function(norvanta_qt_modules_named out)
  set(modules "")
  foreach(text ${ARGN})
    string(REGEX MATCHALL "Qt6([A-Z][A-Za-z]*)" names "${text}")
    foreach(name ${names})
      string(REGEX REPLACE "^Qt6" "" name ${name})
      list(APPEND modules ${name})
    endforeach()
  endforeach()
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Walks what `start` links. WHOLE follows every link to the end, as the
# final link of a program that links `start` sees it; otherwise the walk
# stops at each folder's library and each Qt module, so that what the
# library links itself, through helpers or not, is found. Sets
# <prefix>_FOLDERS (the folders' libraries met), <prefix>_MODULES (the Qt
# modules), <prefix>_TARGETS (every target met) and <prefix>_PROBLEMS.
function(norvanta_link_walk start mode prefix)
  set(pending ${start})
  set(done "")
  set(folders "")
  set(modules "")
  set(problems "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST done)
      continue()
    endif()
    list(APPEND done ${current})
    norvanta_target_links(${current} named texts)
    get_property(refusals GLOBAL PROPERTY NORVANTA_LINK_REFUSALS_${current})
    foreach(refused ${refusals})
      string(APPEND problems "\n  ${current} links \"${refused}\", which the layer check cannot follow: a generator "
                             "expression that computes its value, or an imported target known only in its own folder.")
    endforeach()
    get_target_property(imported ${current} IMPORTED)
    norvanta_qt_modules_named(linked ${texts})
    list(APPEND modules ${linked})
    # A Qt module's own file: its links are the module's business.
    if(imported AND linked AND NOT current STREQUAL start AND NOT mode STREQUAL "WHOLE")
      continue()
    endif()
    foreach(target ${named})
      get_target_property(folder ${target} NORVANTA_FOLDER)
      get_target_property(type ${target} TYPE)
      get_target_property(targetImported ${target} IMPORTED)
      if(folder)
        list(APPEND folders ${target})
        if(NOT mode STREQUAL "WHOLE")
          continue()
        endif()
      elseif(NOT targetImported AND NOT type STREQUAL "INTERFACE_LIBRARY")
        string(APPEND problems "\n  ${current} links ${target}, which is built from no folder of src/: a library's "
                               "code comes from its folder and the folders below it.")
        continue()
      endif()
      list(APPEND pending ${target})
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  list(REMOVE_DUPLICATES modules)
  set(${prefix}_FOLDERS ${folders} PARENT_SCOPE)
  set(${prefix}_MODULES ${modules} PARENT_SCOPE)
  set(${prefix}_TARGETS ${done} PARENT_SCOPE)
  set(${prefix}_PROBLEMS "${problems}" PARENT_SCOPE)
endfunction()

# The files a compile option includes before every source of target
# (-include, -imacros), from its own options, those its links give it and
# the compiler flags of its folder.
function(norvanta_forced_includes target linked out)
  get_target_property(dir ${target} SOURCE_DIR)
  set(options "")
  foreach(property COMPILE_OPTIONS COMPILE_FLAGS)
    get_target_property(value ${target} ${property})
    list(APPEND options "${value}")
  endforeach()
  foreach(other ${linked})
    get_target_property(value ${other} INTERFACE_COMPILE_OPTIONS)
    list(APPEND options "${value}")
  endforeach()
  foreach(config "" _DEBUG _RELEASE _RELWITHDEBINFO _MINSIZEREL)
    get_directory_property(value DIRECTORY ${dir} DEFINITION CMAKE_CXX_FLAGS${config})
    list(APPEND options "${value}")
  endforeach()
  norvanta_follow_expressions("${options}" options refused)
  if(refused)
    message(FATAL_ERROR "Layers: ${target} is compiled with \"${refused}\", which the layer check cannot follow.")
  endif()
  string(REPLACE "SHELL:" "" options "${options}")
  string(REGEX REPLACE "[ \t]+" ";" options "${options}")
  set(forced "")
  set(next FALSE)
  foreach(option ${options})
    if(next)
      list(APPEND forced "${option}")
      set(next FALSE)
    elseif(option MATCHES "^--?(include|imacros)=?(.*)$")
      if(CMAKE_MATCH_2 STREQUAL "")
        set(next TRUE)
      else()
        list(APPEND forced "${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
  set(${out} ${forced} PARENT_SCOPE)
endfunction()

# Imported targets that only their own folder sees: the check, run from the
# top of the project, cannot read what they link.
function(norvanta_hidden_imports out)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(hidden "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(imports DIRECTORY ${dir} PROPERTY IMPORTED_TARGETS)
    foreach(import ${imports})
      if(NOT TARGET ${import})
        list(APPEND hidden ${import})
      endif()
    endforeach()
    get_property(below DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${below})
  endwhile()
  set(${out} ${hidden} PARENT_SCOPE)
endfunction()

# The folders bottom up and the wrapped Qt modules, as src/CMakeLists.txt
# gives them.
function(norvanta_check_layers)
  norvanta_hidden_imports(hidden)
  set_property(GLOBAL PROPERTY NORVANTA_HIDDEN_IMPORTS ${hidden})
  get_property(folders GLOBAL PROPERTY NORVANTA_FOLDERS)
  get_property(NORVANTA_QT_WRAPPERS GLOBAL PROPERTY NORVANTA_QT_WRAPPERS)
  get_property(checked GLOBAL PROPERTY NORVANTA_CHECKED)
  set(libraries "")
  foreach(target ${checked})
    get_target_property(folder ${target} NORVANTA_FOLDER)
    list(APPEND libraries ${folder} $<TARGET_FILE:${target}>)
  endforeach()
  foreach(target ${checked})
    get_target_property(folder ${target} NORVANTA_FOLDER)
    list(FIND folders ${folder} level)
    norvanta_link_walk(${target} WHOLE whole)
    if(whole_PROBLEMS)
      message(FATAL_ERROR "Layers:${whole_PROBLEMS}")
    endif()

    norvanta_link_walk(${target} OWN own)
    foreach(linked ${own_FOLDERS})
      get_target_property(below ${linked} NORVANTA_FOLDER)
      list(FIND folders "${below}" linkedLevel)
      if(linkedLevel LESS 0 OR linkedLevel GREATER_EQUAL level)
        message(FATAL_ERROR "Layers: ${folder} links ${linked}, which is not a folder below it. "
                            "A library links only the folders listed before its own in src/CMakeLists.txt.")
      endif()
    endforeach()
    foreach(module ${own_MODULES})
      list(FIND NORVANTA_QT_WRAPPERS ${module} wrapped)
      if(wrapped GREATER_EQUAL 0)
        math(EXPR at "${wrapped} + 1")
        list(GET NORVANTA_QT_WRAPPERS ${at} wrapper)
        if(NOT folder STREQUAL wrapper)
          message(FATAL_ERROR "Layers: ${folder} links the Qt module ${module} itself. "
                              "Only ${wrapper} links ${module}; a folder that needs it links ${wrapper}.")
        endif()
      endif()
    endforeach()

    get_target_property(noWindows ${target} NORVANTA_NO_WINDOWS)
    if(noWindows)
      foreach(module Widgets Help PrintSupport)
        if(module IN_LIST whole_MODULES)
          message(FATAL_ERROR "Layers: ${folder} is built without windows (NO_WINDOWS) but reaches the Qt module "
                              "${module}. Neither it nor any library it links, however far down, links Qt Widgets, "
                              "Qt Help or Qt PrintSupport.")
        endif()
      endforeach()
    endif()

    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      if(source MATCHES "\\$<")
        message(FATAL_ERROR "Layers: ${folder} is built from \"${source}\", which the layer check cannot read.")
      endif()
    endforeach()
    set(linked ${folder})
    foreach(below ${whole_FOLDERS})
      get_target_property(below ${below} NORVANTA_FOLDER)
      list(APPEND linked ${below})
    endforeach()
    norvanta_forced_includes(${target} "${whole_TARGETS}" forced)

    norvanta_keep_reads(${target})
    norvanta_link_alone(${target} ${NORVANTA_LAYERS_DIR}/${target}.cmake)

    # The sources and the include path as the compiler gets them, those the
    # links add and the precompiled header too, known once generated; the
    # objects, and the file of every folder's library, once built.
    string(CONCAT config "set(FOLDER [=[${folder}]=])\nset(MODULES ${whole_MODULES})\n"
           "set(LINKED [=[${linked}]=])\nset(FOLDERS [=[${folders}]=])\n"
           "set(SOURCES [=[$<TARGET_PROPERTY:${target},SOURCES>]=])\nset(FORCED [=[${forced}]=])\n"
           "set(INCLUDES [=[$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>]=])\n"
           "set(TREES [=[${PROJECT_SOURCE_DIR}/src;${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR}]=])\n"
           "set(HEADERS [=[${NORVANTA_LAYERS_DIR}/qtheaders.cmake]=])\n"
           "set(OBJECTS [=[$<TARGET_OBJECTS:${target}>]=])\n"
           "set(ALONE [=[$<TARGET_OBJECTS:${target}_alone>]=])\n"
           "set(MAP [=[${NORVANTA_LAYERS_DIR}/${target}_alone.map]=])\n"
           "set(LIBRARIES [=[${libraries}]=])\n")
    file(GENERATE OUTPUT ${NORVANTA_LAYERS_DIR}/${target}.cmake CONTENT "${config}" TARGET ${target})
  endforeach()
endfunction()
