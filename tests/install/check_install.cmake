# Installs the build into a scratch prefix; fails unless bin/ holds exactly the programs and, with the
# windows, the shipped language files beside them, and the installed corvane-cli runs.
# usage: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -DSOURCE_DIR=<source> -DWITH_UI=ON|OFF -DVERSION=<x.y>
#        -DWITH_ARCHIVES=ON|OFF -DMODULE_SUFFIX=<.so> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${report}")
endif()

set(expected bin/corvane-cli bin/Ethernet_Update)
if(WITH_UI)
  file(GLOB languages RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/LANGUAGE/*)
  foreach(language ${languages})
    list(APPEND expected bin/${language})
  endforeach()
  list(APPEND expected bin/corvane)
  if(WITH_ARCHIVES)
    list(APPEND expected bin/corvane-zip${MODULE_SUFFIX}) # the zip module the configurator loads on first use
  endif()
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " got)
  list(JOIN expected "\n  " wanted)
  message(FATAL_ERROR "installed:\n  ${got}\nexpected:\n  ${wanted}")
endif()

execute_process(COMMAND ${PREFIX}/bin/corvane-cli --version RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output MATCHES "${VERSION}")
  message(FATAL_ERROR "the installed corvane-cli --version gave ${status}: ${output}")
endif()
file(REMOVE_RECURSE ${PREFIX})
