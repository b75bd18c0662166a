# The WebAssembly build takes nlohmann/json, a header-only library, from the
# host's Debian package. The host's include folder as a whole would bring glibc's
# headers into the Emscripten sysroot, so only the library's own folder is
# exposed, through a link in the build tree, and find_package(nlohmann_json)
# finds a package description that names that folder.
set(_hpc_host_json ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_hpc_host_json})
if(NOT EXISTS ${_hpc_host_json}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${_hpc_host_json}/nlohmann SYMBOLIC)
endif()
set(_hpc_json_config ${CMAKE_BINARY_DIR}/host-packages/nlohmann_json)
file(WRITE ${_hpc_json_config}/nlohmann_jsonConfig.cmake
"if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_hpc_host_json})
endif()
")
file(WRITE ${_hpc_json_config}/nlohmann_jsonConfigVersion.cmake
"set(PACKAGE_VERSION 3)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
")
set(nlohmann_json_DIR ${_hpc_json_config} CACHE PATH "" FORCE)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
