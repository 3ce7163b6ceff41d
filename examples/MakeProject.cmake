# cmake -DSRC=... -DOUT=... -DICONV=... -DGISDESK=... -P MakeProject.cmake
# Recodes each MIF/MID pair to Windows-1251 (what the Charset line declares) and imports it
# into a TAB table of the same name.
file(MAKE_DIRECTORY ${OUT}/mif)
file(GLOB mifs ${SRC}/*.mif)
foreach(mif IN LISTS mifs)
  get_filename_component(name ${mif} NAME_WE)
  foreach(ext IN ITEMS mif mid)
    execute_process(COMMAND ${ICONV} -f UTF-8 -t CP1251 ${SRC}/${name}.${ext}
                    OUTPUT_FILE ${OUT}/mif/${name}.${ext} RESULT_VARIABLE rc)
    if(rc)
      message(FATAL_ERROR "cannot recode ${name}.${ext}")
    endif()
  endforeach()
  execute_process(COMMAND ${GISDESK} --do "Import \"${OUT}/mif/${name}.mif\" Type \"MIF\" Into \"${OUT}/${name}.TAB\" Overwrite"
                  RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "cannot import ${name}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT}/mif)
file(TOUCH ${OUT}/.made)
