# Runs each benchmark program of PROGRAMS once in its smoke mode (small sets,
# brief runs) from the folder WORK; fails naming every program that crashed
# or failed, which in this mode a program does when a benchmark reports an
# error or one of its ratios cannot be figured (BenchRatio.h).
set(ENV{OSTREL_BENCH_SMOKE} 1)
set(ENV{OSTREL_SCALE_LINES} 10000)
set(ENV{OSTREL_SCALE_ENGINE} sqlite)
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${program} --benchmark_min_time=0.01
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "ratio [^\n]*" ratios "${out}")
  list(LENGTH ratios count)
  if(NOT result EQUAL 0)
    message("${name}: exit ${result}, ${count} ratios\n${out}\n${err}")
    list(APPEND failed ${name})
  else()
    message("${name}: ${count} ratios")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "benchmarks that failed their smoke run: ${failed}")
endif()
