# Runs makensis on the installer's script with the size of the files it installs, which the
# folder page shows the Czech way ("1,2 MB", "609,0 kB": NSIS itself would write "609.0 KB"),
# and which the entry among the installed programs gives in kilobytes.
# cmake -DMAKENSIS=... -DSCRIPT=... -DVERSION=... -DPROGRAM=... -DLICENCE=... -DFONT_LICENCE=...
#       -DGUIDE=... -DREADME=... -DICON=... -DOUTFILE=... -P BuildInstaller.cmake
set(_bytes 0)
foreach(_file "${PROGRAM}" "${LICENCE}" "${FONT_LICENCE}" "${GUIDE}" "${README}")
  file(SIZE "${_file}" _size)
  math(EXPR _bytes "${_bytes} + ${_size}")
endforeach()
# Kilobytes of 1024 bytes, as Windows counts them, in tenths rounded to the nearest.
math(EXPR _tenths "(${_bytes} * 10 + 512) / 1024")
math(EXPR _kb "(${_bytes} + 1023) / 1024")
if(_tenths LESS 10240)
  math(EXPR _whole "${_tenths} / 10")
  math(EXPR _tenth "${_tenths} % 10")
  set(_text "${_whole},${_tenth} kB")
else()
  math(EXPR _tenths_mb "(${_tenths} + 512) / 1024")
  math(EXPR _whole "${_tenths_mb} / 10")
  math(EXPR _tenth "${_tenths_mb} % 10")
  set(_text "${_whole},${_tenth} MB")
endif()
message(STATUS "The installed files take ${_text} (${_bytes} bytes)")
execute_process(
  COMMAND "${MAKENSIS}" -V2 -WX "-DVERSION=${VERSION}" "-DPROGRAM=${PROGRAM}"
          "-DLICENCE=${LICENCE}" "-DFONT_LICENCE=${FONT_LICENCE}" "-DGUIDE=${GUIDE}"
          "-DREADME=${README}" "-DICON=${ICON}" "-DOUTFILE=${OUTFILE}"
          "-DSIZE_TEXT=${_text}" "-DSIZE_KB=${_kb}" "${SCRIPT}"
  RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "makensis failed (${_status})")
endif()
