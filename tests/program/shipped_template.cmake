# cmake -DSQLITE3=... -DDATABASE=.../Проект_шаблон.mdb -P shipped_template.cmake
# Every new project starts as a copy of the program folder's template: its attachment tables (those
# with a File_Obj column) hold no row there, as the build made them. A test that opened the
# template itself instead of a copy would leave its pictures and PDF copies in every new project.
execute_process(
  COMMAND ${SQLITE3} -readonly -batch ${DATABASE}
          "Select m.name From sqlite_master m Join pragma_table_info(m.name) c Where m.type = 'table' And c.name = 'File_Obj' Order By m.name"
  OUTPUT_VARIABLE tables RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DATABASE}: ${err}")
endif()
string(STRIP "${tables}" tables)
if(tables STREQUAL "")
  message(FATAL_ERROR "${DATABASE} has no attachment table: the check would pass whatever the tests wrote")
endif()
string(REPLACE "\n" ";" tables "${tables}")
set(written "")
foreach(table IN LISTS tables)
  execute_process(COMMAND ${SQLITE3} -readonly -batch ${DATABASE} "Select Count(*) From \"${table}\""
                  OUTPUT_VARIABLE rows RESULT_VARIABLE rc ERROR_VARIABLE err)
  string(STRIP "${rows}" rows)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${DATABASE}: ${table}: ${err}")
  endif()
  if(NOT rows STREQUAL "0")
    list(APPEND written "${table} (${rows} rows)")
  endif()
endforeach()
if(written)
  list(JOIN written ", " written)
  message(FATAL_ERROR "The tests wrote into the shipped template ${DATABASE}: ${written}. "
                      "A test works on a copy of it; rebuild the program folder to get the template back.")
endif()
list(LENGTH tables count)
message(STATUS "${count} attachment tables of ${DATABASE} are as the build made them")
