# The libraries of a cross build for Windows, built from Debian's sources for the target: pugixml and libcsv
# from their source packages (fetched into the build folder by apt-get source), GoogleTest from the googletest
# package.
# libcurl is not linked anywhere (the version check loads it at run time); its headers come from the build
# machine's libcurl development package, which are the same for every system.
# Fetches and unpacks Debian's source package `package` into the build folder once; sets `folder` to it.
function(corvane_debian_source package folder)
  set(sources "${CMAKE_BINARY_DIR}/${package}-source")
  file(GLOB unpacked LIST_DIRECTORIES true "${sources}/${package}-*")
  if(NOT unpacked)
    file(MAKE_DIRECTORY "${sources}")
    message(STATUS "Fetching Debian's ${package} sources into ${sources}")
    execute_process(COMMAND apt-get source --download-only -o APT::Sandbox::User=root ${package}
                    WORKING_DIRECTORY "${sources}" RESULT_VARIABLE fetched OUTPUT_QUIET)
    file(GLOB dsc "${sources}/${package}_*.dsc")
    if(NOT fetched EQUAL 0 OR NOT dsc)
      message(FATAL_ERROR "apt-get source ${package} failed: scripts/install-deps adds the deb-src entry it needs")
    endif()
    execute_process(COMMAND dpkg-source --no-check -x ${dsc} WORKING_DIRECTORY "${sources}"
                    RESULT_VARIABLE extracted OUTPUT_QUIET)
    file(GLOB unpacked LIST_DIRECTORIES true "${sources}/${package}-*")
    if(NOT extracted EQUAL 0 OR NOT unpacked)
      message(FATAL_ERROR "Debian's ${package} sources could not be unpacked in ${sources}")
    endif()
  endif()
  list(GET unpacked 0 first)
  set(${folder} "${first}" PARENT_SCOPE)
endfunction()

corvane_debian_source(pugixml corvane_pugixml_dir)
corvane_debian_source(libcsv corvane_libcsv_dir)

# Their sources are built quietly, as installed libraries would be: the project's warnings are for its own.
get_directory_property(corvane_warning_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS -w)
set(PUGIXML_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
add_subdirectory("${corvane_pugixml_dir}" "${CMAKE_BINARY_DIR}/pugixml" EXCLUDE_FROM_ALL SYSTEM)

if(CORVANE_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()
# libcsv is one C file: built here, and found by spreadsheet/ as the installed one would be.
enable_language(C)
add_library(corvane_libcsv STATIC "${corvane_libcsv_dir}/libcsv.c")
target_include_directories(corvane_libcsv SYSTEM PUBLIC "${corvane_libcsv_dir}")
set(LIBCSV_INCLUDE_DIR "${corvane_libcsv_dir}" CACHE PATH "" FORCE)
set(LIBCSV_LIBRARY corvane_libcsv CACHE STRING "" FORCE)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${corvane_warning_options}")

# SHA-256 comes from the system's own cryptography library (bcrypt) on Windows, so no OpenSSL is built.
add_library(OpenSSL::Crypto INTERFACE IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES INTERFACE_LINK_LIBRARIES bcrypt)

# libarchive is not built for Windows: the configuration archives (corvane-cli archive, restore) stay out.
set(CORVANE_WITH_ARCHIVES OFF)

# The curl headers alone, through a folder of the build that holds nothing but them.
find_file(corvane_curl_header curl/curl.h PATHS /usr/include/x86_64-linux-gnu /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT corvane_curl_header)
  message(FATAL_ERROR "The curl headers are missing: scripts/install-deps installs libcurl4-openssl-dev")
endif()
get_filename_component(corvane_curl_folder "${corvane_curl_header}" DIRECTORY)
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/curl-headers")
file(CREATE_LINK "${corvane_curl_folder}" "${CMAKE_BINARY_DIR}/curl-headers/curl" SYMBOLIC)
add_library(CURL::libcurl INTERFACE IMPORTED)
set_target_properties(CURL::libcurl PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/curl-headers")
