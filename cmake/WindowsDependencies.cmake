# The libraries of a cross build for Windows, built from Debian's sources for the target: pugixml, libcsv,
# libarchive and zlib from their source packages (fetched into the build folder by apt-get source), GoogleTest
# from the googletest package.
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
                    WORKING_DIRECTORY "${sources}" RESULT_VARIABLE fetched OUTPUT_QUIET ERROR_QUIET)
    if(NOT fetched EQUAL 0)
      # The newest version may be missing from a mirror (a security update): each version listed, in turn.
      execute_process(COMMAND apt-cache showsrc ${package} OUTPUT_VARIABLE listing ERROR_QUIET)
      string(REGEX MATCHALL "\nVersion: [^\n]+" versions "\n${listing}")
      list(REMOVE_DUPLICATES versions)
      foreach(version ${versions})
        string(REPLACE "\nVersion: " "" version "${version}")
        file(REMOVE_RECURSE "${sources}")
        file(MAKE_DIRECTORY "${sources}")
        execute_process(COMMAND apt-get source --download-only -o APT::Sandbox::User=root ${package}=${version}
                        WORKING_DIRECTORY "${sources}" RESULT_VARIABLE fetched OUTPUT_QUIET ERROR_QUIET)
        if(fetched EQUAL 0)
          break()
        endif()
      endforeach()
    endif()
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
corvane_debian_source(libarchive corvane_libarchive_dir)
corvane_debian_source(zlib corvane_zlib_dir)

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

# zlib's deflate and inflate, all the configuration archives' zip files use.
add_library(corvane_zlib STATIC)
foreach(source adler32 crc32 deflate inflate inftrees inffast trees zutil)
  target_sources(corvane_zlib PRIVATE "${corvane_zlib_dir}/${source}.c")
endforeach()
target_include_directories(corvane_zlib SYSTEM PUBLIC "${corvane_zlib_dir}")

# libarchive's zip reader and writer alone, over memory, configured by the settings its sources give for a
# Windows host, with zlib.
set(corvane_libarchive_config "${CMAKE_BINARY_DIR}/libarchive-config/corvane_libarchive_config.h")
file(WRITE "${corvane_libarchive_config}"
     "#include \"windows_host.h\"\n#define HAVE_ZLIB_H 1\n#define __LIBARCHIVE_CONFIG_H_INCLUDED 1\n")
add_library(corvane_libarchive STATIC)
foreach(source archive_acl archive_check_magic archive_cryptor archive_entry archive_entry_sparse
               archive_entry_xattr archive_hmac archive_options archive_ppmd8 archive_random archive_rb
               archive_read archive_read_add_passphrase archive_read_open_memory archive_read_set_options
               archive_read_support_format_zip archive_string archive_string_sprintf archive_util
               archive_virtual archive_windows archive_write archive_write_add_filter_none
               archive_write_set_format archive_write_set_format_zip archive_write_set_options
               archive_write_set_passphrase)
  target_sources(corvane_libarchive PRIVATE "${corvane_libarchive_dir}/libarchive/${source}.c")
endforeach()
# archive_write_set_format.c holds a helper the zip writer calls beside a table of every format by name, which
# is never used here: its other formats are read as zip, so that none of them is built.
set(corvane_unbuilt_formats)
foreach(format 7zip cpio cpio_bin cpio_newc cpio_odc cpio_pwb gnutar iso9660 mtree pax pax_restricted raw shar
               shar_dump ustar warc xar)
  list(APPEND corvane_unbuilt_formats archive_write_set_format_${format}=archive_write_set_format_zip)
endforeach()
set_source_files_properties("${corvane_libarchive_dir}/libarchive/archive_write_set_format.c" PROPERTIES
                            COMPILE_DEFINITIONS "${corvane_unbuilt_formats}")
target_include_directories(corvane_libarchive SYSTEM PUBLIC "${corvane_libarchive_dir}/libarchive")
target_include_directories(corvane_libarchive PRIVATE "${corvane_libarchive_dir}/contrib/android/config")
target_compile_definitions(corvane_libarchive PUBLIC LIBARCHIVE_STATIC
                           PRIVATE PLATFORM_CONFIG_H="${corvane_libarchive_config}")
target_link_libraries(corvane_libarchive PUBLIC corvane_zlib bcrypt)
add_library(LibArchive::LibArchive ALIAS corvane_libarchive)
set(CORVANE_WITH_ARCHIVES ON)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${corvane_warning_options}")

# SHA-256 comes from the system's own cryptography library (bcrypt) on Windows, so no OpenSSL is built.
add_library(OpenSSL::Crypto INTERFACE IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES INTERFACE_LINK_LIBRARIES bcrypt)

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
