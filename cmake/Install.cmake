include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The runtime has a common name, so it and its headers go into folders of the library's own.
set(libraries ${CMAKE_INSTALL_LIBDIR}/zandparts)
set(headers ${CMAKE_INSTALL_INCLUDEDIR}/zandparts)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/zandparts)

set_target_properties(zandparts statesystem PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS zandparts statesystem EXPORT zandparts DESTINATION ${libraries})
install(TARGETS xpcom EXPORT zandparts DESTINATION ${libraries} INCLUDES DESTINATION ${headers}/xpcom)
install(TARGETS interfaces EXPORT zandparts INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(DIRECTORY include/zandparts/ ${PROJECT_BINARY_DIR}/include/zandparts/
        DESTINATION ${headers} FILES_MATCHING PATTERN *.h)
install(DIRECTORY platform/xpcom/include/ DESTINATION ${headers}/xpcom)

install(EXPORT zandparts NAMESPACE zandparts:: FILE zandpartsTargets.cmake DESTINATION ${package})
write_basic_package_version_file(zandpartsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/zandpartsConfig.cmake cmake/UseModules.cmake
              ${PROJECT_BINARY_DIR}/zandpartsConfigVersion.cmake
        DESTINATION ${package})
