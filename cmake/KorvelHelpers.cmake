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

# The standard headers most libraries read, precompiled once: parsing them
# was a third of the libraries' compile, once per unit. One header per
# visibility, as the libraries' own compile would see them: a header
# precompiled with default visibility would export the inline functions of
# the components' hidden parts.
set(KORVEL_STD_PCH_HEADERS <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib>
    <cstring> <ctime> <filesystem> <fstream> <functional> <iomanip> <map> <memory> <optional> <ostream>
    <span> <sstream> <stdexcept> <string> <string_view> <tuple> <unordered_map> <utility> <variant>
    <vector>)
# The Qt headers most windows read, for the Qt libraries and the Qt tests.
set(KORVEL_QT_PCH_HEADERS <QtCore/QString> <QtCore/QObject> <QtCore/QPointer> <QtCore/QStringList>
    <QtCore/QTimer> <QtCore/QCoreApplication> <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QApplication> <QtGui/QPainter> <QtGui/QPainterPath> <QtGui/QFont> <QtGui/QImage>
    <QtGui/QIcon> <QtGui/QPixmap> <QtGui/QTransform> <QtGui/QKeyEvent> <QtGui/QCloseEvent>
    <QtGui/QClipboard> <QtGui/QGuiApplication> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QComboBox> <QtWidgets/QCheckBox>
    <QtWidgets/QRadioButton> <QtWidgets/QGroupBox> <QtWidgets/QFrame> <QtWidgets/QTabWidget>
    <QtWidgets/QTabBar> <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QGridLayout>
    <QtWidgets/QAbstractScrollArea>)
function(_korvel_lib_pch target qt hidden)
  if(TARGET ${target})
    return()
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/${target}.cpp "// precompiled headers\n")
  add_library(${target} STATIC ${PROJECT_BINARY_DIR}/${target}.cpp)
  if(qt)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_precompile_headers(${target} PUBLIC ${KORVEL_QT_PCH_HEADERS} ${KORVEL_STD_PCH_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${KORVEL_STD_PCH_HEADERS})
  endif()
  if(hidden)
    set_target_properties(${target} PROPERTIES C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
                                               VISIBILITY_INLINES_HIDDEN ON)
  endif()
endfunction()
_korvel_lib_pch(kv_lib_pch FALSE FALSE)
_korvel_lib_pch(kv_lib_pch_hidden FALSE TRUE)
if(KORVEL_WITH_QT)
  _korvel_lib_pch(kv_qt_pch TRUE FALSE)
  _korvel_lib_pch(kv_qt_pch_hidden TRUE TRUE)
endif()

# Tests compile light: they check results, not speed, and the code they
# check is the libraries'. Under the sanitizers the test code keeps the
# address checks and the undefined-behaviour checks that cost little to
# compile; the libraries keep every check.
function(_korvel_test_flags target)
  if(KORVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr,null,alignment,object-size)
  else()
    target_compile_options(${target} PRIVATE -O0 -g0)
  endif()
endfunction()

# Precompiled headers of the tests, compiled as the tests are (light), the
# Qt tests' with the Qt headers too: a header is precompiled once and used
# only where the flags match.
function(_korvel_test_pch target)
  file(WRITE ${PROJECT_BINARY_DIR}/${target}.cpp "// precompiled test headers\n")
  add_library(${target} STATIC ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PUBLIC GTest::gtest GTest::gmock ${ARGN})
  _korvel_test_flags(${target})
  set(qt)
  if(ARGN)
    set(qt ${KORVEL_QT_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} PUBLIC
    <gtest/gtest.h> <gmock/gmock.h> <vector> <string> <memory> <filesystem> <functional> <map>
    <sstream> <fstream> <algorithm> ${qt})
endfunction()
if(NOT TARGET kv_test_pch)
  _korvel_test_pch(kv_test_pch)
  if(KORVEL_WITH_QT)
    _korvel_test_pch(kv_qt_test_pch Qt6::Widgets)
    set_target_properties(kv_qt_test_pch PROPERTIES AUTOMOC ON)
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

# A folder's sources compile as one: the headers, templates and inline code
# they share are compiled once, not once per source. The launcher keeps apart
# the sources that would change each other's meaning in one unit, and
# compiles apart those that still clash, so a new source never breaks the
# build for it.
function(_korvel_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0
    CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/scripts/unity-or-apart;${CMAKE_CXX_COMPILER_LAUNCHER}")
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/scripts/unity-or-apart)
  endif()
endfunction()

function(_korvel_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC OFF AUTORCC ON)
  target_link_libraries(${target} PUBLIC Qt6::Widgets)
  if(ARGN STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM kv_qt_test_pch)
  elseif(ARGN STREQUAL "HIDDEN")
    target_precompile_headers(${target} REUSE_FROM kv_qt_pch_hidden)
  else()
    target_precompile_headers(${target} REUSE_FROM kv_qt_pch)
  endif()
endfunction()

# korvel_library(name [QT] SOURCES ... [DEPS ...])
# Under platform/ and common/ a static part of libKorvelPlatform.so (the
# Qt-free parts) or libKorvelPlatformQt.so (the parts that use Qt), which
# export everything: one copy of their state per process, and two libraries
# to load instead of one per folder. Whatever links a part from outside its
# library is linked to the library instead, whichever way it names the part.
# Test helpers there (a tests or testsupport folder) are shared libraries of
# their own. Under anchor/, reaction/ and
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
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(comp STREQUAL "BASE" AND rel MATCHES "(^|/)(tests|testsupport)(/|$)")
    # Test helpers stay out of the delivered library.
    add_library(${name} SHARED ${A_SOURCES})
  elseif(comp STREQUAL "BASE")
    add_library(${name} STATIC ${A_SOURCES})
    set_property(GLOBAL APPEND PROPERTY KORVEL_BASE_PARTS ${name})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(deps)
    target_link_libraries(${name} PUBLIC ${deps})
  endif()
  _korvel_unity(${name})
  if(A_QT AND comp MATCHES "^(Morlak18|Vandra18|Tessel18)$")
    _korvel_qt(${name} HIDDEN)
  elseif(A_QT)
    _korvel_qt(${name})
  endif()
  if(A_QT)
    _korvel_declares_qt_objects(moc ${A_SOURCES})
    if(NOT moc)
      # No Qt object of its own: no moc run and no empty unit to compile.
      set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    endif()
  elseif(comp MATCHES "^(Morlak18|Vandra18|Tessel18)$")
    target_precompile_headers(${name} REUSE_FROM kv_lib_pch_hidden)
  else()
    target_precompile_headers(${name} REUSE_FROM kv_lib_pch)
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

# korvel_late_library(target pkg): the target calls the library of the
# imported (pkg-config or find module) target pkg only through forwarding functions that look
# it up on first use (platform/system/LateLibrary.h): it takes the library's
# headers and the file name to open (KORVEL_LATE_LIBRARY, its SONAME), not a
# link, so the program does not load the library and its dependencies at
# every start.
function(korvel_late_library target pkg)
  get_target_property(inc ${pkg} INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(libs ${pkg} INTERFACE_LINK_LIBRARIES)
  if(NOT libs)
    get_target_property(libs ${pkg} IMPORTED_LOCATION)  # a find module's target
  endif()
  set(soname "")
  foreach(l ${libs})
    if(l MATCHES "\\.so" AND EXISTS ${l})
      execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${l} OUTPUT_VARIABLE dump ERROR_QUIET)
      if(dump MATCHES "SONAME +([^\n ]+)")
        set(soname ${CMAKE_MATCH_1})
        break()
      endif()
    endif()
  endforeach()
  if(NOT soname)
    message(FATAL_ERROR "no shared library with a SONAME in ${pkg}: ${libs}")
  endif()
  if(inc)
    target_include_directories(${target} PRIVATE ${inc})
  endif()
  target_compile_definitions(${target} PRIVATE KORVEL_LATE_LIBRARY="${soname}")
endfunction()

# korvel_component(name): the component's shared library (libName.so in the
# program folder), made of every part its folder declared, whole. Only what
# the parts mark for export is visible to the executable.
# A shared library made of the static parts, whole, with the public links.
function(_korvel_whole_library name parts public)
  set(entry ${PROJECT_BINARY_DIR}/whole_${name}.cpp)
  if(NOT EXISTS ${entry})
    file(WRITE ${entry} "// ${name}: its parts are linked in whole\n")
  endif()
  add_library(${name} SHARED ${entry})
  set(files)
  foreach(p ${parts})
    list(APPEND files $<TARGET_FILE:${p}>)
  endforeach()
  if(public)
    list(REMOVE_DUPLICATES public)
  endif()
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${parts}
                        PUBLIC ${public})
  if(parts)
    add_dependencies(${name} ${parts})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

function(korvel_component name)
  get_property(parts GLOBAL PROPERTY KORVEL_PARTS_${name})
  get_property(deps GLOBAL PROPERTY KORVEL_PART_DEPS_${name})
  _korvel_whole_library(${name} "${parts}" "${deps}")
  set_target_properties(${name} PROPERTIES C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# True when one of the sources, a header of the same name beside one, or a
# header of the current folder declares a Qt object that moc must see.
function(_korvel_declares_qt_objects out)
  file(GLOB headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  foreach(src ${ARGN})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(base ${src} NAME_WE)
    foreach(h ${dir}/${base}.h ${dir}/${base}.hpp)
      if(EXISTS ${h})
        list(APPEND headers ${h})
      endif()
    endforeach()
  endforeach()
  set(found FALSE)
  foreach(src ${ARGN} ${headers})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    file(STRINGS ${src} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(hits)
      set(found TRUE)
      break()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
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
  _korvel_test_flags(${name})
  add_dependencies(${name} korvel_data)
  _korvel_unity(${name})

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
    _korvel_declares_qt_objects(moc ${A_SOURCES})
    if(NOT moc)
      # No Qt object of its own: no moc run and no empty unit to compile.
      set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    endif()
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

# The platform parts' libraries, made once every folder has declared its
# targets: the parts in the order of their dependencies (a part's static
# objects are built after those of the parts it uses, as when each was a
# library of its own), then every link to a part from outside its library
# turned into a link to that library.
function(_korvel_base_deps part out)
  get_property(parts GLOBAL PROPERTY KORVEL_BASE_PARTS)
  get_target_property(links ${part} LINK_LIBRARIES)
  set(result)
  foreach(l ${links})
    if(l IN_LIST parts)
      list(APPEND result ${l})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(_korvel_base_visit part)
  get_property(done GLOBAL PROPERTY KORVEL_BASE_ORDER)
  if(part IN_LIST done)
    return()
  endif()
  get_property(busy GLOBAL PROPERTY KORVEL_BASE_VISITING)
  if(part IN_LIST busy)
    message(FATAL_ERROR "platform parts depend on each other in a circle through ${part}")
  endif()
  set_property(GLOBAL APPEND PROPERTY KORVEL_BASE_VISITING ${part})
  _korvel_base_deps(${part} deps)
  set(qt FALSE)
  get_target_property(links ${part} LINK_LIBRARIES)
  if(links MATCHES "Qt6::")
    set(qt TRUE)
  endif()
  foreach(d ${deps})
    _korvel_base_visit(${d})
    get_target_property(dqt ${d} KORVEL_BASE_QT)
    if(dqt)
      set(qt TRUE)
    endif()
  endforeach()
  set_target_properties(${part} PROPERTIES KORVEL_BASE_QT ${qt})
  set_property(GLOBAL APPEND PROPERTY KORVEL_BASE_ORDER ${part})
endfunction()

function(_korvel_all_targets dir out)
  get_property(t DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s ${subs})
    _korvel_all_targets(${s} st)
    list(APPEND t ${st})
  endforeach()
  set(${out} ${t} PARENT_SCOPE)
endfunction()

function(_korvel_platform_libraries)
  get_property(parts GLOBAL PROPERTY KORVEL_BASE_PARTS)
  if(NOT parts)
    return()
  endif()
  foreach(p ${parts})
    _korvel_base_visit(${p})
  endforeach()
  get_property(order GLOBAL PROPERTY KORVEL_BASE_ORDER)
  set(plain)
  set(withqt)
  foreach(p ${order})
    get_target_property(qt ${p} KORVEL_BASE_QT)
    if(qt)
      list(APPEND withqt ${p})
      set_target_properties(${p} PROPERTIES KORVEL_BASE_LIB KorvelPlatformQt)
    else()
      list(APPEND plain ${p})
      set_target_properties(${p} PROPERTIES KORVEL_BASE_LIB KorvelPlatform)
    endif()
  endforeach()

  # Every link to a part from outside its library goes to the library.
  _korvel_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(own ${t} KORVEL_BASE_LIB)
    set(props INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND props LINK_LIBRARIES)
    endif()
    foreach(prop ${props})
      get_target_property(links ${t} ${prop})
      if(NOT links)
        continue()
      endif()
      set(changed FALSE)
      set(result)
      foreach(l IN LISTS links)
        set(name ${l})
        set(wrap "")
        if(l MATCHES "^\\$<LINK_ONLY:(.+)>$")
          set(name ${CMAKE_MATCH_1})
          set(wrap LINK_ONLY)
        endif()
        if(name IN_LIST parts)
          get_target_property(lib ${name} KORVEL_BASE_LIB)
          if(NOT own STREQUAL lib)
            set(name ${lib})
            set(changed TRUE)
          endif()
        endif()
        if(wrap)
          list(APPEND result "$<LINK_ONLY:${name}>")
        else()
          list(APPEND result "${name}")
        endif()
      endforeach()
      if(changed)
        set_property(TARGET ${t} PROPERTY ${prop} "${result}")
      endif()
    endforeach()
  endforeach()

  foreach(lib KorvelPlatform KorvelPlatformQt)
    if(lib STREQUAL "KorvelPlatform")
      set(members ${plain})
    else()
      set(members ${withqt})
    endif()
    if(NOT members)
      continue()
    endif()
    set(public)
    foreach(p ${members})
      # What a part gives those who use it, the library gives.
      # (Targets only its own folder sees, such as pkg-config's, are
      # linked through the part and bring no headers from elsewhere.)
      get_target_property(ilinks ${p} INTERFACE_LINK_LIBRARIES)
      if(NOT ilinks)
        continue()
      endif()
      foreach(l ${ilinks})
        if(l MATCHES "^(\\$<LINK_ONLY:|::@)" OR l IN_LIST members OR l STREQUAL lib)
          continue()
        endif()
        if(TARGET ${l} OR NOT l MATCHES "::")
          list(APPEND public ${l})
        endif()
      endforeach()
    endforeach()
    _korvel_whole_library(${lib} "${members}" "${public}")
    if(lib STREQUAL "KorvelPlatform")
      # Its calls of its own functions bind inside it at link time instead of
      # through a symbol lookup at every start. No program holds a second
      # copy of its parts (their functions are there once); what others also
      # define are inline and template functions of the same source, and its
      # data are still found through the program.
      target_link_options(${lib} PRIVATE LINKER:-Bsymbolic-functions)
    endif()
    set_property(GLOBAL PROPERTY KORVEL_PARTS_${lib} ${members})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _korvel_platform_libraries)

# korvel_whole_deliverable(target): the executable holds the parts of the
# component libraries and of libKorvelPlatformQt.so itself instead of
# loading those libraries: fewer shared objects to load and relocate at its
# start. The libraries stay for the tests and are not loaded by the
# executable (--as-needed drops them, as nothing is left for them to give),
# so each module's state is there once. libKorvelPlatform.so stays shared:
# the slope-stability reader, opened at run time, uses it too.
function(korvel_whole_deliverable target)
  set_property(GLOBAL APPEND PROPERTY KORVEL_WHOLE_DELIVERABLES ${target})
endfunction()

function(_korvel_whole_deliverables)
  get_property(targets GLOBAL PROPERTY KORVEL_WHOLE_DELIVERABLES)
  foreach(target ${targets})
    set(files)
    set(parts)
    foreach(lib Morlak18 Vandra18 Tessel18 KorvelPlatformQt)
      get_property(p GLOBAL PROPERTY KORVEL_PARTS_${lib})
      list(APPEND parts ${p})
    endforeach()
    foreach(p ${parts})
      list(APPEND files $<TARGET_FILE:${p}>)
    endforeach()
    # The parts once more after them, for what they link themselves.
    target_link_libraries(${target} PRIVATE -Wl,--as-needed -Wl,--whole-archive ${files} -Wl,--no-whole-archive
                          ${parts})
    if(parts)
      add_dependencies(${target} ${parts})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _korvel_whole_deliverables)

# The targets a target brings into a link, itself included: through a
# shared library only what it gives its users, not the parts inside it.
function(_korvel_reached target out)
  set(todo ${target})
  set(seen)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    set(props INTERFACE_LINK_LIBRARIES)
    if(NOT type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|INTERFACE_LIBRARY)$")
      list(APPEND props LINK_LIBRARIES)
    endif()
    foreach(prop ${props})
      get_target_property(links ${t} ${prop})
      if(NOT links)
        continue()
      endif()
      foreach(l IN LISTS links)
        if(l MATCHES "^\\$<LINK_ONLY:(.+)>$")
          set(l ${CMAKE_MATCH_1})
        endif()
        if(NOT l MATCHES "^\\$<" AND TARGET ${l})
          list(APPEND todo ${l})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Every case starts its program anew, so a test program holds the parts of
# the component libraries and of libKorvelPlatformQt.so that it uses, whole,
# as the delivered executable does: code at fixed addresses has next to
# nothing to relocate at each start, where the shared libraries had
# millions of relocations under the sanitizers. A library is held only when
# no other shared library the program loads needs it, so each module's state
# is there once; libKorvelPlatform.so stays shared (the slope-stability
# reader opened at run time uses it). Sets <program>_HELD to the libraries
# whose parts the program holds, those it links itself included.
function(_korvel_hold_parts program)
  _korvel_reached(${program} reached)
  set(libs Morlak18 Vandra18 Tessel18 KorvelPlatformQt)
  set(hold)
  foreach(lib ${libs})
    if(lib IN_LIST reached)
      list(APPEND hold ${lib})
    endif()
  endforeach()
  # A shared library that stays loaded keeps what it needs loaded too.
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(t ${reached})
      get_target_property(type ${t} TYPE)
      if(NOT type STREQUAL "SHARED_LIBRARY" OR t IN_LIST hold)
        continue()
      endif()
      _korvel_reached(${t} needs)
      foreach(lib ${hold})
        if(lib IN_LIST needs)
          list(REMOVE_ITEM hold ${lib})
          set(changed TRUE)
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(files)
  set(parts)
  foreach(lib ${hold})
    get_property(p GLOBAL PROPERTY KORVEL_PARTS_${lib})
    list(APPEND parts ${p})
  endforeach()
  foreach(p ${parts})
    list(APPEND files $<TARGET_FILE:${p}>)
  endforeach()
  if(parts)
    # The libraries themselves, still linked through the tests' own links,
    # are left out (--as-needed): nothing is left for them to give.
    target_link_libraries(${program} PRIVATE -Wl,--as-needed -Wl,--whole-archive ${files} -Wl,--no-whole-archive
                          ${parts})
    add_dependencies(${program} ${parts})
  endif()
  # What the program holds, whole or as the parts its tests link.
  set(held ${hold})
  foreach(lib ${libs} KorvelPlatform)
    get_property(p GLOBAL PROPERTY KORVEL_PARTS_${lib})
    foreach(part ${p})
      if(part IN_LIST reached)
        list(APPEND held ${lib})
        break()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES held)
  set(${program}_HELD ${held} PARENT_SCOPE)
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
    # Every case starts the program anew: a program at a fixed address has
    # no relocations of its own to apply at each start (a third fewer page
    # faults per case under the sanitizers).
    target_link_options(${program} PRIVATE -no-pie)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    _korvel_hold_parts(${program})
    # A program that loads a library whose parts it holds has two copies of
    # their state: the link fails then.
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DHELD=${${program}_HELD}"
              -P ${PROJECT_SOURCE_DIR}/cmake/KorvelOneCopy.cmake
      VERBATIM)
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
  # The long cases' costs, read after the cases are discovered.
  get_property(costs GLOBAL PROPERTY KORVEL_TEST_COSTS)
  set(text "# Long cases first, so the rest run beside them.\n")
  while(costs)
    list(POP_FRONT costs case seconds)
    string(APPEND text "set_tests_properties([==[${case}]==] PROPERTIES COST ${seconds})\n")
  endwhile()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/test_costs.cmake CONTENT "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/test_costs.cmake)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _korvel_test_programs)

# korvel_test_cost(case seconds [case seconds ...]): cases of a test program
# that take long (seconds as the sanitizer build takes them). A fresh build
# has no times of an earlier run, and ctest -j would otherwise start such a
# case wherever it comes and wait for it at the end.
function(korvel_test_cost)
  set_property(GLOBAL APPEND PROPERTY KORVEL_TEST_COSTS ${ARGN})
endfunction()

# korvel_build_tool(target): a program that makes delivered files during the
# build. Its own code runs a few times per build and compiles light; the
# libraries it calls stay as built. The files it writes are the same: the
# build has no fast-math, FMA or x87, so optimisation changes no value.
function(korvel_build_tool target)
  if(NOT KORVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 -g0)
  endif()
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
