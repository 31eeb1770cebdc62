include(CMakeFindDependencyMacro)
find_dependency(PkgConfig)
pkg_check_modules(NSPR REQUIRED IMPORTED_TARGET nspr)

include(${CMAKE_CURRENT_LIST_DIR}/zandpartsTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/UseModules.cmake)
