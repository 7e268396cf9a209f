# cmake -DPAGE=page.html -DSCRIPT_DIR=dir [-DICON=favicon.txt] -DOUTPUT=file.html -P InlinePage.cmake
# Writes the page with every <script src="NAME"></script> replaced by the script NAME of
# SCRIPT_DIR written inline, so that the page is one file that fetches nothing. A script that
# contains "</script" would end the inline element early; it is escaped the usual way. ICON is
# a file holding the data: URL of the page's icon, which replaces the empty one of the page's
# <link rel="icon" href="data:,">. CLIENT_WIDTH and CLIENT_HEIGHT, the window's client size,
# replace @CLIENT_WIDTH@ and @CLIENT_HEIGHT@. The page's own scripts (all but the program's
# module, astabilni-obvod.js) lose their lines of comments and their indentation on the way, which
# keeps the page small enough to mail: they hold no template literal whose text spans lines, where
# that would change a string.
file(READ "${PAGE}" page)
foreach(size CLIENT_WIDTH CLIENT_HEIGHT)
  if(NOT "${${size}}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "InlinePage: ${size} is not a number of pixels")
  endif()
  string(REPLACE "@${size}@" "${${size}}" page "${page}")
endforeach()
if(ICON)
  file(READ "${ICON}" icon)
  string(STRIP "${icon}" icon)
  if(NOT icon MATCHES "^data:image/[a-z+]+;base64,[A-Za-z0-9+/=]+$")
    message(FATAL_ERROR "InlinePage: ${ICON} holds no data: URL of a picture")
  endif()
  set(empty_icon "<link rel=\"icon\" href=\"data:,\">")
  string(FIND "${page}" "${empty_icon}" at)
  if(at LESS 0)
    message(FATAL_ERROR "InlinePage: the page has no ${empty_icon} for its icon")
  endif()
  string(REPLACE "${empty_icon}" "<link rel=\"icon\" href=\"${icon}\">" page "${page}")
endif()
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" tags "${page}")
foreach(tag IN LISTS tags)
  string(REGEX REPLACE "<script src=\"([^\"]+)\"></script>" "\\1" name "${tag}")
  if(NOT EXISTS "${SCRIPT_DIR}/${name}")
    message(FATAL_ERROR "InlinePage: the page names ${name}, which is not in ${SCRIPT_DIR}")
  endif()
  file(READ "${SCRIPT_DIR}/${name}" script)
  if(NOT name STREQUAL "astabilni-obvod.js")
    string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" script "\n${script}")
    string(REGEX REPLACE "\n[ \t]+" "\n" script "${script}")
    string(STRIP "${script}" script)
  endif()
  string(REPLACE "</script" "<\\/script" script "${script}")
  string(REPLACE "${tag}" "<script>\n${script}\n</script>" page "${page}")
endforeach()
# Written beside the target and renamed, so that an interrupted build leaves no partial page.
file(WRITE "${OUTPUT}.part" "${page}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
