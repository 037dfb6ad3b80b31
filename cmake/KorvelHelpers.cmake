# Shared build helpers. Every folder uses these so that adding a library or
# a test is one call and the whole tree stays consistent.

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt.
function(korvel_add_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt
       AND NOT child STREQUAL "tests")
      add_subdirectory(${child})
    endif()
  endforeach()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# Precompiled Qt headers, built once and reused by every Qt target.
if(KORVEL_WITH_QT AND NOT TARGET kv_qt_pch)
  file(WRITE ${PROJECT_BINARY_DIR}/kv_qt_pch.cpp "// precompiled Qt headers\n")
  add_library(kv_qt_pch STATIC ${PROJECT_BINARY_DIR}/kv_qt_pch.cpp)
  target_link_libraries(kv_qt_pch PUBLIC Qt6::Widgets)
  set_target_properties(kv_qt_pch PROPERTIES AUTOMOC ON)
  target_precompile_headers(kv_qt_pch PUBLIC
    <QtCore/QString> <QtCore/QObject> <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QApplication> <QtGui/QPainter> <vector> <string> <memory>)
endif()

# True when every listed source exists; otherwise warns, so that a folder
# being written does not stop the whole tree from configuring.
function(_korvel_sources_exist out)
  set(ok TRUE)
  foreach(src ${ARGN})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      message(WARNING "missing source ${src}; target skipped")
      set(ok FALSE)
    endif()
  endforeach()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

function(_korvel_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC OFF AUTORCC ON)
  target_link_libraries(${target} PUBLIC Qt6::Widgets)
  target_precompile_headers(${target} REUSE_FROM kv_qt_pch)
endfunction()

# korvel_library(name [QT] SOURCES ... [DEPS ...])
# A static, position-independent library with the project root on its include path.
# QT libraries are skipped when the build has no Qt (the sanitizer build).
function(korvel_library name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  if(A_QT AND NOT KORVEL_WITH_QT)
    return()
  endif()
  _korvel_sources_exist(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
  if(A_QT)
    _korvel_qt(${name})
  endif()
endfunction()

# korvel_test(name [QT] SOURCES ... [DEPS ...])
# A GoogleTest program; its cases are registered one by one with ctest.
# Tests run headless; common/testsupport knows the built program folder.
function(korvel_test name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  if(A_QT AND NOT KORVEL_WITH_QT)
    return()
  endif()
  _korvel_sources_exist(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock)
  if(A_QT)
    target_link_libraries(${name} PRIVATE kv_qt_test_main)
    _korvel_qt(${name})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_dependencies(${name} korvel_data)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
endfunction()

# korvel_bench(name SOURCES ... [DEPS ...]): a Google Benchmark program.
function(korvel_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
