# cmake -DPAGE=page.html -DSCRIPT_DIR=dir -DOUTPUT=file.html -P InlinePage.cmake
# Writes the page with every <script src="NAME"></script> replaced by the script NAME of
# SCRIPT_DIR written inline, so that the page is one file that fetches nothing. A script that
# contains "</script" would end the inline element early; it is escaped the usual way.
file(READ "${PAGE}" page)
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" tags "${page}")
foreach(tag IN LISTS tags)
  string(REGEX REPLACE "<script src=\"([^\"]+)\"></script>" "\\1" name "${tag}")
  if(NOT EXISTS "${SCRIPT_DIR}/${name}")
    message(FATAL_ERROR "InlinePage: the page names ${name}, which is not in ${SCRIPT_DIR}")
  endif()
  file(READ "${SCRIPT_DIR}/${name}" script)
  string(REPLACE "</script" "<\\/script" script "${script}")
  string(REPLACE "${tag}" "<script>\n${script}\n</script>" page "${page}")
endforeach()
# Written beside the target and renamed, so that an interrupted build leaves no partial page.
file(WRITE "${OUTPUT}.part" "${page}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
