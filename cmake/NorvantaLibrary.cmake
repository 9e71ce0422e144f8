# One static library per src/ folder: norvanta_<folder>, its "/" written "_",
# built from every source in it. DEPENDS names the nearest libraries it uses,
# each from a folder below it (one listed before it in src/CMakeLists.txt),
# and the Qt modules it uses itself.
# NO_WINDOWS marks a library that draws and reads without the window
# toolkit: neither it nor any library it links, however far down, may link
# Qt Widgets, Qt Help or Qt PrintSupport (which loads Qt Widgets), so a test
# that links it alone loads none of them. It is checked with the other
# layer rules once every folder is read, so that a link added after the
# library is made counts too.
#
# Headers are included as "folder/Header.h". A library and those that link it
# find its headers through a folder of the build tree that holds its own
# folder alone, so an include of a folder the library does not link, an
# include that runs upward, fails to compile. What the compiler cannot see is
# checked too (cmake/NorvantaLayers.cmake): what each library finally links,
# once every folder is read, and before its files compile, every file the
# compiler reads for them: an include that climbs out of its folder, reads
# a folder the library does not link or needs a Qt module it does not link.
include(${CMAKE_CURRENT_LIST_DIR}/NorvantaLayers.cmake)

function(norvanta_library folder)
  cmake_parse_arguments(ARG "NO_WINDOWS" "" "DEPENDS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  foreach(dependency ${ARG_DEPENDS})
    if(dependency MATCHES "^norvanta_" AND NOT TARGET ${dependency})
      message(FATAL_ERROR "${folder} links ${dependency}, which is no folder below it")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(norvanta_${name} STATIC ${sources})
  set(headers ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${headers}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${folder} SYMBOLIC)
  target_include_directories(norvanta_${name} PUBLIC ${headers})
  target_link_libraries(norvanta_${name} PUBLIC ${ARG_DEPENDS})
  set_property(TARGET norvanta_${name} PROPERTY NORVANTA_NO_WINDOWS ${ARG_NO_WINDOWS})
  norvanta_check_includes(norvanta_${name} ${folder} "${sources}")
endfunction()
