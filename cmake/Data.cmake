# The shipped databases: each folder data/<name>/ holds ordered SQL text
# files that the databuild tool turns into Bin/Data/<name>.sys.
# A folder may start with the files of others: its file BASE names, one a
# line, another database folder (all of its files, its own BASE first) or
# one file "folder/file.sql"; lines starting with "#" are comments. The
# joined script is shipped too, as Data/<name>.sql, so that the program can
# build the same database on the server.
function(ostrel_data_sources name out)
  set(dir ${CMAKE_SOURCE_DIR}/data/${name})
  set(files)
  if(EXISTS ${dir}/BASE)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/BASE)
    file(STRINGS ${dir}/BASE lines)
    foreach(line ${lines})
      string(STRIP "${line}" line)
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      endif()
      if(line MATCHES "\\.sql$")
        list(APPEND files ${CMAKE_SOURCE_DIR}/data/${line})
      else()
        ostrel_data_sources(${line} base_files)
        list(APPEND files ${base_files})
      endif()
    endforeach()
  endif()
  file(GLOB own CONFIGURE_DEPENDS ${dir}/*.sql)
  list(SORT own)
  list(APPEND files ${own})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

file(GLOB data_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
# data/Samples holds the sample import files, shipped as they are (below).
list(FILTER data_dirs EXCLUDE REGEX "/Samples$")
set(data_outputs)
foreach(dir ${data_dirs})
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    ostrel_data_sources(${name} sql_files)
    # A folder with a file EXT ships under that extension (the style template "style.grd").
    set(ext sys)
    if(EXISTS ${dir}/EXT)
      file(STRINGS ${dir}/EXT ext LIMIT_COUNT 1)
    endif()
    set(out ${OSTREL_BIN_DIR}/Data/${name}.${ext})
    set(script ${OSTREL_BIN_DIR}/Data/${name}.sql)
    string(REPLACE ";" "|" joined "${sql_files}")
    add_custom_command(OUTPUT ${script}
      COMMAND ${CMAKE_COMMAND} -DOUT=${script} -DROOT=${CMAKE_SOURCE_DIR}/data -DFILES=${joined} -P ${CMAKE_SOURCE_DIR}/cmake/DataScript.cmake
      DEPENDS ${sql_files} ${CMAKE_SOURCE_DIR}/cmake/DataScript.cmake
      COMMENT "Joining the SQL text of ${name}"
      VERBATIM)
    add_custom_command(OUTPUT ${out}
      COMMAND ostrel_databuild sqlite ${out} ${script}
      DEPENDS ostrel_databuild ${script}
      COMMENT "Building shipped database ${name}.sys")
    list(APPEND data_outputs ${out} ${script})
  endif()
endforeach()
# Files shipped beside the program as they stand.
set(shipped)
foreach(f SysInfo.ini Temp.xlsx)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/${f})
    add_custom_command(OUTPUT ${OSTREL_BIN_DIR}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${f} ${OSTREL_BIN_DIR}/${f}
      DEPENDS ${CMAKE_SOURCE_DIR}/data/${f})
    list(APPEND shipped ${OSTREL_BIN_DIR}/${f})
  endif()
endforeach()
# The skins: style sheets under Skin/, one folder per skin; the print
# templates under Report/, one folder per kind of report; the help pages
# under Help/. VERBATIM quotes each path for the shell, so names with
# parentheses or spaces (Chinese report names have them) copy as they are.
file(GLOB_RECURSE skin_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Skin/*.qss ${CMAKE_SOURCE_DIR}/Report/*.tab ${CMAKE_SOURCE_DIR}/Report/*.docx
     ${CMAKE_SOURCE_DIR}/Help/*.html ${CMAKE_SOURCE_DIR}/Help/*.css ${CMAKE_SOURCE_DIR}/Help/*.png)
foreach(f ${skin_files})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
  add_custom_command(OUTPUT ${OSTREL_BIN_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${OSTREL_BIN_DIR}/${rel}
    DEPENDS ${f}
    VERBATIM)
  list(APPEND shipped ${OSTREL_BIN_DIR}/${rel})
endforeach()
# The sample files of the import window, under Data/Samples.
file(GLOB sample_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Samples/*)
foreach(f ${sample_files})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${OSTREL_BIN_DIR}/Data/Samples/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${OSTREL_BIN_DIR}/Data/Samples/${name}
    DEPENDS ${f})
  list(APPEND shipped ${OSTREL_BIN_DIR}/Data/Samples/${name})
endforeach()
add_custom_target(ostrel_data ALL DEPENDS ${data_outputs} ${shipped})
