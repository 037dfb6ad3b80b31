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

# Precompiled headers of the tests, compiled as the tests are (light), the
# Qt tests' with the Qt headers too: a header is precompiled once and used
# only where the flags match.
function(_korvel_test_pch target)
  file(WRITE ${PROJECT_BINARY_DIR}/${target}.cpp "// precompiled test headers\n")
  add_library(${target} STATIC ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PUBLIC GTest::gtest GTest::gmock ${ARGN})
  if(NOT KORVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -O1 -g0)
  endif()
  target_precompile_headers(${target} PUBLIC
    <gtest/gtest.h> <gmock/gmock.h> <vector> <string> <memory> <filesystem> <functional> <map>
    <sstream> <fstream> <algorithm> ${KORVEL_QT_PCH_HEADERS})
endfunction()
if(NOT TARGET kv_test_pch)
  _korvel_test_pch(kv_test_pch)
  if(KORVEL_WITH_QT)
    set(KORVEL_QT_PCH_HEADERS <QtCore/QString> <QtCore/QObject> <QtWidgets/QWidget> <QtWidgets/QDialog>
        <QtWidgets/QApplication> <QtGui/QPainter>)
    _korvel_test_pch(kv_qt_test_pch Qt6::Widgets)
    set_target_properties(kv_qt_test_pch PROPERTIES AUTOMOC ON)
    unset(KORVEL_QT_PCH_HEADERS)
  endif()
endif()

# True when every listed source exists. A missing source skips the target with
# a warning while a folder is being written; a strict configure (CI) fails.
function(_korvel_sources_exist out)
  set(ok TRUE)
  foreach(src ${ARGN})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      if(KORVEL_STRICT)
        message(FATAL_ERROR "missing source ${src}")
      endif()
      message(WARNING "missing source ${src}; target skipped")
      set(ok FALSE)
    endif()
  endforeach()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# The deliverable the current folder's libraries belong to: Morlak18 (anchor/),
# Vandra18 (reaction/), Tessel18 (cost/), BASE (platform/, common/: shared
# libraries of their own, one copy of their state per process) or none (the
# executable's static libraries).
function(_korvel_component out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" top "${rel}")
  set(c "")
  if(top STREQUAL "anchor")
    set(c Morlak18)
  elseif(top STREQUAL "reaction")
    set(c Vandra18)
  elseif(top STREQUAL "cost")
    set(c Tessel18)
  elseif(top STREQUAL "platform" OR top STREQUAL "common")
    set(c BASE)
  endif()
  set(${out} ${c} PARENT_SCOPE)
endfunction()

# Outside a component, its parts are reached only through the component's
# shared library: morlak_* -> Morlak18, vandra_* -> Vandra18, tessel_* -> Tessel18.
function(_korvel_translate_deps comp out)
  set(result)
  foreach(d ${ARGN})
    set(t ${d})
    if(d MATCHES "^morlak_" AND NOT comp STREQUAL "Morlak18")
      set(t Morlak18)
    elseif(d MATCHES "^vandra_" AND NOT comp STREQUAL "Vandra18")
      set(t Vandra18)
    elseif(d MATCHES "^tessel_" AND NOT comp STREQUAL "Tessel18")
      set(t Tessel18)
    endif()
    list(APPEND result ${t})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(_korvel_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC OFF AUTORCC ON)
  target_link_libraries(${target} PUBLIC Qt6::Widgets)
  if(ARGN STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM kv_qt_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM kv_qt_pch)
  endif()
endfunction()

# korvel_library(name [QT] SOURCES ... [DEPS ...])
# Under platform/ and common/ a shared library; under anchor/, reaction/ and
# cost/ a static part of that component's shared library, compiled with hidden
# visibility; elsewhere a static library. The project root is on the include
# path. QT libraries are skipped when the build has no Qt (the sanitizer build).
function(korvel_library name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  if(A_QT AND NOT KORVEL_WITH_QT)
    return()
  endif()
  _korvel_sources_exist(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  _korvel_component(comp)
  _korvel_translate_deps("${comp}" deps ${A_DEPS})
  if(comp STREQUAL "BASE")
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(deps)
    target_link_libraries(${name} PUBLIC ${deps})
  endif()
  if(A_QT)
    _korvel_qt(${name})
  endif()
  if(comp MATCHES "^(Morlak18|Vandra18|Tessel18)$")
    set_target_properties(${name} PROPERTIES C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
    set_property(GLOBAL APPEND PROPERTY KORVEL_PARTS_${comp} ${name})
    foreach(d ${deps})
      if(NOT d MATCHES "^(morlak|vandra|tessel)_")
        set_property(GLOBAL APPEND PROPERTY KORVEL_PART_DEPS_${comp} ${d})
      endif()
    endforeach()
    if(A_QT)
      set_property(GLOBAL APPEND PROPERTY KORVEL_PART_DEPS_${comp} Qt6::Widgets)
    endif()
  endif()
endfunction()

# korvel_component(name): the component's shared library (libName.so in the
# program folder), made of every part its folder declared, whole. Only what
# the parts mark for export is visible to the executable.
function(korvel_component name)
  get_property(parts GLOBAL PROPERTY KORVEL_PARTS_${name})
  get_property(deps GLOBAL PROPERTY KORVEL_PART_DEPS_${name})
  set(entry ${PROJECT_BINARY_DIR}/component_${name}.cpp)
  if(NOT EXISTS ${entry})
    file(WRITE ${entry} "// ${name}: its parts are linked in whole\n")
  endif()
  add_library(${name} SHARED ${entry})
  set(files)
  foreach(p ${parts})
    list(APPEND files $<TARGET_FILE:${p}>)
  endforeach()
  if(deps)
    list(REMOVE_DUPLICATES deps)
  endif()
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${parts}
                        PUBLIC ${deps})
  if(parts)
    add_dependencies(${name} ${parts})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# korvel_test(name [QT] [WHITEBOX] SOURCES ... [DEPS ...])
# GoogleTest cases; each case is registered with ctest on its own. Tests run
# headless; platform/testsupport knows the built program folder. Outside a
# component a test reaches the component through its shared library;
# WHITEBOX links the named parts themselves (then it must not also link the
# component's library).
#
# name is an object library: what a folder sets on it (compile definitions,
# link libraries, dependencies, BUILD_RPATH) stays with its sources. The
# objects of every test of one side of the tree (top folder, Qt or not, the
# component's parts or its library) are linked into one program at the end
# of the configure, tests/<top>[_parts][_qt]_tests: far fewer links than one
# program per folder. A WHITEBOX test keeps a program of its own
# (tests/<name>_program). A folder that starts a case itself names the
# program as $<TARGET_FILE:${<name>_PROGRAM}>. Each case
# still runs in its test folder (the folder of its source file).
function(korvel_test name)
  cmake_parse_arguments(A "QT;WHITEBOX" "" "SOURCES;DEPS" ${ARGN})
  if(A_QT AND NOT KORVEL_WITH_QT)
    return()
  endif()
  _korvel_sources_exist(ok ${A_SOURCES})
  if(NOT ok)
    return()
  endif()
  _korvel_component(comp)
  if(A_WHITEBOX)
    set(deps ${A_DEPS})
  else()
    _korvel_translate_deps("${comp}" deps ${A_DEPS})
  endif()
  add_library(${name} OBJECT ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${deps} kv_testpictures GTest::gtest GTest::gmock)
  # Tests compile light: they check results, not speed.
  if(NOT KORVEL_SANITIZE)
    target_compile_options(${name} PRIVATE -O1 -g0)
  endif()
  add_dependencies(${name} korvel_data)

  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" program "${rel}")
  # A test that links a component's parts cannot share a program with one
  # that links the component's library: the parts would be there twice.
  foreach(d ${deps})
    if(d MATCHES "^(morlak|vandra|tessel)_")
      set(program ${program}_parts)
      break()
    endif()
  endforeach()
  if(A_QT)
    target_link_libraries(${name} PRIVATE kv_qt_test_main)
    _korvel_qt(${name} TEST)
    set(program ${program}_qt)
  else()
    target_link_libraries(${name} PRIVATE kv_test_main)
    target_precompile_headers(${name} REUSE_FROM kv_test_pch)
  endif()
  if(A_WHITEBOX)
    set(program ${name}_program)
  else()
    set(program ${program}_tests)
  endif()
  set_property(GLOBAL APPEND PROPERTY KORVEL_TEST_PROGRAMS ${program})
  set_property(GLOBAL APPEND PROPERTY KORVEL_TEST_PARTS_${program} ${name})
  # The program's file, for a folder that runs one case itself.
  set(${name}_PROGRAM ${program} PARENT_SCOPE)
endfunction()

# Makes the test programs once every folder has declared its tests.
function(_korvel_test_programs)
  get_property(programs GLOBAL PROPERTY KORVEL_TEST_PROGRAMS)
  if(NOT programs)
    return()
  endif()
  list(REMOVE_DUPLICATES programs)
  foreach(program ${programs})
    get_property(parts GLOBAL PROPERTY KORVEL_TEST_PARTS_${program})
    set(entry ${PROJECT_BINARY_DIR}/tests_${program}.cpp)
    if(NOT EXISTS ${entry})
      file(WRITE ${entry} "// ${program}: the cases are in its parts' objects\n")
    endif()
    add_executable(${program} ${entry})
    target_link_libraries(${program} PRIVATE ${parts})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    foreach(p ${parts})
      get_target_property(rpath ${p} BUILD_RPATH)
      if(rpath)
        set_property(TARGET ${program} APPEND PROPERTY BUILD_RPATH ${rpath})
      endif()
    endforeach()
    gtest_discover_tests(${program}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _korvel_test_programs)

# korvel_bench(name SOURCES ... [DEPS ...]): a Google Benchmark program.
function(korvel_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
