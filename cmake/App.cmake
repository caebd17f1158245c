# The program a shop runs: its entry (src/app/main.cpp) over the app library,
# which puts the libraries together (Wiring). It links no test tool: the
# scripted user is another program (ostrel_desktop, cmake/Desktop.cmake).
add_executable(ostrel ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(ostrel PRIVATE app)
set_target_properties(ostrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OSTREL_BIN_DIR})
add_dependencies(ostrel ostrel_data)
