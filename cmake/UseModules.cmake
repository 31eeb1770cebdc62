# Makes a target a host: it gets the interfaces and the runtime, and the paths of the two module
# files as the macros ZANDPARTS_MODULE and STATESYSTEM_MODULE.
function(zandparts_use_modules name)
  target_link_libraries(${name} PUBLIC zandparts::interfaces)
  add_dependencies(${name} zandparts::zandparts zandparts::statesystem)
  target_compile_definitions(${name} PUBLIC
    ZANDPARTS_MODULE="$<TARGET_FILE:zandparts::zandparts>"
    STATESYSTEM_MODULE="$<TARGET_FILE:zandparts::statesystem>"
  )
endfunction()
