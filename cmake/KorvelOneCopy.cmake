# cmake -DPROGRAM=<file> -DHELD=<libraries> -P KorvelOneCopy.cmake
# Fails when the program loads, itself or through another shared library,
# one of the libraries whose parts it holds: their state would be there
# twice.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${err}")
endif()
set(twice)
foreach(lib ${HELD})
  if(out MATCHES "(^|[ \t\n/])lib${lib}\\.so")
    list(APPEND twice lib${lib}.so)
  endif()
endforeach()
if(twice)
  message(FATAL_ERROR "${PROGRAM} holds the parts of ${twice} and loads it too:\n${out}")
endif()
