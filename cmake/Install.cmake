include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The runtime has a common name, so it and its headers go into folders of the library's own. The
# modules lie beside it, where it looks for them; on Windows all are beside the programs.
set(libraries ${CMAKE_INSTALL_LIBDIR}/zandparts)
if(WIN32)
  set(libraries ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ZANDPARTS_NSPR_DLLS} DESTINATION ${libraries})
endif()
set(headers ${CMAKE_INSTALL_INCLUDEDIR}/zandparts)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/zandparts)

# A host installed into the same prefix reaches the runtime by this path from its own folder.
set_target_properties(zandparts_xpcom PROPERTIES
  ZANDPARTS_INSTALL_DIR ${libraries} EXPORT_PROPERTIES ZANDPARTS_INSTALL_DIR)
set_target_properties(zandparts zandparts_statesystem PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS zandparts zandparts_statesystem EXPORT zandparts DESTINATION ${libraries})
install(TARGETS zandparts_xpcom EXPORT zandparts DESTINATION ${libraries} INCLUDES DESTINATION ${headers}/xpcom)
install(TARGETS zandparts_interfaces EXPORT zandparts INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(DIRECTORY include/zandparts/ ${PROJECT_BINARY_DIR}/include/zandparts/
        DESTINATION ${headers} FILES_MATCHING PATTERN *.h)
install(DIRECTORY platform/xpcom/include/ DESTINATION ${headers}/xpcom)

install(EXPORT zandparts NAMESPACE zandparts:: FILE zandpartsTargets.cmake DESTINATION ${package})
write_basic_package_version_file(zandpartsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/zandpartsConfig.cmake cmake/UseModules.cmake
              ${PROJECT_BINARY_DIR}/zandpartsConfigVersion.cmake
        DESTINATION ${package})
