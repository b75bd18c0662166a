# Installs the build into a fresh prefix and checks that every file the desktop
# and the program look for is where they look. Run with -DBUILD_DIR=... -DWITH_APP=ON|OFF.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} RESULT_VARIABLE failed
                OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/hpc-calc)
if(WITH_APP)
  list(APPEND expected
    bin/strativ-hpc
    share/applications/strativ-hpc.desktop
    share/mime/packages/strativ-hpc.xml
    share/icons/hicolor/scalable/apps/strativ-hpc.svg
    share/icons/hicolor/scalable/mimetypes/application-x-strativ-hpc.svg
    share/icons/hicolor/scalable/mimetypes/application-x-strativ-hpc-floor.svg)
  foreach(document guida guidaENG tds tds-Es tds-Eng tdsFloor tdsFloor-Es tdsFloor-Eng)
    list(APPEND expected share/strativ-hpc/${document}.pdf)
  endforeach()
endif()

set(missing "")
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
foreach(program bin/hpc-calc bin/strativ-hpc)
  if(EXISTS ${prefix}/${program})
    execute_process(COMMAND ${prefix}/${program} --version OUTPUT_VARIABLE version RESULT_VARIABLE failed)
    if(failed OR NOT version MATCHES "[0-9]+\\.[0-9]+")
      list(APPEND missing "${program} --version from the prefix")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
if(missing)
  message(FATAL_ERROR "not installed where expected: ${missing}")
endif()
message(STATUS "install layout complete: ${expected}")
