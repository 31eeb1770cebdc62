# A room of the library, the target zandparts_<name>: the prefix keeps the targets apart from those
# of a project that adds this one. It sees its own headers and those of the rooms that it USES, and
# no others, so the compiler keeps the includes pointing one way.
function(zd_add_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;SOURCES")
  list(TRANSFORM room_USES PREPEND zandparts_)
  add_library(zandparts_${name} STATIC ${room_SOURCES})
  target_include_directories(zandparts_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(zandparts_${name} PUBLIC ${room_USES})
endfunction()

# Gives a target of the library the name that it is known by outside, in files and exports.
function(zd_export_name target name)
  add_library(zandparts::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} OUTPUT_NAME ${name})
endfunction()

# A shared library that the component manager loads, and that exports NSGetModule alone.
function(zd_add_component_module name)
  add_library(${name} MODULE ${ARGN})
  string(REGEX REPLACE "^zandparts_" "" exported ${name})
  zd_export_name(${name} ${exported})
  target_link_libraries(${name} PRIVATE zandparts_interfaces)
  if(NOT WIN32)
    set(exports ${PROJECT_SOURCE_DIR}/cmake/module.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/UseModules.cmake)
