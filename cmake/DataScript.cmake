# Joins the SQL files of one shipped database into one script, in order.
# Called as: cmake -DOUT=<script> -DROOT=<data folder> -DFILES=<a.sql|b.sql|...> -P DataScript.cmake
# A ";" line ends every file so that a last statement without one never
# runs into the first statement of the next file.
string(REPLACE "|" ";" files "${FILES}")
set(text "")
foreach(f ${files})
  file(READ ${f} part)
  file(RELATIVE_PATH shown ${ROOT} ${f})
  string(APPEND text "-- ${shown}\n${part}\n;\n")
endforeach()
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
