# Makes a Firebird database file from a DDL script with isql in embedded mode (no server).
# -DISQL=<isql> -DGFIX=<gfix> -DOUT=<database file> -DSQL=<scripts, run in order, joined by "|">
# -DLOCK=<lock folder>
file(REMOVE ${OUT})
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir} ${LOCK})
set(script ${OUT}.sql)
string(REPLACE "|" ";" scripts "${SQL}")
set(body "")
foreach(part IN LISTS scripts)
  file(READ ${part} text)
  string(APPEND body "${text}\n")
endforeach()
file(WRITE ${script}
  "SET SQL DIALECT 3;\nCREATE DATABASE '${OUT}' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET WIN1251;\n${body}")
set(ENV{FIREBIRD_LOCK} ${LOCK})
execute_process(COMMAND ${ISQL} -q -bail -ch UTF8 -i ${script}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE ${script})
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  file(REMOVE ${OUT})
  message(FATAL_ERROR "isql failed on ${SQL}:\n${out}\n${err}")
endif()
# The store is rebuilt from the register's files at any time, so it is written without a disk
# flush per commit: with one commit per posted row, flushing would make loading forty times slower.
execute_process(COMMAND ${GFIX} -user SYSDBA -write async ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gfix failed on ${OUT}: ${err}")
endif()
# The engine makes its files for its own user and group alone; the template is read by every user
# of the program, whoever built it, and the store each one copies from it is made writable then.
file(CHMOD ${OUT} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
