# A room of the library. It sees its own headers and those of the rooms that it USES, and no
# others, so the compiler keeps the includes pointing one way.
function(zd_add_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;SOURCES")
  add_library(${name} STATIC ${room_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${room_USES})
endfunction()

# A shared library that the component manager loads, and that exports NSGetModule alone.
function(zd_add_component_module name)
  add_library(${name} MODULE ${ARGN})
  add_library(zandparts::${name} ALIAS ${name})
  target_link_libraries(${name} PRIVATE interfaces)
  if(NOT WIN32)
    set(exports ${PROJECT_SOURCE_DIR}/cmake/module.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/UseModules.cmake)
