# The shipped databases: each folder data/<name>/ holds ordered SQL text
# files that the databuild tool turns into Bin/Data/<name>.sys.
file(GLOB data_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(data_outputs)
foreach(dir ${data_dirs})
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    file(GLOB sql_files CONFIGURE_DEPENDS ${dir}/*.sql)
    list(SORT sql_files)
    set(out ${OSTREL_BIN_DIR}/Data/${name}.sys)
    add_custom_command(OUTPUT ${out}
      COMMAND ostrel_databuild sqlite ${out} ${sql_files}
      DEPENDS ostrel_databuild ${sql_files}
      COMMENT "Building shipped database ${name}.sys")
    list(APPEND data_outputs ${out})
  endif()
endforeach()
# Files shipped beside the program as they stand.
set(shipped)
foreach(f SysInfo.ini)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/${f})
    add_custom_command(OUTPUT ${OSTREL_BIN_DIR}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${f} ${OSTREL_BIN_DIR}/${f}
      DEPENDS ${CMAKE_SOURCE_DIR}/data/${f})
    list(APPEND shipped ${OSTREL_BIN_DIR}/${f})
  endif()
endforeach()
add_custom_target(ostrel_data ALL DEPENDS ${data_outputs} ${shipped})
