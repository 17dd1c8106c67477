# The suite's version and the day it was made, in one place for the main
# tree and the fuzz targets' tree: project(... VERSION ${NPN_VERSION}), then
# npn_version_header() writes shell/version.h into the build tree.
set(NPN_VERSION 1.0.0)
# The exit screen names the day.
set(NPN_RELEASE_DAY 24.12.2026)

set(NPN_VERSION_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../shell/version.h.in)
function(npn_version_header)
  configure_file(${NPN_VERSION_TEMPLATE} ${PROJECT_BINARY_DIR}/generated/shell/version.h @ONLY)
  include_directories(${PROJECT_BINARY_DIR}/generated)
endfunction()
