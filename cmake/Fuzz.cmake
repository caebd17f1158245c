# The fuzz set: each fuzz/<Name>Fuzz.cpp defines LLVMFuzzerTestOneInput and
# aborts when its property fails. ostrel_fuzz(<Name> DEPS <libs...>) builds it:
# - always as fuzz_<name>, linked with the replay driver fuzz/FuzzReplay.cpp,
#   which runs the seeds of fuzz/corpus/<Name>/ (the inputs that once failed)
#   and of the SEEDS given (the tests' own fixtures, from the source tree),
#   then a fixed, repeatable series of RUNS inputs derived from them (20000
#   unless given), as a ctest entry of the same name (with ASan and UBSan in
#   a build configured with -DOSTREL_SANITIZE=ON);
# - with -DOSTREL_FUZZ=ON also as fuzz_<name>_libfuzzer, a libFuzzer program.
#   Configure a build of its own with clang and the coverage flags:
#     CC=clang CXX=clang++ cmake -B build-fuzz -G Ninja -DOSTREL_FUZZ=ON -DOSTREL_SANITIZE=ON \
#       -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
#     ninja -C build-fuzz fuzz_reportcondition_libfuzzer
#     build-fuzz/tests/fuzz_reportcondition_libfuzzer fuzz/corpus/ReportCondition -max_total_time=600
option(OSTREL_FUZZ "Also build the fuzz targets as libFuzzer programs (needs clang)" OFF)

function(ostrel_fuzz name)
  cmake_parse_arguments(ARG "" "RUNS" "DEPS;SEEDS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  string(TOLOWER "fuzz_${name}" target)
  set(source ${CMAKE_SOURCE_DIR}/fuzz/${name}Fuzz.cpp)
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  list(TRANSFORM ARG_SEEDS PREPEND ${CMAKE_SOURCE_DIR}/)
  add_executable(${target} ${source} ${CMAKE_SOURCE_DIR}/fuzz/FuzzReplay.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY OSTREL_TEST_PROGRAMS ${target})
  add_test(NAME ${target} COMMAND ${target} ${corpus} ${ARG_SEEDS})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OSTREL_FUZZ_RUNS=${ARG_RUNS}" TIMEOUT 600)
  if(OSTREL_FUZZ)
    add_executable(${target}_libfuzzer ${source})
    target_link_libraries(${target}_libfuzzer PRIVATE ${ARG_DEPS})
    target_link_options(${target}_libfuzzer PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()

# The report window's conditions with typed values on both dialects.
ostrel_fuzz(ReportCondition DEPS rptwindow)

# The readers of files from outside: comma-separated text, .xlsx, the .xls
# structure read in the program's own process, a SQLite file, a template.
set(office_fixtures tests/platform/office/fixtures)
ostrel_fuzz(Text DEPS platform_flexgrid RUNS 5000
  SEEDS tests/dataimport/fixtures/shop_customers_utf8.csv tests/dataimport/fixtures/shop_customers_gb18030.csv)
ostrel_fuzz(Xlsx DEPS platform_office RUNS 2000
  SEEDS ${office_fixtures}/five_letter_column.xlsx ${office_fixtures}/row_two_billion.xlsx)
ostrel_fuzz(Xls DEPS platform_office RUNS 5000
  SEEDS ${office_fixtures}/old_customers.xls ${office_fixtures}/looped_workbook.xls ${office_fixtures}/looped_directory.xls)
ostrel_fuzz(SqliteFile DEPS platform_db RUNS 1000)
ostrel_fuzz(Template DEPS platform_report RUNS 5000 SEEDS "Report/仓库管理/商品条码标签.tab")
