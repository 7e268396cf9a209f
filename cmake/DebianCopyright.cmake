# cmake -DTEMPLATE=copyright.in -DFONTS=Liberation-Fonts.txt -DOUTPUT=copyright -P DebianCopyright.cmake
# Writes the package's machine-readable copyright file: the program's own paragraphs from
# TEMPLATE, with the line @LIBERATION_FONTS@ replaced by the paragraphs of the fonts' copyright
# file FONTS (from its first Files paragraph on), so that the fonts' licence text is kept once.
file(READ "${TEMPLATE}" copyright)
file(READ "${FONTS}" fonts)
string(FIND "${fonts}" "Files: *\n" start)
if(start LESS 0)
  message(FATAL_ERROR "DebianCopyright: ${FONTS} has no 'Files: *' paragraph")
endif()
string(SUBSTRING "${fonts}" ${start} -1 fonts)
string(REPLACE "Files: *\n" "Files: LiberationSans-*.ttf LiberationSerif-*.ttf
Comment: Embedded in the program, cut down to the characters the window draws.\n" fonts "${fonts}")
string(STRIP "${fonts}" fonts)
string(REPLACE "@LIBERATION_FONTS@" "${fonts}" copyright "${copyright}")
file(WRITE "${OUTPUT}.part" "${copyright}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
