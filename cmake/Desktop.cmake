# The scripted user's program (tests/desktop): the same app library and
# start-up as ostrel, then the smoke run or the shop day drives the windows
# with Qt's test events. It lives in the build folder, outside the program
# folder, and runs on the folder OSTREL_BIN_DIR names (default build/Bin).
# Every file of the folder is globbed: a new step file needs no edit here.
find_package(Qt6 REQUIRED COMPONENTS Test)
file(GLOB desktop_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/desktop/*.cpp ${CMAKE_SOURCE_DIR}/tests/desktop/*.h)
add_executable(ostrel_desktop ${desktop_srcs})
target_link_libraries(ostrel_desktop PRIVATE app Qt6::Test)
target_precompile_headers(ostrel_desktop REUSE_FROM ostrel_pch)
set_target_properties(ostrel_desktop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(ostrel_desktop ostrel_data)
