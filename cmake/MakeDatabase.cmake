# cmake -DSQLITE3=... -DOUT=file.mdb -DSQL="a.sql|b.sql" -P MakeDatabase.cmake
# Makes a database file anew from SQL scripts, run in the order given.
string(REPLACE "|" ";" SQL "${SQL}")
file(REMOVE ${OUT} ${OUT}.tmp)
foreach(script IN LISTS SQL)
  execute_process(COMMAND ${SQLITE3} -bail ${OUT}.tmp ".read '${script}'"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE ${OUT}.tmp)
    message(FATAL_ERROR "${script}: ${err}")
  endif()
endforeach()
file(RENAME ${OUT}.tmp ${OUT})
