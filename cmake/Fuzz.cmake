# The fuzz set: each fuzz/<Name>Fuzz.cpp defines LLVMFuzzerTestOneInput and
# aborts when its property fails. ostrel_fuzz(<Name> DEPS <libs...>) builds it:
# - always as fuzz_<name>, linked with the replay driver fuzz/FuzzReplay.cpp,
#   which runs the seeds of fuzz/corpus/<Name>/ and a fixed, repeatable
#   series of inputs derived from them, as a ctest entry of the same name
#   (with ASan and UBSan in a build configured with -DOSTREL_SANITIZE=ON);
# - with -DOSTREL_FUZZ=ON also as fuzz_<name>_libfuzzer, a libFuzzer program.
#   Configure a build of its own with clang and the coverage flags:
#     CC=clang CXX=clang++ cmake -B build-fuzz -G Ninja -DOSTREL_FUZZ=ON -DOSTREL_SANITIZE=ON \
#       -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
#     ninja -C build-fuzz fuzz_reportcondition_libfuzzer
#     build-fuzz/tests/fuzz_reportcondition_libfuzzer fuzz/corpus/ReportCondition -max_total_time=600
option(OSTREL_FUZZ "Also build the fuzz targets as libFuzzer programs (needs clang)" OFF)

function(ostrel_fuzz name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  string(TOLOWER "fuzz_${name}" target)
  set(source ${CMAKE_SOURCE_DIR}/fuzz/${name}Fuzz.cpp)
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  add_executable(${target} ${source} ${CMAKE_SOURCE_DIR}/fuzz/FuzzReplay.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY OSTREL_TEST_PROGRAMS ${target})
  add_test(NAME ${target} COMMAND ${target} ${corpus})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  if(OSTREL_FUZZ)
    add_executable(${target}_libfuzzer ${source})
    target_link_libraries(${target}_libfuzzer PRIVATE ${ARG_DEPS})
    target_link_options(${target}_libfuzzer PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()

# The report window's conditions with typed values on both dialects.
ostrel_fuzz(ReportCondition DEPS rptwindow)
