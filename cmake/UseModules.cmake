# Makes a target a host: it gets the interfaces and the runtime, and the file names of the two
# modules as the macros ZANDPARTS_MODULE and STATESYSTEM_MODULE. NS_LoadModule looks for them beside
# the runtime, so a host finds them in the build tree, in the install tree and in a moved one.
function(zandparts_use_modules name)
  target_link_libraries(${name} PUBLIC zandparts::interfaces)
  add_dependencies(${name} zandparts::zandparts zandparts::statesystem)
  target_compile_definitions(${name} PUBLIC
    ZANDPARTS_MODULE="$<TARGET_FILE_NAME:zandparts::zandparts>"
    STATESYSTEM_MODULE="$<TARGET_FILE_NAME:zandparts::statesystem>"
  )
  # Installed into the library's prefix, the host finds the runtime from its own folder, wherever
  # the prefix goes. On Windows the runtime is installed beside it.
  get_target_property(libraries zandparts::xpcom ZANDPARTS_INSTALL_DIR)
  set(programs bin)
  if(DEFINED CMAKE_INSTALL_BINDIR)
    set(programs ${CMAKE_INSTALL_BINDIR})
  endif()
  file(RELATIVE_PATH path /${programs} /${libraries})
  set_property(TARGET ${name} APPEND PROPERTY INSTALL_RPATH $ORIGIN/${path})
endfunction()
