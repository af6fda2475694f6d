# Helpers that keep each folder's CMakeLists a short list of files.
include(GoogleTest)

# corvane_use_qt(<target>): a target built on Qt Widgets, its headers run through moc.
function(corvane_use_qt name)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
endfunction()

# corvane_core_library(<name> SOURCES ... [DEPS ...]): a headless library, no Qt.
function(corvane_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# corvane_ui_library(<name> SOURCES ... [DEPS ...]): windows of one subsystem (Qt Widgets).
function(corvane_ui_library name)
  if(NOT CORVANE_WITH_UI)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  corvane_use_qt(${name})
endfunction()

# corvane_gtest(<name> SOURCES ... [DEPS ...]): a GoogleTest executable of the core, run by CTest.
function(corvane_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvane_test_support ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  corvane_test_code(${name})
  set_property(GLOBAL APPEND PROPERTY CORVANE_GTEST_TARGETS ${name})
  if(CMAKE_CROSSCOMPILING)
    # The build machine cannot list or run them: scripts/windows-tests runs those of core-tests.txt.
    set_property(GLOBAL APPEND PROPERTY CORVANE_CORE_TESTS "$<TARGET_FILE:${name}>")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS core)
  endif()
endfunction()

# corvane_test_code(<target>): a test's own files are compiled without optimisation. They run once per test
# run, so optimising them buys nothing, while it takes about a third of their compile time; the code under
# test keeps its build type's flags.
function(corvane_test_code name)
  target_compile_options(${name} PRIVATE -O0)
endfunction()

# With CORVANE_PCH, a GoogleTest executable of several files parses the test framework's and the standard
# library's headers once, not once a file. Called after every test is declared, as files are added to a
# test after its declaration.
function(corvane_precompile_test_headers)
  if(NOT CORVANE_PCH)
    return()
  endif()
  get_property(tests GLOBAL PROPERTY CORVANE_GTEST_TARGETS)
  foreach(test IN LISTS tests)
    get_target_property(sources ${test} SOURCES)
    list(LENGTH sources count)
    # Making the header costs about as much as two files save.
    if(count GREATER_EQUAL 3)
      target_precompile_headers(${test} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream> <functional>
                                <map> <optional> <sstream> <string> <string_view> <vector>)
    endif()
  endforeach()
endfunction()

# Writes core-tests.txt in a cross build's folder: every core test executable, one a line.
function(corvane_write_core_test_list)
  if(NOT CMAKE_CROSSCOMPILING)
    return()
  endif()
  get_property(tests GLOBAL PROPERTY CORVANE_CORE_TESTS)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/core-tests.txt CONTENT "$<JOIN:${tests},\n>\n")
endfunction()

# corvane_qtest(<name> SOURCES ... [DEPS ...]): a Qt Test executable of the windows, run offscreen.
function(corvane_qtest name)
  if(NOT CORVANE_WITH_UI)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvane_ui_test_support ${ARG_DEPS} Qt6::Test Qt6::Widgets)
  corvane_use_qt(${name})
  corvane_test_code(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
endfunction()

# corvane_screenshot_program(<name> SOURCES ... [DEPS ...] [DEFINES ...]): a program that saves pictures of
# windows into the folder given as its argument; scripts/screenshots runs them. Built with CORVANE_SCREENSHOTS.
function(corvane_screenshot_program name)
  if(NOT CORVANE_WITH_UI OR NOT CORVANE_SCREENSHOTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;DEFINES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvane_ui_test_support ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  corvane_use_qt(${name})
endfunction()
